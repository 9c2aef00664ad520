/*
 * Translates numeric energy codes into the text tokens of the export. The tables are constant
 * arrays of code and text, each closed by a row with a null text, and EnergyCodeText searches
 * whichever one it is given. Codes need be neither consecutive nor complete, because rows are
 * matched by code and not by position.
 */
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"

// The English tokens of the bank's energy data, by the codes the appraisal's energy page keeps.
const CodeTextItem kHeatSupplementSources[] = {
    {0, "noHeatSuppSource"}, {1, "fireplaceHeatSuppSource"}, {2, "elFloorHeatSuppSource"}, {0, nullptr}};
// The closing row repeats code 0 but is never matched, since the search stops at its null text. A
// table without that row would be read past its end.
const CodeTextItem kHeatSupplementUses[] = {{0, "suppSourceContributionLow"},
                                            {1, "suppSourceContributionMedium"},
                                            {2, "suppSourceContributionHigh"},
                                            {0, nullptr}};
const CodeTextItem kLightingKinds[] = {{0, "lightRef"},       {1, "lightClassicBulb"},  {2, "lightStrip"},
                                       {3, "lightCommonLED"}, {4, "lightEffectiveLED"}, {0, nullptr}};
const CodeTextItem kWallInsulations[] = {
    {0, "wallOriginal"}, {1, "wallInsulPeriod0"}, {2, "wallInsulPeriod1"}, {0, nullptr}};
// Walls, roofs and floors use the same three codes but different tokens, so each needs its own
// table.
const CodeTextItem kRoofInsulations[] = {
    {0, "roofOriginal"}, {1, "roofInsulPeriod0"}, {2, "roofInsulPeriod1"}, {0, nullptr}};
const CodeTextItem kFloorInsulations[] = {
    {0, "floorOriginal"}, {1, "floorInsulPeriod0"}, {2, "floorInsulPeriod1"}, {0, nullptr}};
const CodeTextItem kOpeningReplacements[] = {
    {0, "openingsOriginal"}, {1, "openingsDoubleG"}, {2, "openingsTripleG"}, {0, nullptr}};
const CodeTextItem kHotWaterSources[] = {{0, "heatingSource"}, {1, "elWaterHeater"}, {2, "gasWaterHeater"},
                                         {3, "elHP-AW"},       {4, "elHP-GW"},       {0, nullptr}};
const CodeTextItem kHotWaterSolarKinds[] = {{0, "DHWNoSolar"}, {1, "DHWSTS"}, {2, "DHWPV"}, {0, nullptr}};
// An installation older than the first period and one older than the second share a token.
const CodeTextItem kSolarInstallationAges[] = {{0, "STSAge0"}, {1, "STSAge1"}, {2, "STSAge1"}, {0, nullptr}};
const CodeTextItem kRecoveryRanges[] = {{0, "complete"}, {1, "partial"}, {0, nullptr}};
const CodeTextItem kPhotovoltaicUses[] = {
    {0, "PVDHW"}, {1, "PVEquipmentDHW"}, {2, "PVEquipment"}, {3, "PVEquipmentBattery"}, {0, nullptr}};
// Code 2 has no token.
const CodeTextItem kVentilationKinds[] = {
    {0, "mechVentHeatRecovery"}, {1, "mechVentExtractOnly"}, {3, "natVent"}, {0, nullptr}};

// The first row with the code wins. In kVentilationKinds 3 gives "natVent", while 2 has no row and
// gives an empty text; a null table gives an empty text too. The caller cannot tell an unknown
// code from a missing one.
TKXString EnergyCodeText(std::int32_t code, const CodeTextItem* table) {
  for (const CodeTextItem* row = table; row && row->text; ++row)
    if (row->code == code) return TKXString(row->text);
  return TKXString("");
}
