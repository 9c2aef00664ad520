/*
 * Decides by methodology code which parts the value recapitulation shows, which comment heading it
 * uses and how high its percentage field may go, with one constant table searched by the shared
 * FindRow.
 */
#include "appraisal/document/methodology/MethodologyTables.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

// Row: code, price indicators, purchase price, comment heading, strengths and weaknesses,
// price variants, flags 6 and 7, prices in euro, limit, last value.
constexpr MethodologyRecapitulationRow kRecapitulationRows[] = {
    {1, 1, 1, chSpecialAssumptions, 1, 0, 0, 1, 0, 20.0, 0},
    {14, 1, 1, chCollateralSuitability, 1, 0, 0, 1, 0, 20.0, 0},
    {2, 1, 1, chCollateralSuitability, 1, 1, 0, 1, 0, 20.0, 0},
    {3, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {4, 1, 1, chConditionsEditor, 1, 0, 1, 1, 0, 100.0, 0},
    {5, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {6, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {7, 1, 1, chCollateralSuitability, 1, 0, 0, 1, 0, 20.0, 0},
    {8, 0, 1, chCollateralSuitability, 1, 0, 0, 1, 0, 20.0, 0},
    {100, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {101, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {102, 1, 1, chCollateralSuitability, 1, 0, 0, 1, 1, 20.0, 0},
    {104, 1, 1, chCollateralSuitability, 1, 0, 0, 1, 0, 20.0, 0},
    {105, 1, 1, chConditionsEditor, 1, 0, 0, 0, 0, 20.0, 0},
    {900, 0, 1, chCollateralSuitability, 1, 0, 0, 1, 0, 20.0, 0},
    {999, 1, 1, chStandard, 1, 1, 0, 1, 0, 20.0, 0},
    {106, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {107, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
    {108, 1, 1, chConditionsEditor, 1, 0, 0, 1, 0, 20.0, 0},
};

}  // namespace

// Code 14 has its own row and takes chCollateralSuitability, while code 13 falls to row 1 and
// takes chSpecialAssumptions. Code 42 falls to row 4, where the limit is 100.0 instead of 20.0.
const MethodologyRecapitulationRow* MethodologyRecapitulationFlags(std::int16_t code) {
  // 108 must be the code of the last row, because the search reads no further.
  return methodologytables::FindRow(kRecapitulationRows, code, 108);
}
