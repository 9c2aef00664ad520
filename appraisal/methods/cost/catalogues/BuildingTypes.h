#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SelItem;

// The building types of the price regulation with their construction elements, shares,
// lifetimes, construction types and unit prices: constant tables and lookups over them. A
// building-type code belongs to a kind, which selects the element list, the share and lifetime
// tables, the construction-type choices and the price operation; its row selects its line in
// the kind's share and price tables.

enum BuildingKind : std::uint8_t {
  bkindBuilding = 0,
  bkindHall = 1,
  bkindFamilyHouse = 2,
  bkindCottage = 3,
  bkindGarage = 4,
  bkindEngineering = 5,
  bkindOutbuilding = 9,
  bkindRecreationalHouse = 15,
};

// The marker codes of the type table: a group opens (its row carries the group's caption),
// closes, and the table ends.
inline constexpr std::int32_t kTypStavbyGroupStart = -65536;
inline constexpr std::int32_t kTypStavbyGroupEnd = -65535;
inline constexpr std::int32_t kTypStavbyEnd = -65534;
// The kind and row of an unknown code, and the kind of marker rows.
inline constexpr std::uint8_t kTypStavbyUnknown = 255;

struct TypStavbyRecord {
  std::int32_t code;
  std::uint8_t kind;
  std::uint8_t row;
  // Code page 1250; a group-opening row holds the group's caption, the other markers none.
  const char* name;
  // Always 0; a choice entry carries it as its third field.
  std::int32_t extra;
};

struct TypStavby {
  std::uint8_t kind;
  std::uint8_t row;
};

// A construction element of a kind: its 1-based number and name. A list ends with the number
// kTypStavbyEnd; element n stands at position n - 1 of the kind's share row and lifetimes.
struct ConstructionElementName {
  std::int32_t number;
  const char* name;
};

// Lifetimes of a construction element in years.
struct LifetimeRange {
  std::uint8_t minimum;
  std::uint8_t maximum;
};

// The whole type table, groups and end marker included.
const TypStavbyRecord* TypStavbyTable();

// The first row of that code; kind and row kTypStavbyUnknown for a code not in the table.
TypStavby FindTypStavby(std::int32_t code);
// The construction elements of the code's kind; null for an unknown code.
const ConstructionElementName* TypStavbyKindTable(std::int32_t code);
// The construction elements of a building kind (BuildingKind); null for a kind without them.
const ConstructionElementName* ConstructionElementsOfKind(std::uint8_t kind);
// The type's shares of its elements in tenths of a per cent, one per element in element
// order, summing to 1000. Empty for an unknown code, and for a row whose figures the program
// does not ship: the appraiser then enters the shares.
std::span<const std::uint16_t> TypStavbyCoefficientRow(std::int32_t code);
// The lifetimes of the element at the 0-based position; (10, 100) beyond the kind's list, and
// none for an unknown code.
std::optional<LifetimeRange> TypStavbyLifetime(std::int32_t code, std::uint8_t position);
// The construction-type choices of the code's kind, ended by the end row; null for
// engineering structures and unknown codes.
const SelItem* TypStavbyConstructions(std::int32_t code);
// The building types allowed for the title page's property type, ended by the end row: those
// of one kind without group rows, or for a property type that chooses no kind the whole table
// under its group captions. The rows point at the table's texts.
std::vector<SelItem> TypStavbySelItems(std::int16_t propertyType);

// The unit prices in CZK of the types' rows. Buildings (kind 0) and halls or engineering
// structures (kinds 1 and 5): the base price times the construction coefficient (construction
// types 0 to 7; others leave the base price) times the price index, unrounded; 0 for a row
// without a price.
double BasePriceByConstruction(std::uint8_t row, std::uint8_t construction);
double BasePriceByConstruction2(std::uint8_t row, std::uint8_t construction);
// Family and recreational houses (kinds 2 and 15): roof variant 0 or 1, attic choice 0 to 2,
// construction type 0 to 3, else 0; rounded half up to whole CZK.
double IndexedPriceByKind(std::uint8_t row, std::uint8_t construction, std::uint8_t roof, std::uint8_t attic,
                          std::uint32_t dwellingUnits);
// Cottages (kind 3), garages (kind 4) and outbuildings (kind 9): attic choice 0 to 2, else 0;
// rounded half up to whole CZK.
double IndexedUnitPriceA(std::uint8_t row, std::uint8_t attic);
double IndexedUnitPriceB(std::uint8_t row, std::uint8_t attic);
double IndexedUnitPriceC(std::uint8_t row, std::uint8_t attic);
