#include "appraisal/sections/risks/RiskDefinitions.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ReportProfiles.h"

namespace {

struct RiskMethodologyBit {
  std::uint16_t code;
  int bit;
};

// Codes without a row (1071 and 1081 among them) have no risks at all.
constexpr RiskMethodologyBit kRiskMethodologyBits[] = {
    {11, 0},    {12, 0},    {13, 0},    {14, 0},    {1011, 0},  {1051, 0}, {9999, 0}, {21, 5},
    {22, 5},    {23, 5},    {24, 5},    {25, 6},    {31, 8},    {1061, 8}, {41, 9},   {42, 10},
    {81, 11},   {61, 12},   {32, 13},   {51, 14},   {71, 15},   {1001, 16}, {1021, 17}, {1041, 18},
    {9001, 20},
};

}  // namespace

std::uint32_t MethodologyRiskMask(std::uint16_t methodologyCode) {
  for (const RiskMethodologyBit& row : kRiskMethodologyBits)
    if (row.code == methodologyCode) return std::uint32_t(1) << row.bit;
  return 0;
}

std::uint8_t PropertyKindRiskMask(std::uint16_t propertyKind) {
  switch (propertyKind) {
    case pkBuilding: return 0x01;
    case pkUnit: return 0x02;
    case pkLand: return 0x04;
    case pkCommercial: return 0x08;
    default: return 0;
  }
}

std::uint8_t BuildingClassRiskMask(std::uint8_t buildingClass) {
  return buildingClass >= 1 && buildingClass <= 3 ? std::uint8_t(1 << (buildingClass - 1)) : 0;
}

RiskContextMasks RiskDefinitionMasks(TKXDataObject* root) {
  RiskContextMasks masks;
  if (!root) return masks;
  masks.methodology = MethodologyRiskMask(std::uint16_t(root->GetDword("Titulni strana.Metodika") & 0xFFFF));
  masks.propertyKind = PropertyKindRiskMask(PropertyKindCode(std::int16_t(root->GetWord("Titulni strana.Typ nemovitosti"))));
  masks.buildingClass = BuildingClassRiskMask(BuildingStateClass(root->GetDword("Titulni strana.Typ stavby")));
  return masks;
}

bool RiskDefinitionApplies(const RiskDefinition& definition, const RiskContextMasks& context) {
  return (definition.methodologyMask & context.methodology) && (definition.propertyKindMask & context.propertyKind) &&
         (definition.buildingClassMask & context.buildingClass);
}

std::span<const RiskDefinition, kRiskDefinitionRows> RiskDefinitionTable() {
  return IsEnglishReportProfile() ? EnglishRiskDefinitions() : CzechRiskDefinitions();
}
