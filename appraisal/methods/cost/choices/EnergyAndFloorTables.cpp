/*
 * Provides the choice lists for the energy tables and the list of floors a flat can be on.
 * EnergyChoiceItems maps a table kind to a fixed array, and FlatFloorChoiceItems composes its long
 * list once, on first use, and then returns the same array. Both hand out pointers that the caller
 * does not own, to rows closed by kSelItemEndRow.
 */
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <deque>
#include <string>
#include <vector>

namespace {

using EnergyTableKind = BuildingPriceCatalogue::EnergyTable;

// The same ids and texts as kSupplementaryHeatingItems in CostFrameLists.cpp; a change to one does
// not reach the other. The share list below has its twin there as well.
const SelItem kSupplementaryHeating[] = {
    PlainSelItem(0, "Žádný"_cp), PlainSelItem(1, "Krb"), PlainSelItem(2, "Elektrické podlahové topení"_cp),
    kSelItemEndRow};
const SelItem kSupplementaryShare[] = {
    PlainSelItem(0, "Nízká (do 10%)"_cp), PlainSelItem(1, "Střední (od 10 do 25%)"_cp),
    PlainSelItem(2, "Vysoká (od 25 do 50%)"_cp), kSelItemEndRow};
const SelItem kLighting[] = {
    PlainSelItem(0, "Bez podrobností"_cp), PlainSelItem(1, "Klasické žárovky"_cp), PlainSelItem(2, "Zářivky"_cp),
    PlainSelItem(3, "Běžná LED svítidla"_cp), PlainSelItem(4, "Úsporná LED svítidla"_cp), kSelItemEndRow};
// Shared by the wall, roof and floor tables, so a change here shows in all three.
const SelItem kInsulation[] = {
    PlainSelItem(0, "Původní konstrukce"_cp), PlainSelItem(1, "Zateplení do r. 2013"_cp),
    PlainSelItem(2, "Zateplení od r. 2014"_cp), kSelItemEndRow};
const SelItem kWindows[] = {
    PlainSelItem(0, "Původní výplně otvorů"_cp), PlainSelItem(1, "Okna s izolačním dvojsklem"_cp),
    PlainSelItem(2, "Okna s izolačním trojsklem"_cp), kSelItemEndRow};
const SelItem kHotWater[] = {
    PlainSelItem(0, "Zdroj tepla pro vytápění"_cp), PlainSelItem(1, "Elektrický ohřívač (bojler)"_cp),
    PlainSelItem(2, "Plynový ohřívač"_cp), PlainSelItem(3, "Elektrické tepelné čerpadlo vzduch / voda"_cp),
    PlainSelItem(4, "Elektrické tepelné čerpadlo země / voda"_cp), kSelItemEndRow};
const SelItem kSolar[] = {
    PlainSelItem(0, "Ne"), PlainSelItem(1, "Ano, solární termický ohřev"_cp),
    PlainSelItem(2, "Ano, přímé využití produkce fotovoltaiky"_cp), kSelItemEndRow};
const SelItem kSolarAge[] = {
    PlainSelItem(0, "Instalace do r. 2017"), PlainSelItem(1, "Instalace v období 2018 - 2021"_cp),
    PlainSelItem(2, "Instalace od r. 2022"), kSelItemEndRow};
const SelItem kHeatRecovery[] = {
    PlainSelItem(0, "Všechny obytné prostory"_cp), PlainSelItem(1, "Část obytných prostorů"_cp), kSelItemEndRow};
const SelItem kPhotovoltaics[] = {
    PlainSelItem(0, "Pouze ohřev teplé vody"_cp), PlainSelItem(1, "Spotřebiče + akumulace přebytků do teplé vody"_cp),
    PlainSelItem(2, "Pouze spotřebiče ( systém bez baterie)"_cp),
    PlainSelItem(3, "Pouze spotřebiče ( systém s baterii)"_cp), kSelItemEndRow};
// The ids skip 2, so an item's position must not be taken for its id.
const SelItem kVentilation[] = {
    PlainSelItem(0, "Nucené větrání s rekuperací"_cp), PlainSelItem(1, "Nucené odtahové větrání (trvalé)"_cp),
    PlainSelItem(3, "Přirozené větrání"_cp), kSelItemEndRow};

// Basement codes are 100 plus the depth, which keeps them clear of the floors above ground, whose
// codes end at 99.
constexpr std::uint32_t kFloorLastBasement = 105;
constexpr std::uint32_t kFloorFirstBasement = 101;
constexpr std::uint32_t kFloorLastUngrouped = 9;
constexpr std::uint32_t kFloorLastDecade = 90;

std::vector<SelItem> BuildFlatFloors() {
  // Keeps the composed texts alive for the items that point to them. A deque leaves its elements
  // in place as it grows, so earlier c_str() pointers stay valid; a vector might move them.
  static std::deque<std::string> texts;
  std::vector<SelItem> items;
  // Stores the text first and takes the pointer from the stored copy, since the parameter ends
  // with the call.
  auto add = [&items](std::uint32_t id, std::string text) {
    texts.push_back(std::move(text));
    items.push_back(PlainSelItem(id, texts.back().c_str()));
  };
  // Runs downward so that the list starts with the deepest basement: 105 gives "5. PP" and 101
  // gives "1. PP".
  for (std::uint32_t code = kFloorLastBasement; code >= kFloorFirstBasement; --code)
    add(code, std::to_string(code - 100) + ". PP");
  for (std::uint32_t floor = 1; floor <= kFloorLastUngrouped; ++floor) add(floor, std::to_string(floor) + ". NP");
  // Floors from 10 up are grouped by tens. The pass for 10 opens "10 až 19 patro", adds "10. NP"
  // to "19. NP" and closes the group; the last pass ends at 99.
  for (std::uint32_t decade = 10; decade <= kFloorLastDecade; decade += 10) {
    add(kSelItemGroupStart, std::to_string(decade) + " až "_cp + std::to_string(decade + 9) + " patro");
    for (std::uint32_t floor = decade; floor <= decade + 9; ++floor) add(floor, std::to_string(floor) + ". NP");
    // A literal lives as long as the program, so this row needs no stored text.
    items.push_back(PlainSelItem(kSelItemGroupEnd, ""));
  }
  items.push_back(kSelItemEndRow);
  return items;
}

}  // namespace

