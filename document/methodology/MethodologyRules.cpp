/*
 * Looks up the rules row of a methodology code in a fixed table, with row 108 named as the default
 * for the lookup.
 */
#include "document/methodology/MethodologyRules.h"

#include "document/methodology/MethodologyTableLookup.h"

namespace {

// The table has to keep a row with this code, since the lookup is given it as its default.
constexpr std::int16_t kDefaultRow = 108;

// The rows are not sorted by code: 999 stands before 106.
constexpr MethodologyRulesRow kRules[] = {
    {1, 1, 1, 1, 0, 1, 1, 0, 0},   {2, 1, 1, 0, 0, 1, 0, 0, 0},   {3, 1, 1, 0, 1, 1, 0, 0, 0},
    {4, 1, 1, 0, 1, 1, 0, 0, 0},   {5, 1, 1, 1, 0, 1, 0, 0, 0},   {6, 1, 1, 0, 0, 1, 0, 0, 0},
    {7, 1, 1, 0, 0, 1, 0, 0, 0},   {8, 1, 1, 0, 0, 1, 0, 0, 0},   {100, 1, 1, 1, 0, 1, 1, 0, 0},
    {101, 1, 1, 1, 0, 1, 1, 0, 0}, {102, 1, 1, 1, 0, 1, 1, 0, 1}, {104, 1, 1, 1, 0, 1, 0, 0, 0},
    {105, 1, 1, 0, 0, 1, 0, 0, 0}, {900, 1, 1, 0, 0, 1, 0, 0, 0}, {999, 1, 1, 1, 1, 1, 0, 0, 0},
    {106, 1, 1, 0, 0, 1, 0, 0, 0}, {107, 1, 1, 0, 0, 1, 0, 0, 0}, {kDefaultRow, 1, 1, 0, 0, 1, 0, 0, 0},
};

}  // namespace

const MethodologyRulesRow* FindMethodologyRules(std::int16_t code) {
  return methodologytables::FindRow(kRules, code, kDefaultRow);
}
