#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class TKXDataObject;

// Which risks an appraisal has, and how each is worded, is not stored with it: it comes from
// the compiled-in tables below, chosen by the methodology (the bank), the kind of property and
// the state of the building, in Czech or in English by the chosen report profile.

// One answer of a multiple-choice risk: the bit it sets in the stored byte and whether
// choosing it states a present risk (0 or 1). A list ends with an option whose bit is 0.
struct RiskOption {
  std::uint32_t bit;
  const char* text;
  std::uint32_t isRisk;
};

// One risk of a category. The item is the index of its byte in the category's array. The
// masks say for which methodologies, property kinds and building classes it exists (see
// RiskDefinitionMasks). A statement risk has its texts; a null text and an empty one differ,
// as they decide the kind of the definition (RiskDefinitionKind). A multiple-choice risk has
// options in place of texts.
struct RiskDefinition {
  std::uint32_t methodologyMask;
  std::uint8_t category;
  std::uint8_t item;
  std::uint8_t propertyKindMask;
  std::uint8_t buildingClassMask;
  const char* riskText;
  const char* noRiskText;
  const RiskOption* options;
};

inline constexpr std::size_t kRiskDefinitionRows = 64;

// The two tables: identical masks, categories and items row by row, differing in their texts
// and option lists. The row order matters: searches take the first matching row, and the
// report lists follow it.
std::span<const RiskDefinition, kRiskDefinitionRows> CzechRiskDefinitions();
std::span<const RiskDefinition, kRiskDefinitionRows> EnglishRiskDefinitions();
// The English table when the chosen report profile is "StandardENG" (blanks aside), the Czech
// one otherwise, an unknown profile included.
std::span<const RiskDefinition, kRiskDefinitionRows> RiskDefinitionTable();

// The appraisal's context as masks to hold against a definition's. Each mask is empty for a
// value that has no bit (a methodology whose bank gives it no risk bit), and an empty mask
// matches no definition.
struct RiskContextMasks {
  std::uint32_t methodology = 0;
  std::uint8_t propertyKind = 0;
  std::uint8_t buildingClass = 0;
};

// Bits by methodology code (the risk bit of the code's first registered bank entry), by property
// kind (PropertyKindCode: 1001 building 0x01, 1002 unit 0x02, 1003 land 0x04, 1004 commercial
// 0x08) and by building class (BuildingStateClass: 1 to 3 as 0x01, 0x02, 0x04).
std::uint32_t MethodologyRiskMask(std::uint16_t methodologyCode);
std::uint8_t PropertyKindRiskMask(std::uint16_t propertyKind);
std::uint8_t BuildingClassRiskMask(std::uint8_t buildingClass);

// The masks of the appraisal whose root record is given ("Titulni strana.Metodika", "Typ
// nemovitosti" and "Typ stavby"); all empty without a root.
RiskContextMasks RiskDefinitionMasks(TKXDataObject* root);

// All three masks share a bit with the context's.
bool RiskDefinitionApplies(const RiskDefinition& definition, const RiskContextMasks& context);
