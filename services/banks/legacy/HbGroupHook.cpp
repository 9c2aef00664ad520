/*
 * Converts the values that an old HB appraisal stores differently, through one hook with two uses.
 * Given an old class, HbGroupReviewHook gets a single value and swaps its code through a table of
 * pairs. Given none, it passes the whole document to CloseHbConversion, which settles the findings
 * first, then the land, then the yield method. These closing steps read the building's data, the
 * findings and the "Obsolete" record, so all three must be filled before that call.
 */
#include "services/banks/legacy/HbGroupHook.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "core/classes/KXVariant.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

struct HbCodePair {
  std::uint32_t oldCode;
  std::uint32_t newCode;
};

// The old property types; the ranges 31 to 34 and 41 to 44 take one code each, 71 to 79 and
// 111 to 116 one code in step.
const HbCodePair kHbPropertyTypes[] = {
    {11, 11},   {12, 12},   {21, 71},   {22, 72},   {31, 91},   {32, 91},  {33, 91},   {34, 91},
    {41, 92},   {42, 92},   {43, 92},   {44, 92},   {51, 111},  {52, 112}, {53, 113},  {54, 114},
    {55, 115},  {56, 116},  {61, 121},  {63, 122},  {64, 123},  {62, 124}, {65, 125},  {71, 131},
    {72, 132},  {73, 133},  {74, 134},  {75, 135},  {76, 136},  {77, 137}, {78, 138},  {79, 139},
    {81, 141},  {82, 142},  {83, 143},  {84, 144},  {91, 41},   {92, 42},  {93, 43},   {101, 21},
    {102, 83},  {103, 22},  {111, 31},  {112, 32},  {113, 33},  {114, 34}, {115, 35},  {116, 36},
    {117, 83},  {121, 51},  {122, 52},  {123, 53},  {131, 61},  {132, 84}, {133, 151}, {134, 152},
    {135, 153}, {141, 161}, {142, 162}, {143, 163}, {144, 164}, {151, 81}, {152, 82},  {161, 191},
};
const HbCodePair kHbBuildingTypes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
// 21 Hypoteční banka, 22 and 23 ČSOB, 25 Českomoravská stavební spořitelna.
const HbCodePair kHbMethodologies[] = {{1025, 21}, {1028, 22}, {1026, 23}, {1032, 25}, {1033, 25}, {1027, 25}};
const HbCodePair kHbTownPositions[] = {{1, 11}, {2, 12}, {3, 21},  {4, 22},  {5, 23},  {6, 24}, {7, 25},
                                       {8, 31}, {9, 32}, {10, 33}, {11, 34}, {12, 35}, {13, 36}};

// The array size comes from the parameter type, so these tables need no end row. Without a match
// code keeps what the caller put there, so the result must be tested first.
template <std::size_t N>
bool FindHbCode(const HbCodePair (&table)[N], std::uint32_t old, std::uint32_t& code) {
  for (const HbCodePair& pair : table)
    if (pair.oldCode == old) {
      code = pair.newCode;
      return true;
    }
  return false;
}

template <std::size_t N>
void MapHbValue(void* valueSlot, const HbCodePair (&table)[N]) {
  auto* value = static_cast<TKXVariant*>(valueSlot);
  if (!value) return;
  // A value beyond 32 bits is held at 4294967295, which none of the tables lists, so it stays
  // unconverted. A plain cast would keep the low bits, and 4294967307 would pass for code 11.
  const std::uint32_t old = value->unsignedValue > 0xFFFFFFFFu ? 0xFFFFFFFFu : std::uint32_t(value->unsignedValue);
  std::uint32_t code = 0;
  if (FindHbCode(table, old, code)) *value = code;
}

// The reconstruction code of the kind's bits: bit 1 a partial one with the parts' bits, bit 2 a
// complete one (which wins).
std::uint32_t HbReconstructionCode(std::uint32_t kind, std::uint32_t parts, bool unit) {
  std::uint32_t code = 0;
  if (kind & 1) {
    // The part bits move up two places beside the 2: kind 1 with parts 5 gives 2 + 4 + 16 = 22.
    // Without bit 1 in the kind the parts are ignored.
    code = 2;
    if (parts & 1) code |= 4;
    if (parts & 2) code |= 8;
    if (parts & 4) code |= 16;
    if (parts & 8) code |= 32;
    if (unit && (parts & 16)) code |= 64;
  }
  // An assignment and not an or, so kind 3 gives 1 whatever the parts are.
  if (kind & 2) code = 1;
  return code;
}

