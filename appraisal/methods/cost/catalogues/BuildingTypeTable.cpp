/*
 * Holds the list of building types and serves it in two ways: as a lookup from a code to its kind
 * and row, and as choices for a selection list. One constant array feeds both, with marker rows
 * that open and close the groups and end the table. FindTypStavby walks it to resolve a code,
 * which the share and lifetime lookups build on. TypStavbySelItems walks the same array, narrowed
 * to one kind where the property type implies one. Walks stop at the end marker, so it must remain
 * the last row; nothing else tells them the length.
 */
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include "core/classes/KXBasic.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Opens a group. The caption goes into the name field, so an unfiltered selection list can show it
// like an ordinary entry, and the negative marker code keeps the row apart from real types, whose
// codes start at 0.
constexpr TypStavbyRecord TypStavbyGroupRow(const char* caption) {
  return {kTypStavbyGroupStart, kTypStavbyUnknown, kTypStavbyUnknown, caption, 0};
}
// Closes a group. It has no text, so code that walks the table must check for a null name before
// using it.
constexpr TypStavbyRecord TypStavbyGroupEndRow() {
  return {kTypStavbyGroupEnd, kTypStavbyUnknown, kTypStavbyUnknown, nullptr, 0};
}
// Ends the table. Its code differs from those of the group markers, so a walk can run through the
// groups and stop here alone.
constexpr TypStavbyRecord TypStavbyTableEndRow() {
  return {kTypStavbyEnd, kTypStavbyUnknown, kTypStavbyUnknown, nullptr, 0};
}

