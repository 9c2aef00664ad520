/*
 * Looks up how the cost method works for a methodology code in a fixed table, falling back to a
 * default row.
 */
#include "appraisal/document/cost/CostMethodSettings.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

// Must stay the code of a row below, or the fallback finds nothing. That row allows readiness to
// be entered by hand.
constexpr std::int16_t kDefaultRow = 999;

// Searched in this order, so 900 stands before 106.
const CostMethodSettingsRow rows[] = {
    {1, 0, 0, 0, 1},   {2, 1, 0, 0, 0},   {3, 0, 0, 0, 0},   {4, 0, 0, 0, 0},   {5, 0, 0, 0, 0},
    {6, 0, 0, 0, 0},   {7, 0, 0, 0, 0},   {8, 0, 0, 0, 0},   {100, 0, 0, 0, 0}, {101, 0, 0, 0, 0},
    {102, 0, 1, 1, 0}, {104, 0, 0, 0, 0}, {105, 0, 0, 0, 0}, {900, 0, 0, 0, 0}, {106, 0, 0, 0, 0},
    {107, 0, 0, 0, 0}, {108, 0, 0, 0, 0}, {kDefaultRow, 1, 0, 0, 0},
};

}  // namespace

const CostMethodSettingsRow* CostMethodSettings(std::int16_t methodologyCode) {
  return methodologytables::FindRow(rows, methodologyCode, kDefaultRow);
}