// The state, floors, units and reconstruction of the building and of its unit. An empty old
// state leaves the state empty (the old value less one would invent a state), and the unit's
// reconstruction code starts at 0 like the building's.
void ConvertHbBuildingState(TKXDataObject& nalez, TKXDataObject& building) {
  for (const auto& [state, target] :
       {std::pair{"OBS Stav stavby", "Technicky stav"}, std::pair{"OBS Stav jednotky", "Technicky stav J"}}) {
    const std::uint8_t old = building.GetByte(state);
    // The code moves down by one, so 1 becomes 0; an old 0 wraps to 255, the value taken as empty
    // above.
    if (old != 0xFF) nalez.SetByte(target, std::uint8_t(old - 1));
  }
  nalez.SetWord("Pocet PP", building.GetWord("OBS Počet PP podlaží"_cp));
  nalez.SetWord("Pocet NP", building.GetWord("OBS Počet NP podlaží"_cp));
  nalez.SetWord("Pocet bytu", std::uint16_t(building.GetDword("Pocet bytovych jednotek")));
  nalez.SetWord("Pocet nebytu", std::uint16_t(building.GetDword("Pocet nebytovych jednotek")));
  nalez.SetDword("Rekonstrukce", HbReconstructionCode(building.GetDword("OBS Druh rekonstrukce"),
                                                      building.GetDword("OBS Rekonstrukce stavby"), false));
  nalez.SetWord("Rok celkove rekonstrukce", building.GetWord("OBS Rekonstrukce stavby rok"));
  nalez.SetWord("Rok dilci rekonstrukce", building.GetWord("OBS Dílčí rekonstrukce rok"_cp));
  nalez.SetDword("Rekonstrukce J", HbReconstructionCode(building.GetDword("OBS Druh rekonstrukce J"),
                                                        building.GetDword("OBS Rekonstrukce jednotky"), true));
  nalez.SetWord("Rok celkove rekonstrukce J", building.GetWord("OBS Rekonstrukce jednotky rok"));
  nalez.SetWord("Rok dilci rekonstrukce J", building.GetWord("OBS Dílčí rekonstrukce jednotky rok"_cp));
}

void ConvertHbFindings(TKXDataObject& nalez, TKXDataObject* rizika, TKXDataObject* building) {
  // The old and the new position share one item, so this may run only once: a second pass would
  // turn 1, already converted to 11, into 34.
  std::uint32_t position = 0;
  if (FindHbCode(kHbTownPositions, nalez.GetDword("Poloha v obci"), position))
    nalez.SetDword("Poloha v obci", position);
  std::uint8_t transport = nalez.GetByte("Druh dopravy");
  const std::uint8_t byCar = nalez.GetByte("OBS Druh dopravy autem");
  if (byCar & 1) transport |= 8;
  if (byCar & 2) transport |= 16;
  nalez.SetByte("Druh dopravy", transport);
  nalez.SetByte("Druh vyuziti", 0);
  nalez.SetByte("Druh vyuziti BS", 0);
  const std::uint8_t surroundings = nalez.GetByte("OBS Okoli nemovitosti");
  // Old 0 to 3 become the single bits 4, 8, 16 and 32; anything higher, 255 included, gives 0.
  nalez.SetByte("Druh polohy", surroundings <= 3 ? std::uint8_t(4 << surroundings) : 0);
  const std::uint8_t rented = nalez.GetByte("OBS Nemovitost pronajata");
  if (rented == 1) nalez.SetByte("Nemovitost pronajata", 2);
  if (rented == 2) nalez.SetByte("Nemovitost pronajata", 1);
  const TKXString& placeRisk = nalez.GetString("OBS RPZ");
  // The old answer is text and only these four exact strings count: "3" stores 8. Other text, or a
  // missing risk record, leaves the risk item alone.
  const std::pair<const char*, std::uint8_t> kRiskAnswers[] = {{"1", 2}, {"2", 4}, {"3", 8}, {"4", 16}};
  for (const auto& [text, answer] : kRiskAnswers)
    if (rizika && placeRisk == text) rizika->SetByte("Rizika misto.#0", answer);
  if (!building) return;
  ConvertHbBuildingState(nalez, *building);
}

