/*
 * Fills the energy record "DataENA" for the bank's report, mainly by turning stored codes into
 * texts from choice tables. WriteEnergyData works only for methodology groups that have the energy
 * tab and only on an energy record with data. It clears "IsENA" first and sets it again once
 * ReportsEnergy accepts the property, after which WriteEnergyTexts writes the texts. Property
 * group 12 gets its technical state and yearly energy before that decision and independently of
 * it.
 */
#include "core/classes/KXBasic.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/cost/CostMethodComputationParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

using costcomputation::Run;
using Table = BuildingPriceCatalogue::EnergyTable;

// The last row ends the table, so new rows go before it. The texts are code page 1250 literals.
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

// A code without a row in the table leaves the text item as it was.
void WriteText(TKXDataObject* energy, TKXItemKey& item, std::uint32_t code, const SelItem* table) {
  if (const SelItem* row = FindSelItem(code, table)) item.SetString(*energy, row->text);
}

void WriteTableText(TKXDataObject* energy, TKXItemKey& textItem, TKXItemKey& codeItem, Table table) {
  WriteText(energy, textItem, codeItem.GetDword(*energy), CurrentBuildingPriceCatalogue().EnergyItems(table));
}

// The energy delivered in a year follows from the reference area and the specific use.
void CompleteDeliveredEnergy(TKXDataObject* data) {
  const std::uint32_t energyClass = data->GetDword("PENB.Energeticky prukaz");
  const double area = data->GetDouble("PENB.Energeticky vztazna plocha");
  const double use = data->GetDouble("PENB.Merna spotreba energie");
  // A class outside 1 to 7, or an area or use that was not filled in, leaves the stored energy
  // untouched.
  if (energyClass < kFirstEnergyClass || energyClass > kLastEnergyClass || std::isnan(area) || std::isnan(use)) return;
  // An area of 150 and a specific use of 100 give 15.
  data->SetDouble("PENB.Celkova dodana energie", double((long double)area * use * 0.001L));
}

// Some property groups and type 81 report for themselves. Types 83 and 85 report only through the
// lead unit, so that a building with several units is not reported once for each of them.
// Everything else reports nothing.
bool ReportsEnergy(const Run& run) {
  const std::uint32_t group = run.codes.propertyGroup;
  const std::int16_t type = run.codes.propertyType;
  if (group == 1 || group == 2 || group == 3 || group == 7 || type == 81) return true;
  if (type != 83 && type != 85) return false;
  // The flag picks the list of title deeds that is searched for the lead unit. Only state class 3
  // asks the record; in the other states the future list is used.
  const bool future = run.codes.stateClass == 3 ? ItemKey<"IsFuture">().GetBool(*run.data) : true;
  return IsLeadUnitOfBuilding(*run.context.root, run.data, future);
}

void WriteEnergyTexts(TKXDataObject* energy, std::uint32_t propertyGroup) {
  WriteTableText(energy, ItemKey<"Doplnkovy zdroj vytapeni txt">(), ItemKey<"Doplnkovy zdroj vytapeni">(),
                 Table::AdditionalHeating);
  // Without an additional source its use has to be emptied explicitly, or the text of an earlier
  // run would stay in the record.
  if (ItemKey<"Doplnkovy zdroj vytapeni">().GetDword(*energy) == 0)
    ItemKey<"Vyuziti doplnkoveho zdroje txt">().SetString(*energy, "");
  else
    WriteTableText(energy, ItemKey<"Vyuziti doplnkoveho zdroje txt">(), ItemKey<"Vyuziti doplnkoveho zdroje">(),
                   Table::AdditionalHeatingUse);
  WriteTableText(energy, ItemKey<"Typ svitidel txt">(), ItemKey<"Typ svitidel">(), Table::Lighting);
  WriteTableText(energy, ItemKey<"Zatepleni sten txt">(), ItemKey<"Zatepleni sten">(), Table::WallInsulation);
  WriteTableText(energy, ItemKey<"Zatepleni strech txt">(), ItemKey<"Zatepleni strech">(), Table::RoofInsulation);
  WriteTableText(energy, ItemKey<"Zatepleni podlahy txt">(), ItemKey<"Zatepleni podlahy">(), Table::FloorInsulation);
  WriteTableText(energy, ItemKey<"Vymena otvoru txt">(), ItemKey<"Vymena otvoru">(), Table::WindowReplacement);
  WriteTableText(energy, ItemKey<"Zdroj ohrevu TV txt">(), ItemKey<"Zdroj ohrevu TV">(), Table::HotWaterSource);
  WriteTableText(energy, ItemKey<"Solar pro TV txt">(), ItemKey<"Solar pro TV">(), Table::Solar);
  // Written on each pass, so a code changed from 1 to something else takes the flag back.
  ItemKey<"IsTermickySystem">().SetBool(*energy, ItemKey<"Solar pro TV">().GetDword(*energy) == 1);
  WriteTableText(energy, ItemKey<"Stari solaru txt">(), ItemKey<"Stari solaru">(), Table::SolarAge);
  // The same rule as for additional heating: code 0 empties the dependent text instead of looking
  // it up.
  if (ItemKey<"Rekuperace">().GetDword(*energy) == 0)
    ItemKey<"Pouziti rekuperace txt">().SetString(*energy, "");
  else
    WriteTableText(energy, ItemKey<"Pouziti rekuperace txt">(), ItemKey<"Pouziti rekuperace">(),
                   Table::HeatRecoveryUse);
  WriteTableText(energy, ItemKey<"Vyuziti fotovoltaiky txt">(), ItemKey<"Vyuziti fotovoltaiky">(),
                 Table::PhotovoltaicsUse);
  // For the other property groups the ventilation text keeps whatever the record holds.
  if (propertyGroup == 2 || propertyGroup == 3 || propertyGroup == 7)
    WriteTableText(energy, ItemKey<"Zpusob vetrani txt">(), ItemKey<"Zpusob vetrani nemovitosti">(),
                   Table::Ventilation);
}

}  // namespace

namespace costcomputation {

void WriteEnergyData(Run& run) {
  if (!GroupHasTrait(TBankTrait::CostEnergyTab, run.codes.methodologyGroup)) return;
  TKXDataObject* data = run.data;
  TKXDataObject* energy = ItemKey<"DataENA">().GetDataObject(*data);
  // Without energy data nothing is written, not even the "IsENA" flag.
  if (!energy || energy->IsDataEmptyObject()) return;
  ItemKey<"IsENA">().SetBool(*energy, false);
  // Has to stand before the ReportsEnergy test, which does not accept group 12 by its group and
  // would mostly end the function first.
  if (run.codes.propertyGroup == 12) {
    WriteText(energy, ItemKey<"Technicky stav txt">(), data->GetByte("TechnickyStav.Technicky stav"),
              technicalStateChoices);
    CompleteDeliveredEnergy(data);
  }
  if (!ReportsEnergy(run)) return;
  ItemKey<"IsENA">().SetBool(*energy, true);
  WriteEnergyTexts(energy, run.codes.propertyGroup);
}

}  // namespace costcomputation