// Codes 76 and 77 do not exist; the recreational houses, coded last, stand after the family
// houses.
constexpr TypStavbyRecord kTypStavbyTable[] = {
    TypStavbyGroupRow("Budova"_cp),
    {0, 0, 0, "Budova pro zdravotnictví"_cp, 0},
    {1, 0, 1, "Budova pro bohoslužby a náboženské aktivity"_cp, 0},
    {2, 0, 2, "Budova pro školu, univerzitu, výzkum"_cp, 0},
    {3, 0, 3, "Budova pro společenské a kulturní účely"_cp, 0},
    {4, 0, 4, "Budova pro sport", 0},
    {5, 0, 5, "Budova pro služby a administrativu"_cp, 0},
    {6, 0, 6, "Budova pro společné ubytování"_cp, 0},
    {7, 0, 7, "Budova pro obchod a společné stravování"_cp, 0},
    {8, 0, 8, "Budovy bytové ostatní (sociální péče)"_cp, 0},
    {9, 0, 9, "Domy vícebytové typové"_cp, 0},
    {10, 0, 19, "Garáže v domech vícebytových typových"_cp, 0},
    {11, 0, 10, "Domy vícebytové netypové"_cp, 0},
    {12, 0, 20, "Garáže v domech vícebytových netypových"_cp, 0},
    {13, 0, 11, "Budova pro průmysl"_cp, 0},
    {14, 0, 12, "Budova výrobní pro energetiku"_cp, 0},
    {15, 0, 13, "Budova pro vodní hospodářství"_cp, 0},
    {16, 0, 14, "Budova pro zemědělství"_cp, 0},
    {17, 0, 15, "Budova pro telekomunikace a nádražní terminály"_cp, 0},
    {18, 0, 16, "Budova pro garáže (opravy, údržba)"_cp, 0},
    {19, 0, 17, "Budova skladování a manipulaci"_cp, 0},
    {20, 0, 18, "Budova pro skladování a úpravu zemed. produktů"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Hala"_cp),
    {21, 1, 0, "Hala pro společenské a kulturní účely"_cp, 0},
    {22, 1, 1, "Hala pro sport", 0},
    {23, 1, 2, "Hala pro obchod a společné stravování"_cp, 0},
    {24, 1, 3, "Hala ostatní jinde neuvedená"_cp, 0},
    {25, 1, 4, "Hala pro průmysl bez jeřábových drah"_cp, 0},
    {26, 1, 5, "Hala pro průmysl s jeřábovými drahami"_cp, 0},
    {27, 1, 6, "Hala výrobní pro energetiku"_cp, 0},
    {28, 1, 7, "Hala pro telekomunikace, nádraží, terminály"_cp, 0},
    {29, 1, 8, "Hala pro garáže (opravy a údržba)"_cp, 0},
    {30, 1, 9, "Hala pro skladování a manipulaci"_cp, 0},
    {31, 1, 10, "Hala pro zemědělství (skladování a úprava)"_cp, 0},
    {32, 1, 11, "Hala pro zemědělství (živočišná produkce)"_cp, 0},
    {33, 1, 12, "Hala pro vodní hospodářství"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Rodinný dům"_cp),
    {34, 2, 0, "Rodinný dům - nepodsklepený s 1 NP"_cp, 0},
    {35, 2, 1, "Rodinný dům - nepodsklepený s 2 NP"_cp, 0},
    {36, 2, 2, "Rodinný dům - podsklepený s 1 NP"_cp, 0},
    {37, 2, 3, "Rodinný dům - podsklepený s 2 NP"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Rekreační chalupa a domek"_cp),
    {79, 15, 0, "Rekreační chalupa a domek - nepodsklepený s 1 NP"_cp, 0},
    {80, 15, 1, "Rekreační chalupa a domek - nepodsklepený s 2 NP"_cp, 0},
    {81, 15, 2, "Rekreační chalupa a domek - podsklepený s 1 NP"_cp, 0},
    {82, 15, 3, "Rekreační chalupa a domek - podsklepený s 2 NP"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Chata"_cp),
    {38, 3, 0, "Chata - zděná, nepodsklepená s podkrovím"_cp, 0},
    {39, 3, 1, "Chata - zděná, podsklepená s podkrovím"_cp, 0},
    {40, 3, 2, "Chata - zděná, nepodsklepená bez podkroví"_cp, 0},
    {41, 3, 3, "Chata - zděná, podsklepená bez podkroví"_cp, 0},
    {42, 3, 4, "Chata - dřevěná srubová, nepodsklepená s podkrovím"_cp, 0},
    {43, 3, 5, "Chata - dřevěná srubová, podsklepená s podkrovím"_cp, 0},
    {44, 3, 6, "Chata - dřevěná srubová, nepodsklepená bez podkroví"_cp, 0},
    {45, 3, 7, "Chata - dřevěná srubová, podsklepená bez podkroví"_cp, 0},
    {46, 3, 8, "Chata - dřevěná oboustranně obíjená, nepodsklepená s podkrovím"_cp, 0},
    {47, 3, 9, "Chata - dřevěná oboustranně obíjená, podsklepená s podkrovím"_cp, 0},
    {48, 3, 10, "Chata - dřevěná oboustranně obíjená, nepodsklepená bez podkroví"_cp, 0},
    {49, 3, 11, "Chata - dřevěná oboustranně obíjená, podsklepená bez podkroví"_cp, 0},
    {50, 3, 12, "Chata - montovaná, nepodsklepená s podkrovím"_cp, 0},
    {51, 3, 13, "Chata - montovaná, podsklepená s podkrovím"_cp, 0},
    {52, 3, 14, "Chata - montovaná, nepodsklepená bez podkroví"_cp, 0},
    {53, 3, 15, "Chata - montovaná, podsklepená bez podkroví"_cp, 0},
    {54, 3, 16, "Chata - dřevěná jednostranně obíjená, nepodsklepená"_cp, 0},
    {55, 3, 17, "Chata - dřevěná jednostranně obíjená, podsklepená"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Vedlejší stavba"_cp),
    {56, 9, 0, "Vedlejší stavba - zděná, nepodsklepená s podkrovím"_cp, 0},
    {57, 9, 1, "Vedlejší stavba - zděná, nepodsklepená bez podkrovím"_cp, 0},
    {58, 9, 2, "Vedlejší stavba - dřevěná oboustranně obíjená, nepodsklepená s podkrovím"_cp, 0},
    {59, 9, 3, "Vedlejší stavba - dřevěná oboustranně obíjená, nepodsklepená bez podkroví"_cp, 0},
    {60, 9, 4, "Vedlejší stavba - dřevěná jednostranně obíjená, nepodsklepená s podkrovím"_cp, 0},
    {61, 9, 5, "Vedlejší stavba - dřevěná jednostranně obíjená, nepodsklepená bez podkroví"_cp, 0},
    {62, 9, 6, "Vedlejší stavba - přístřešky, nepodsklepené"_cp, 0},
    {63, 9, 7, "Vedlejší stavba - zděná, podsklepená s podkrovím"_cp, 0},
    {64, 9, 8, "Vedlejší stavba - zděná, podsklepená bez podkrovím"_cp, 0},
    {65, 9, 9, "Vedlejší stavba - dřevěná oboustranně obíjená, podsklepená s podkrovím"_cp, 0},
    {66, 9, 10, "Vedlejší stavba - dřevěná oboustranně obíjená, podsklepená bez podkroví"_cp, 0},
    {67, 9, 11, "Vedlejší stavba - dřevěná jednostranně obíjená, podsklepená s podkrovím"_cp, 0},
    {68, 9, 12, "Vedlejší stavba - dřevěná jednostranně obíjená, podsklepená bez podkroví"_cp, 0},
    {69, 9, 13, "Vedlejší stavba - přístřešky, podsklepené"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Garáž"_cp),
    {70, 4, 0, "Garáž - zděná, nepodsklepená s podkrovím"_cp, 0},
    {71, 4, 1, "Garáž - zděná, podsklepená s podkrovím"_cp, 0},
    {72, 4, 2, "Garáž - zděná, nepodsklepená bez podkroví"_cp, 0},
    {73, 4, 3, "Garáž - zděná, podsklepená bez podkroví"_cp, 0},
    {74, 4, 4, "Garáž - kovová, nepodsklepená"_cp, 0},
    {75, 4, 5, "Garáž - kovová, podsklepená"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyGroupRow("Inženýrská stavba"_cp),
    {78, 5, 0, "Inženýrská stavba"_cp, 0},
    TypStavbyGroupEndRow(),
    TypStavbyTableEndRow(),
};

// The code becomes unsigned, so the negative markers turn into large numbers:
// kTypStavbyGroupStart, -65536, becomes 4294901760 and kTypStavbyEnd, -65534, becomes 4294901762.
// Whoever compares a choice with a marker must convert the marker in the same way. The name
// pointer is handed on as it is and refers to the constant table.
SelItem TypStavbyChoice(const TypStavbyRecord& record) {
  // The extra field is always 0: the choice has no alternative text.
  return {std::uint32_t(record.code), record.name, nullptr, kSelItemNoImage};
}

// The kind whose types a property type allows; none where every type is allowed.
std::optional<std::uint8_t> KindOfPropertyType(std::int16_t propertyType) {
  // The decision rests on the group of the property type, not on the type itself; group 4 alone
  // needs a second look at the type.
  switch (PropertyTypeGroup(propertyType)) {
    case 1:
      return bkindFamilyHouse;
    case 2:
    case 3:
    case 7:
    case 9:
      return bkindBuilding;
    case 4:
      // Group 4 covers two kinds with separate tables: type 41 gets the cottages, the others in
      // the group the recreational houses.
      return propertyType == 41 ? bkindCottage : bkindRecreationalHouse;
    case 11:
      return bkindHall;
    default:
      // No kind means no filter, not an empty list. Garages, outbuildings and engineering
      // structures are never chosen as a kind here, so their types are offered through the
      // unfiltered list alone.
      return std::nullopt;
  }
}

}  // namespace

// Hands out the constant array itself. The caller must stop at the row coded kTypStavbyEnd, as no
// length comes with it.
const TypStavbyRecord* TypStavbyTable() { return kTypStavbyTable; }

// Searches from the top, since code and row do not run in parallel: code 10 is kind 0 with row 19,
// and code 11 is kind 0 with row 10. The row has a meaning only together with the kind, as each
// kind counts its rows from 0.
TypStavby FindTypStavby(std::int32_t code) {
  // Marker rows carry kTypStavbyUnknown, so matching one answers unknown too.
  for (const TypStavbyRecord* record = kTypStavbyTable; record->code != kTypStavbyEnd; ++record)
    if (record->code == code) return {record->kind, record->row};
  // Also reached for kTypStavbyEnd itself, because the loop stops before comparing that row.
  return {kTypStavbyUnknown, kTypStavbyUnknown};
}

// Builds a new list on each call, in table order. With the kind bkindFamilyHouse it holds codes 34
// to 37 and the end row, five entries in all; without a kind it holds the whole table, with
// opening and closing markers. It is never empty, since the end row is added in either case.
std::vector<SelItem> TypStavbySelItems(std::int16_t propertyType) {
  const std::optional<std::uint8_t> kind = KindOfPropertyType(propertyType);
  std::vector<SelItem> items;
  // Declared outside the loop because it is needed afterwards, when it points at the end row.
  const TypStavbyRecord* record = kTypStavbyTable;
  for (; record->code != kTypStavbyEnd; ++record) {
    // Markers are of no kind, so a filter leaves them out.
    if (kind && record->kind != *kind) continue;
    items.push_back(TypStavbyChoice(*record));
  }
  // The loop leaves the end row out, and the kind filter would drop it, so it is added here
  // without a test. A reader of the list can then rely on finding the end.
  items.push_back(TypStavbyChoice(*record));
  return items;
}
