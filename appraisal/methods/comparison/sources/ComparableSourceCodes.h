#pragma once

#include <cstdint>

// The codes of the comparables database and of the Valuo service, and the texts a comparable
// shows for them. A code outside a table has no text (null).

// The database's property type for the appraisal's property-type group.
std::uint32_t DpnPropertyType(std::uint32_t group);

// The database's utility flags from the appraisal's "Nalez.Druh pripojky".
std::uint32_t DpnConnections(std::uint32_t appraisalFlags);
// The database's reconstruction flags from the appraisal's "Nalez.Rekonstrukce" (6 bits) and
// "Nalez.Rekonstrukce J" (7 bits): bit 0 moves to the top, the others one down.
std::uint32_t DpnReconstruction(std::uint32_t appraisalFlags);
std::uint32_t DpnUnitReconstruction(std::uint32_t appraisalFlags);

// Texts of a database record's construction, technical state (of the building or the unit) and
// heating.
const char* DpnConstructionText(std::uint32_t code);
const char* DpnStateText(std::uint32_t code);
const char* DpnHeatingText(std::uint32_t code);

// Valuo's property type for the group: 0 (flat) for groups 2 and 3, else 1.
std::uint32_t ValuoPropertyTypeOf(std::uint32_t group);

// Valuo's criteria codes: the kind of a house by the group and the appraisal's property type,
// the kind of a flat by its "Typ bytu"; the state and the construction are false when the
// appraisal's value has no code.
std::uint32_t ValuoHouseKind(std::uint32_t group, std::int16_t propertyType);
std::uint32_t ValuoFlatKind(std::uint32_t flatType);
bool ValuoStateCode(std::uint8_t appraisalState, std::uint32_t& code);
bool ValuoConstructionCode(std::uint32_t appraisalConstruction, std::uint32_t& code);

// Texts of an offer: its kind by its property type (0 flat, 1 house, 2 land), its construction
// and its state.
bool ValuoIsFlat(std::uint32_t propertyType);
const char* ValuoKindText(std::uint32_t propertyType, std::uint32_t kind);
const char* ValuoConstructionText(std::uint32_t code);
const char* ValuoStateText(std::uint32_t code);
