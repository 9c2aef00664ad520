#pragma once

#include <cstdint>

class TKXDataObject;

// What varies from property to property hangs on the property type ("Titulni strana.Typ
// nemovitosti", a code grouped by tens) and on the building state ("Titulni strana.Typ
// stavby"). The rules that take a record read it by path; "root" is the appraisal's root
// record, which holds the title page under "Titulni strana".

// The type divided by 10, remainder dropped; the type is sign-extended and divided as an
// unsigned 32-bit number, as methodology codes are.
std::uint32_t PropertyTypeGroup(std::int16_t type);

// 1: current state only; 2: a building under construction (current and future state of the
// same objects); 3: a current state and a separate future state on other objects ("ObjectsF").
// Only the low byte of "Typ stavby" counts.
std::uint8_t BuildingStateClass(std::uint32_t buildingState);

// Property kinds.
enum PropertyKind : std::uint16_t {
  pkBuilding = 1001,
  pkUnit = 1002,
  pkLand = 1003,
  pkCommercial = 1004,
};

// Subjects of the valuation.
enum PropertySubject : std::uint16_t {
  psBuilding = 2001,
  psComplex = 2002,  // a complex or a development
  psUnit = 2003,
  psLand = 2004,
};

std::uint16_t PropertyKindCode(std::int16_t type);
std::uint16_t PropertySubjectCode(std::int16_t type);
// The caption of the type, code page 1250; the empty text for a type of no known group.
const char* PropertyTypeCaption(std::int16_t type);
bool IsCommercialPropertyType(std::int16_t type);
bool TypeAllowsBuildingRight(std::int16_t type);

// The title page's type allows a building right and its "Is pravo stavby" is set.
bool HasBuildingRight(TKXDataObject& titlePage);
// The title page's "Druh casti" is 1: the property is divided into separate parts.
bool IsSeparatePartsPage(TKXDataObject& titlePage);
bool HasSeparateParts(TKXDataObject& root);

// The appraisal needs the unit overview.
bool HasUnitOverview(TKXDataObject& root);
// The comparison, yield and land methods are valued part by part.
bool IsPartwiseComparison(TKXDataObject& root);
bool IsPartwiseYield(TKXDataObject& root);
bool IsPartwiseLand(TKXDataObject& root);
// The yield method takes its rents from a rent roll.
bool UsesRentRoll(TKXDataObject& root);
