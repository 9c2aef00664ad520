/*
 * Keeps the market-comparison switches in a constant table and gives callers a pointer to the row
 * chosen for a code, so nothing is copied or released.
 */
#include "appraisal/document/methodology/ComparisonRules.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

constexpr std::int16_t kComparisonDefaultRow = 108;

// Values go by position in the order of the struct's fields, so moving a field there shifts the
// flags of every row. Each row sets exactly one of coefficientMode and factorMode: row 7 has 0, 0,
// 1 after its code, which means no header panels and factor mode.
constexpr ComparisonRulesRow kComparisonRules[] = {
    {1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0},
    {2, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
    {3, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0},
    {4, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0},
    {5, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0},
    {6, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
    {7, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0},
    {8, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0},
    {100, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0},
    {101, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0},
    {102, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0},
    {104, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
    {105, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
    {900, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0},
    {999, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0},
    {106, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
    {107, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
    {kComparisonDefaultRow, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
};

}  // namespace

const ComparisonRulesRow* FindComparisonRules(std::int16_t code) {
  return methodologytables::FindRow(kComparisonRules, code, kComparisonDefaultRow);
}
