/*
 * Switches parts of the land valuation on or off by methodology code, from one constant table that
 * LandOfUnitsPriced asks before it turns to the property type and the title page.
 */
#include "appraisal/document/methodology/MethodologyRules.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

constexpr std::int16_t kLandDefaultRow = 108;

// Code 25 has no row of its own and takes row 2 (25 / 10). The default row must stay last, since
// the search stops there.
constexpr MethodologyRulesRow kLandRules[] = {
    {1, 1, 1, 1, 0, 1, 1, 0, 0},   {2, 1, 1, 0, 0, 1, 0, 0, 0},   {3, 1, 1, 0, 1, 1, 0, 0, 0},
    {4, 1, 1, 0, 1, 1, 0, 0, 0},   {5, 1, 1, 1, 0, 1, 0, 0, 0},   {6, 1, 1, 0, 0, 1, 0, 0, 0},
    {7, 1, 1, 0, 0, 1, 0, 0, 0},   {8, 1, 1, 0, 0, 1, 0, 0, 0},   {100, 1, 1, 1, 0, 1, 1, 0, 0},
    {101, 1, 1, 1, 0, 1, 1, 0, 0}, {102, 1, 1, 1, 0, 1, 1, 0, 1}, {104, 1, 1, 1, 0, 1, 0, 0, 0},
    {105, 1, 1, 0, 0, 1, 0, 0, 0}, {900, 1, 1, 0, 0, 1, 0, 0, 0}, {999, 1, 1, 1, 1, 1, 0, 0, 0},
    {106, 1, 1, 0, 0, 1, 0, 0, 0}, {107, 1, 1, 0, 0, 1, 0, 0, 0}, {kLandDefaultRow, 1, 1, 0, 0, 1, 0, 0, 0},
};

}  // namespace

const MethodologyRulesRow* FindMethodologyRules(std::int16_t code) {
  return methodologytables::FindRow(kLandRules, code, kLandDefaultRow);
}

bool LandOfUnitsPriced(TKXDataObject& root) {
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // Row 4 has the flag set, so code 42 is priced whatever its property type.
  if (FindMethodologyRules(codes.methodology)->unitLandPriced) return true;
  const bool setOfUnits = codes.propertyType == 83 || codes.propertyType == 85;
  return setOfUnits && root.GetByte("Titulni strana.Druh casti") != 0;
}