// The switch has no default, which lets compilers warn when a new table kind is left out.
const SelItem* EnergyChoiceItems(BuildingPriceCatalogue::EnergyTable table) {
  switch (table) {
    case EnergyTableKind::AdditionalHeating:
      return kSupplementaryHeating;
    case EnergyTableKind::AdditionalHeatingUse:
      return kSupplementaryShare;
    case EnergyTableKind::Lighting:
      return kLighting;
    case EnergyTableKind::WallInsulation:
    case EnergyTableKind::RoofInsulation:
    case EnergyTableKind::FloorInsulation:
      return kInsulation;
    case EnergyTableKind::WindowReplacement:
      return kWindows;
    case EnergyTableKind::HotWaterSource:
      return kHotWater;
    case EnergyTableKind::Solar:
      return kSolar;
    case EnergyTableKind::SolarAge:
      return kSolarAge;
    case EnergyTableKind::HeatRecoveryUse:
      return kHeatRecovery;
    case EnergyTableKind::PhotovoltaicsUse:
      return kPhotovoltaics;
    case EnergyTableKind::Ventilation:
      return kVentilation;
  }
  // Reached for a value without a case, so a caller passing one must be ready for null.
  return nullptr;
}

const SelItem* FlatFloorChoiceItems() {
  // Built a single time; another run of BuildFlatFloors would add a second set of texts to its
  // static store. The vector is const, so the returned pointer stays good.
  static const std::vector<SelItem> floors = BuildFlatFloors();
  return floors.data();
}