// The connections of the land, current or future (" BS").
std::uint32_t HbConnections(TKXDataObject& land, const char* suffix) {
  // The suffix is added to each name before it is read, so one table serves both sets of items:
  // "OBS Vodovod" and "OBS Vodovod BS" both stand for 1024. The bits do not overlap, so "OBS
  // Vodovod" with "OBS Kanalizace vlastní" gives 1024 + 2 = 1026.
  const std::pair<const char*, std::uint32_t> kFlags[] = {{"OBS Elektřina"_cp, 8192},
                                                          {"OBS Vodovod", 1024},
                                                          {"OBS Vodovod vlastní"_cp, 1},
                                                          {"OBS Kanalizace", 2048},
                                                          {"OBS Kanalizace vlastní"_cp, 2},
                                                          {"OBS Plynovod", 4096},
                                                          {"OBS Plynovod vlastní"_cp, 4},
                                                          {"OBS Přístup"_cp, 32},
                                                          {"OBS Kabel", 16}};
  std::uint32_t connections = 0;
  for (const auto& [flag, bit] : kFlags)
    if (land.GetBool((TKXString(flag) + suffix).c_str())) connections |= bit;
  return connections;
}

// Copies an old yield record over the data of the object's method 0. FindOrCreateSectionObject
// runs before the old item is looked up, but the copy needs both the method and the item.
void TakeOverHbYield(TKXReview& document, TKXDataObject& obsolete, const char* item, bool future) {
  TKXObject* object = FindOrCreateSectionObject(document, "SG_VYNOSY", future);
  TKXMethod* method = object ? object->GetMethod(0) : nullptr;
  TKXDataObject* yield = obsolete.GetDataObject(item);
  if (method && yield) method->GetData().Assign(yield);
}

void CloseHbConversion(TKXDataObject& root, TKXReview& document) {
  TKXDataObject* building = document.FindMethodData("SG_OBJEKTY", false);
  if (building) building->SetByte("OrigSource", 0);
  if (TKXDataObject* future = document.FindMethodData("SG_OBJEKTY", true)) future->SetByte("OrigSource", 0);
  TKXDataObject* nalez = root.GetDataObject("Nalez");
  if (nalez) ConvertHbFindings(*nalez, root.GetDataObject("Rizika"), building);
  // Runs ahead of the land lookup, so the old land record is copied into the objects as this sync
  // leaves them; the second sync then works with the copied data.
  SyncLandObjectsWithLv(&document);
  TKXDataObject* obsolete = root.GetDataObject("Obsolete");
  TKXDataObject* land = obsolete ? obsolete->GetDataObject("OBS Oceneni pozemku") : nullptr;
  if (land) {
    if (TKXDataObject* landData = document.FindMethodData("SG_POZEMKY", false)) landData->Assign(land);
    if (nalez) {
      nalez->SetDword("Druh pripojky", HbConnections(*land, ""));
      nalez->SetDword("Druh pripojky BS", HbConnections(*land, " BS"));
    }
  }
  SyncLandObjectsWithLv(&document);
  if (obsolete && obsolete->GetBool("OBS Is Vynosova metoda")) {
    TakeOverHbYield(document, *obsolete, "OBS Vynosova metoda", false);
    TakeOverHbYield(document, *obsolete, "OBS Vynosova metoda BS", true);
  }
}

}  // namespace

void HbGroupReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char*, void* valueSlot,
                       TKXDataObject*, std::int32_t) {
  if (!oldClass) {
    // Without an old class valueSlot points to the document and not to a variant, and data is its
    // root record. This branch must therefore stay ahead of the code mapping, which casts the same
    // pointer differently.
    if (data && valueSlot) CloseHbConversion(*data, *static_cast<TKXReview*>(valueSlot));
    return;
  }
  if (std::strcmp(oldClass, "DC_HB_ODHAD") != 0) return;
  if (std::strcmp(oldLabel, "Typ nemovitosti") == 0) return MapHbValue(valueSlot, kHbPropertyTypes);
  if (std::strcmp(oldLabel, "Typ stavby") == 0) return MapHbValue(valueSlot, kHbBuildingTypes);
  // The converter writes the table row's methodology number for other groups but not for this one,
  // which relies on this mapping: 1032, 1033 and 1027 all become 25. Other labels leave the value
  // alone.
  if (std::strcmp(oldLabel, "Metodika") == 0) return MapHbValue(valueSlot, kHbMethodologies);
}
