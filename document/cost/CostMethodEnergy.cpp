/*
 * Turns the energy codes of a building's "DataENA" record into display texts and decides whether
 * energy is reported at all. WriteEnergyData is the entry point and leaves at once unless the
 * methodology group is 1 or 101. It clears "IsENA" first, completes two values for property group
 * 12, and then lets ReportsEnergy decide whether the flag is raised and the texts are written. The
 * texts come from the current price catalogue, looked up by the codes stored beside them in the
 * same record.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "document/cost/BuildingPriceCatalogue.h"
#include "document/cost/CostMethodComputationParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

using costcomputation::Run;
using Table = BuildingPriceCatalogue::EnergyTable;

// The kSelItemEnd row closes the table, so further states belong before it.
const SelItem technicalStateChoices[] = {
    {0, "novostavba (do 5 let stáří)"_cp, nullptr, kSelItemNoImage},
    {1, "výborně udržovaná"_cp, nullptr, kSelItemNoImage},
    {2, "dobře udržovaná"_cp, nullptr, kSelItemNoImage},
    {3, "neudržovaná k částečné rekonstrukci"_cp, nullptr, kSelItemNoImage},
    {4, "k celkové rekonstrukci"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// The energy classes A to G of an energy certificate.
constexpr std::uint32_t kFirstEnergyClass = 1;
constexpr std::uint32_t kLastEnergyClass = 7;

// A code without a row in the table writes nothing, so the item keeps the text it had before.
void WriteText(TKXDataObject* energy, const char* item, std::uint32_t code, const SelItem* table) {
  if (const SelItem* row = FindSelItem(code, table)) energy->SetString(item, row->text);
}

void WriteTableText(TKXDataObject* energy, const char* textItem, const char* codeItem, Table table) {
  WriteText(energy, textItem, energy->GetDword(codeItem), CurrentBuildingPriceCatalogue().EnergyItems(table));
}

// The energy delivered in a year follows from the reference area and the specific use.
void CompleteDeliveredEnergy(TKXDataObject* data) {
  // The class acts as a gate here and does not enter the product.
  const std::uint32_t energyClass = data->GetDword("PENB.Energeticky prukaz");
  const double area = data->GetDouble("PENB.Energeticky vztazna plocha");
  const double use = data->GetDouble("PENB.Merna spotreba energie");
  // With a class outside 1 to 7, or an empty area or use, the stored total stays as it is.
  if (energyClass < kFirstEnergyClass || energyClass > kLastEnergyClass || std::isnan(area) || std::isnan(use)) return;
  // The factor 0.001 scales the product down: an area of 150 and a use of 120 give 18.
  data->SetDouble("PENB.Celkova dodana energie", double((long double)area * use * 0.001L));
}

// Property groups 1, 2, 3 and 7 and type 81 report without further conditions. Types 83 and 85
// report just when this record is the lead unit of its building, and the rest do not report.
bool ReportsEnergy(const Run& run) {
  const std::uint32_t group = run.codes.propertyGroup;
  const std::int16_t type = run.codes.propertyType;
  if (group == 1 || group == 2 || group == 3 || group == 7 || type == 81) return true;
  if (type != 83 && type != 85) return false;
  // State class 3 reads "IsFuture" from the record; the other state classes pass true.
  const bool future = run.codes.stateClass == 3 ? ItemKey<"IsFuture">().GetBool(*run.data) : true;
  return IsLeadUnitOfBuilding(*run.context.root, run.data, future);
}

void WriteEnergyTexts(TKXDataObject* energy, std::uint32_t propertyGroup) {
  WriteTableText(energy, "Doplnkovy zdroj vytapeni txt", "Doplnkovy zdroj vytapeni", Table::AdditionalHeating);
  // WriteText would leave an old text in place, so code 0 has to clear the use text explicitly.
  // Otherwise the use of a heating source that has since been deselected would stay visible.
  if (ItemKey<"Doplnkovy zdroj vytapeni">().GetDword(*energy) == 0)
    ItemKey<"Vyuziti doplnkoveho zdroje txt">().SetString(*energy, TKXString());
  else
    WriteTableText(energy, "Vyuziti doplnkoveho zdroje txt", "Vyuziti doplnkoveho zdroje", Table::AdditionalHeatingUse);
  WriteTableText(energy, "Typ svitidel txt", "Typ svitidel", Table::Lighting);
  WriteTableText(energy, "Zatepleni sten txt", "Zatepleni sten", Table::WallInsulation);
  WriteTableText(energy, "Zatepleni strech txt", "Zatepleni strech", Table::RoofInsulation);
  WriteTableText(energy, "Zatepleni podlahy txt", "Zatepleni podlahy", Table::FloorInsulation);
  WriteTableText(energy, "Vymena otvoru txt", "Vymena otvoru", Table::WindowReplacement);
  WriteTableText(energy, "Zdroj ohrevu TV txt", "Zdroj ohrevu TV", Table::HotWaterSource);
  WriteTableText(energy, "Solar pro TV txt", "Solar pro TV", Table::Solar);
  // The flag is derived from the code on every run: code 1 sets it, any other code clears it.
  ItemKey<"IsTermickySystem">().SetBool(*energy, ItemKey<"Solar pro TV">().GetDword(*energy) == 1);
  WriteTableText(energy, "Stari solaru txt", "Stari solaru", Table::SolarAge);
  // As with the additional heating, no heat recovery means that an earlier use text must be
  // emptied.
  if (ItemKey<"Rekuperace">().GetDword(*energy) == 0)
    ItemKey<"Pouziti rekuperace txt">().SetString(*energy, TKXString());
  else
    WriteTableText(energy, "Pouziti rekuperace txt", "Pouziti rekuperace", Table::HeatRecoveryUse);
  WriteTableText(energy, "Vyuziti fotovoltaiky txt", "Vyuziti fotovoltaiky", Table::PhotovoltaicsUse);
  // For other property groups the ventilation text is left untouched.
  if (propertyGroup == 2 || propertyGroup == 3 || propertyGroup == 7)
    WriteTableText(energy, "Zpusob vetrani txt", "Zpusob vetrani nemovitosti", Table::Ventilation);
}

}  // namespace

namespace costcomputation {

void WriteEnergyData(Run& run) {
  const std::uint32_t group = run.codes.methodologyGroup;
  if (group != 1 && group != 101) return;
  TKXDataObject* data = run.data;
  TKXDataObject* energy = data->GetDataObject("DataENA");
  if (!energy || energy->IsDataEmptyObject()) return;
  // Cleared before the tests below, so that a return from ReportsEnergy's refusal leaves no flag
  // from an earlier run.
  ItemKey<"IsENA">().SetBool(*energy, false);
  // Group 12 is not among the groups ReportsEnergy accepts by itself, so these two values are
  // completed before that test and do not depend on it.
  if (run.codes.propertyGroup == 12) {
    WriteText(energy, "Technicky stav txt", data->GetByte("TechnickyStav.Technicky stav"), technicalStateChoices);
    CompleteDeliveredEnergy(data);
  }
  if (!ReportsEnergy(run)) return;
  ItemKey<"IsENA">().SetBool(*energy, true);
  WriteEnergyTexts(energy, run.codes.propertyGroup);
}

}  // namespace costcomputation
