/*
 * Keeps the catalogue of room area types and builds on it the selection tables and the lookups by
 * id. A type's id is its position in the row array, so the arrays and the ids listed in the tables
 * must change together. Ids 0 to 11 are residential and 12 to 23 their non-residential
 * counterparts, each 12 higher; from 24 on the two kinds alternate. A separate numbering of space
 * categories in hundreds is reduced to the codes 100 to 106 by AreaKindOfChoice.
 */
#include "appraisal/methods/cost/areas/AreaTypes.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

namespace {

struct AreaTypeRow {
  // Null for ids 1 and 13, which keep their places so that the ids after them do not shift; the
  // selection tables leave both out.
  const char* text;
  double coefficient;
  bool residential;
  bool heated;
};

// In the two staircase texts the space before "místnosti" is a no-break space.
const std::array<AreaTypeRow, kAreaTypeCount> kAreaTypeRows = {{
    {"obytná/hlavní místnost"_cp, 1.0, true, true},
    {nullptr, 1.0, true, true},
    {"místnosti se zkoseným stropem"_cp, 1.0, true, true},
    {"galerie", 0.5, true, true},
    {"schodiště - samostatné vnitřní"_cp, 1.0, true, true},
    {"schodiště - otevřené schodiště v\u00A0místnosti"_cp, 0.0, true, true},
    {"komora/sklep/tech. míst.  (uvnitř jedn./RD)"_cp, 1.0, true, true},
    {"komora/sklep/tech. míst. (mimo jedn./v  suterénu)"_cp, 0.5, true, true},
    {"balkon, lodžie"_cp, 0.5, true, false},
    {"zimní zahrada"_cp, 1.0, true, false},
    {"průjezdy budovou"_cp, 0.0, true, false},
    {"místnosti stavebně neupravené"_cp, 0.0, true, false},
    {"hlavní místnost"_cp, 1.0, false, true},
    {nullptr, 1.0, false, true},
    {"místnosti se zkoseným stropem"_cp, 1.0, false, true},
    {"galerie", 0.5, false, true},
    {"schodiště - samostatné vnitřní"_cp, 1.0, false, true},
    {"schodiště - otevřené schodiště v\u00A0místnosti"_cp, 0.0, false, true},
    {"komora/sklep/tech. míst.  (uvnitř jedn./RD)"_cp, 1.0, false, true},
    {"komora/sklep/tech. míst. (mimo jedn./v  suterénu)"_cp, 0.5, false, true},
    {"balkon, lodžie"_cp, 0.5, false, false},
    {"zimní zahrada"_cp, 1.0, false, false},
    {"průjezdy budovou"_cp, 0.0, false, false},
    {"místnosti stavebně neupravené"_cp, 0.0, false, false},
    {"garáž"_cp, 0.0, true, false},
    {"garáž"_cp, 0.0, false, false},
    {"terasa", 0.5, true, false},
    {"terasa", 0.5, false, false},
    {"místnosti nelegální"_cp, 0.0, true, true},
    {"místnosti nelegální"_cp, 0.0, false, true},
}};

// The non-residential texts as a grouped list shows them alone: "... (nebytový prostor)".
const std::array<const char*, kAreaTypeCount> kNonResidentialTexts = {{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,
    "hlavní místnost (nebytový prostor)"_cp,
    nullptr,
    "místnosti se zkoseným stropem (nebytový prostor)"_cp,
    "galerie (nebytový prostor)"_cp,
    "schodiště - samostatné vnitřní (nebytový prostor)"_cp,
    "schodiště - otevřené schodiště v\u00A0místnosti (nebytový prostor)"_cp,
    "komora/sklep/tech. míst.  (uvnitř jedn./RD) (nebytový prostor)"_cp,
    "komora/sklep/tech. míst. (mimo jedn./v  suterénu) (nebytový prostor)"_cp,
    "balkon, lodžie (nebytový prostor)"_cp,
    "zimní zahrada (nebytový prostor)"_cp,
    "průjezdy budovou (nebytový prostor)"_cp,
    "místnosti stavebně neupravené (nebytový prostor)"_cp,
    nullptr,
    "garáž (nebytový prostor)"_cp,
    nullptr,
    "terasa (nebytový prostor)"_cp,
    nullptr,
    "místnosti nelegální (nebytový prostor)"_cp,
}};

// Reads both arrays without a range check, so the id must be below kAreaTypeCount. A residential
// type gets a null second text; type 12 gets "hlavní místnost" and the longer "hlavní místnost
// (nebytový prostor)".
constexpr SelItem AreaChoice(std::uint32_t id) {
  return {id, kAreaTypeRows[id].text, kNonResidentialTexts[id], kSelItemNoImage};
}

constexpr SelItem kAreaGroupEnd = {kSelItemGroupEnd, "", nullptr, kSelItemNoImage};
const SelItem kNonResidentialGroup = {kSelItemGroupStart, "Nebytové prostory"_cp, nullptr, kSelItemNoImage};

// The rows stand in display order, not by id: terrace 26 follows balcony 8, and garages 24 and 25
// close their halves. Each type that has a text appears once.
const SelItem kRoomChoices[] = {
    AreaChoice(0),  AreaChoice(2),  AreaChoice(3),  AreaChoice(4),  AreaChoice(5),  AreaChoice(6),
    AreaChoice(7),  AreaChoice(8),  AreaChoice(26), AreaChoice(9),  AreaChoice(10), AreaChoice(11),
    AreaChoice(28), AreaChoice(24), kNonResidentialGroup,
    AreaChoice(12), AreaChoice(14), AreaChoice(15), AreaChoice(16), AreaChoice(17), AreaChoice(18),
    AreaChoice(19), AreaChoice(20), AreaChoice(27), AreaChoice(21), AreaChoice(22), AreaChoice(23),
    AreaChoice(29), AreaChoice(25), kAreaGroupEnd, kSelItemEndRow};

// The same rows without types 28 and 29, "místnosti nelegální"; another type added to the table
// above has to be added here too.
const SelItem kRoomChoicesLegal[] = {
    AreaChoice(0),  AreaChoice(2),  AreaChoice(3),  AreaChoice(4),  AreaChoice(5),  AreaChoice(6),
    AreaChoice(7),  AreaChoice(8),  AreaChoice(26), AreaChoice(9),  AreaChoice(10), AreaChoice(11),
    AreaChoice(24), kNonResidentialGroup,
    AreaChoice(12), AreaChoice(14), AreaChoice(15), AreaChoice(16), AreaChoice(17), AreaChoice(18),
    AreaChoice(19), AreaChoice(20), AreaChoice(27), AreaChoice(21), AreaChoice(22), AreaChoice(23),
    AreaChoice(25), kAreaGroupEnd, kSelItemEndRow};

// Residential types only, without the separate inner staircase 4 and the garage 24; as they are of
// one kind, they need no group rows.
const SelItem kUnitChoices[] = {AreaChoice(0), AreaChoice(2),  AreaChoice(3),  AreaChoice(5),
                                AreaChoice(6), AreaChoice(7),  AreaChoice(8),  AreaChoice(26),
                                AreaChoice(9), AreaChoice(10), AreaChoice(11), AreaChoice(28),
                                kSelItemEndRow};

const SelItem kUnitChoicesLegal[] = {AreaChoice(0), AreaChoice(2),  AreaChoice(3),  AreaChoice(5),
                                     AreaChoice(6), AreaChoice(7),  AreaChoice(8),  AreaChoice(26),
                                     AreaChoice(9), AreaChoice(10), AreaChoice(11), kSelItemEndRow};

const SelItem kSpaceChoices[] = {
    PlainSelItem(1300, "Obytné prostory"_cp),      PlainSelItem(1000, "Kancelářské prostory"_cp),
    PlainSelItem(1200, "Skladovací prostory"_cp),  PlainSelItem(1900, "Provozní prostory"_cp),
    PlainSelItem(1400, "Výrobní prostory"_cp),     PlainSelItem(1600, "Ostatní prostory"_cp),
    PlainSelItem(9900, "Nepronajatelné prostory"_cp), kSelItemEndRow};

const SelItem kResidentialSpaceChoices[] = {PlainSelItem(kResidentialSpaceId, "Obytné prostory"_cp),
                                            kSelItemEndRow};

struct SpaceCategoryCode {
  std::uint32_t category;
  std::uint8_t code;
};
// One row per choice of kSpaceChoices, in the same order, so that each category offered there has
// a code of its own.
constexpr SpaceCategoryCode kSpaceCodes[] = {{1300, 100}, {1000, 101}, {1200, 102}, {1900, 103},
                                             {1400, 104}, {1600, 105}, {9900, 106}};
// Equal to the code of 1600, "Ostatní prostory", so an unlisted category counts as other space.
constexpr std::uint8_t kOtherSpaceCode = 105;

}  // namespace

