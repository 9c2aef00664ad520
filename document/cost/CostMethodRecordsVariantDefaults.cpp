/*
 * Sets up a new cost variant and its results record. InitCostVariant writes the starting codes,
 * creates the sub-records, picks the first pricing source that is available and puts a placeholder
 * into the equipment list. InitCostVariantResults empties the computed values, so that nothing
 * looks calculated before a computation has run.
 */
#include "document/cost/CostMethodRecordsDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "document/cost/CostCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <memory>

namespace {

// "Zpusob": how the unit price is found.
constexpr std::uint8_t kPricingRts = 0;
// The numbers are stored in the record, so existing codes must keep their values.
constexpr std::uint8_t kPricingUrs = 1;
constexpr std::uint8_t kPricingOwnDatabase = 2;
// The element code that stands for "no construction chosen yet".
constexpr std::uint8_t kConstructionNotSet = 255;

// Tries RTS first, then URS. The own database is the fallback and is not tested for availability.
std::uint8_t FirstAvailablePricing() {
  if (IsRtsPricingAvailable()) return kPricingRts;
  return IsUrsPricingAvailable() ? kPricingUrs : kPricingOwnDatabase;
}

// Without the RTS catalogue the catalogue position and price column stay empty.
void StartAtRtsPosition(TKXDataObject* object) {
  const std::optional<RtsStartingPosition> start = QueryRtsStartingPosition();
  if (!start) return;
  object->SetDword("rtsJKSOidx", start->position);
  object->SetByte("KMCHidx", start->priceColumn);
}

// The equipment list starts with one element that tells the user to choose the construction.
void AppendUnsetConstruction(TKXDataObject* object) {
  TKXList* equipment = object->GetList("Vybaveni");
  TKXDataClass* elementClass = object->GetListClass("Vybaveni");
  // Without the list or its element class there is nothing to build, and the variant starts with
  // no placeholder.
  if (!equipment || !elementClass) return;
  // The smart pointer keeps the element until Insert has returned, so it is freed if something
  // throws on the way. The release afterwards hands it to the list; without it the element would
  // be deleted while still listed.
  auto element = std::make_unique<TKXDataClassObject>(elementClass);
  element->SetByte("Konstrukce", kConstructionNotSet);
  element->SetByte("Index", 0);
  // The single placeholder carries the full 100 percent.
  element->SetDouble("ZP", 100.0);
  element->SetString("Název konstrukce"_cp, "Konstrukce nenastaveny");
  equipment->Insert(element.get());
  element.release();
}

}  // namespace

namespace costmethod {

void InitCostVariant(TKXDataObject* object) {
  // Code 2 is the volume in ChooseQuantity and belongs together with the unit text "m3" set below;
  // change both or neither.
  object->SetByte("Jednotka typ", 2);
  object->SetDword("Pocet bytovych jednotek RD", 1);
  object->SetDword("Rekonstrukce J", 0);
  // WriteEnergyData returns without doing anything when "DataENA" is missing, so the records are
  // created up front.
  for (const char* record : {"Opotrebeni", "PENB", "TechnickyStav", "DataENA"})
    object->CreateDataObject(record, TKXDataObject::kNoIndex);
  // "Prehled jednotek" starts empty: the frame factory binds it.
  object->SetByte("Zpusob", FirstAvailablePricing());
  object->SetByte("DBidx", 0);
  StartAtRtsPosition(object);
  object->SetDword("ursJKSOidx", 0);
  object->SetDword("Typ", 10);
  object->SetByte("Typ stavby", 255);
  object->SetByte("Typ podily", 0);
  object->SetDword("Typ_vypoctuBD", 0);
  object->SetDword("Druh stavby", 0);
  object->SetByte("SelTyp txt", 0);
  object->SetString("Jednotka", "m3");
  // A percentage that PriceQuantity applies when its settings ask for the deduction: 20 leaves 80
  // percent of the unit price.
  object->SetDouble("Srazka ztracene naklady", 20.0);
  for (const char* code : {"Konstrukce", "Strecha", "Podkrovi", "IngTyp", "IngObjekt", "IngKonstrukce"})
    object->SetByte(code, 0);
  for (const char* manual : {"IsRozestavenostManualne", "IsBouraniManual", "IsCelkoveNakladyManual"})
    object->SetBool(manual, false);
  AppendUnsetConstruction(object);
  object->SetDword("Doplnkovy zdroj vytapeni", 0);
}

void InitCostVariantResults(TKXDataObject* object) {
  // NaN marks a result as not computed, which 0 could not do because it is a possible result.
  for (const char* result : {"PP", "ZP", "OBP", "RCS", "RCB", "JCena", "JCS", "Rozestavenost", "Opotrebeni", "VHS",
                             "VHB", "RCO", "VHO", "PP obytna", "PP nebytova", "Pozemek", "Celkove_naklady", "Bourani"})
    object->SetDouble(result, KX_NaN);
  object->SetQword("SPodil 1", 1);
  object->SetQword("SPodil 2", 1);
  // The same pair of values WriteBuildingGarage writes for a building without a garage.
  object->SetDword("Garaz", kEmptyDword);
  object->SetDword("GarazNula", 0);
}

}  // namespace costmethod
