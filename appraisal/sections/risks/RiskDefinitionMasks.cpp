/*
 * Turns an appraisal's methodology, property kind and building class into three bit masks, tests
 * them against the masks of a risk definition, and picks the table in the report's language.
 * RiskDefinitionMasks reads the root record; RiskDefinitionApplies then works from its result
 * alone.
 */
#include "appraisal/sections/risks/RiskDefinitions.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ReportProfiles.h"

// An unknown methodology or a negative riskBit gives 0, which matches no definition, not even one
// with every bit set.
std::uint32_t MethodologyRiskMask(std::uint16_t methodologyCode) {
  const TBankMethodology* entry = FindBankMethodology(methodologyCode);
  return entry && entry->riskBit >= 0 ? std::uint32_t(1) << entry->riskBit : 0;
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

// Classes 1, 2 and 3 become 1, 2 and 4; another class gives 0.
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

// One common bit is needed in each of the three masks, so a single zero mask rules the definition
// out.
bool RiskDefinitionApplies(const RiskDefinition& definition, const RiskContextMasks& context) {
  return (definition.methodologyMask & context.methodology) && (definition.propertyKindMask & context.propertyKind) &&
         (definition.buildingClassMask & context.buildingClass);
}

std::span<const RiskDefinition, kRiskDefinitionRows> RiskDefinitionTable() {
  return IsEnglishReportProfile() ? EnglishRiskDefinitions() : CzechRiskDefinitions();
}