// Ids 1 and 13 give null just as an id outside the catalogue does, so callers must allow for a
// null text.
const char* AreaTypeText(std::uint32_t id) { return id < kAreaTypeCount ? kAreaTypeRows[id].text : nullptr; }
// Outside the catalogue the coefficient is a neutral 1.0, whereas the two flags below fall to
// false.
double AreaTypeCoefficient(std::uint32_t id) { return id < kAreaTypeCount ? kAreaTypeRows[id].coefficient : 1.0; }
bool AreaTypeResidential(std::uint32_t id) { return id < kAreaTypeCount && kAreaTypeRows[id].residential; }
bool AreaTypeHeated(std::uint32_t id) { return id < kAreaTypeCount && kAreaTypeRows[id].heated; }

const SelItem* RoomAreaTypeChoices() { return kRoomChoices; }
const SelItem* RoomAreaTypeChoicesLegal() { return kRoomChoicesLegal; }
const SelItem* UnitAreaTypeChoices() { return kUnitChoices; }
const SelItem* UnitAreaTypeChoicesLegal() { return kUnitChoicesLegal; }
const SelItem* SpaceAreaTypeChoices() { return kSpaceChoices; }
const SelItem* ResidentialSpaceChoices() { return kResidentialSpaceChoices; }

// The result is at most 106, so it fits a byte, and passing it in again gives it back unchanged.
// For instance 7 stays 7, 1350 is cut to 1300 and gives 100, and 1100 has no entry and gives 105.
std::uint8_t AreaKindOfChoice(std::uint32_t chosenId) {
  if (chosenId < 100) return std::uint8_t(chosenId);
  // These are finished space codes and must not reach the category search: 104 would be cut to
  // 100, find no entry and come out as 105.
  if (chosenId <= 106) return std::uint8_t(chosenId);
  const std::uint32_t category = chosenId - chosenId % 100;
  for (const SpaceCategoryCode& space : kSpaceCodes)
    if (space.category == category) return space.code;
  return kOtherSpaceCode;
}
