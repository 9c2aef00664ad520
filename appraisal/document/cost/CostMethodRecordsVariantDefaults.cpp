#include "appraisal/document/cost/CostMethodRecordsDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <memory>

namespace {

// "Zpusob": how the unit price is found.
constexpr std::uint8_t kPricingRts = 0;
constexpr std::uint8_t kPricingUrs = 1;
constexpr std::uint8_t kPricingOwnDatabase = 2;
// The element code that stands for "no construction chosen yet".
constexpr std::uint8_t kConstructionNotSet = 255;

std::uint8_t FirstAvailablePricing() {
  if (IsRtsPricingAvailable()) return kPricingRts;
  return IsUrsPricingAvailable() ? kPricingUrs : kPricingOwnDatabase;
}

// Without the RTS catalogue the catalogue position and price column stay empty.
void StartAtRtsPosition(TKXDataObject* object) {
  const std::optional<RtsStartingPosition> start = QueryRtsStartingPosition();
  if (!start) return;
  ItemKey<"rtsJKSOidx">().SetDword(*object, start->position);
  ItemKey<"KMCHidx">().SetByte(*object, start->priceColumn);
}

// The equipment list starts with one element that tells the user to choose the construction.
void AppendUnsetConstruction(TKXDataObject* object) {
  TKXList* equipment = object->GetList("Vybaveni");
  TKXDataClass* elementClass = object->GetListClass("Vybaveni");
  if (!equipment || !elementClass) return;
  auto element = std::make_unique<TKXDataClassObject>(elementClass);
  ItemKey<"Konstrukce">().SetByte(*element, kConstructionNotSet);
  ItemKey<"Index">().SetByte(*element, 0);
  ItemKey<"ZP">().SetDouble(*element, 100.0);
  element->SetString("Název konstrukce"_cp, "Konstrukce nenastaveny");
  equipment->Insert(element.get());
  element.release();
}

}  // namespace

namespace costmethod {

// Every building of an appraisal being read starts here before its stored values replace these,
// so the items are found by their keys rather than by their names in each record.
void InitCostVariant(TKXDataObject* object) {
  TKXDataObject& variant = *object;
  ItemKey<"Jednotka typ">().SetByte(variant, 2);
  ItemKey<"Pocet bytovych jednotek RD">().SetDword(variant, 1);
  ItemKey<"Rekonstrukce J">().SetDword(variant, 0);
  for (const char* record : {"Opotrebeni", "PENB", "TechnickyStav", "DataENA"})
    object->CreateDataObject(record, TKXDataObject::kNoIndex);
  // "Prehled jednotek" starts empty: the frame factory binds it.
  ItemKey<"Zpusob">().SetByte(variant, FirstAvailablePricing());
  ItemKey<"DBidx">().SetByte(variant, 0);
  StartAtRtsPosition(object);
  ItemKey<"ursJKSOidx">().SetDword(variant, 0);
  ItemKey<"Typ">().SetDword(variant, 10);
  ItemKey<"Typ stavby">().SetByte(variant, 255);
  ItemKey<"Typ podily">().SetByte(variant, 0);
  ItemKey<"Typ_vypoctuBD">().SetDword(variant, 0);
  ItemKey<"Druh stavby">().SetDword(variant, 0);
  ItemKey<"SelTyp txt">().SetByte(variant, 0);
  ItemKey<"Jednotka">().SetString(variant, "m3");
  ItemKey<"Srazka ztracene naklady">().SetDouble(variant, 20.0);
  for (TKXItemKey* code : {&ItemKey<"Konstrukce">(), &ItemKey<"Strecha">(), &ItemKey<"Podkrovi">(),
                           &ItemKey<"IngTyp">(), &ItemKey<"IngObjekt">(), &ItemKey<"IngKonstrukce">()})
    code->SetByte(variant, 0);
  for (TKXItemKey* manual : {&ItemKey<"IsRozestavenostManualne">(), &ItemKey<"IsBouraniManual">(),
                             &ItemKey<"IsCelkoveNakladyManual">()})
    manual->SetBool(variant, false);
  AppendUnsetConstruction(object);
  ItemKey<"Doplnkovy zdroj vytapeni">().SetDword(variant, 0);
}

void InitCostVariantResults(TKXDataObject* object) {
  for (const char* result : {"PP", "ZP", "OBP", "RCS", "RCB", "JCena", "JCS", "Rozestavenost", "Opotrebeni", "VHS",
                             "VHB", "RCO", "VHO", "PP obytna", "PP nebytova", "Pozemek", "Celkove_naklady", "Bourani"})
    object->SetDouble(result, KX_NaN);
  object->SetQword("SPodil 1", 1);
  object->SetQword("SPodil 2", 1);
  object->SetDword("Garaz", kEmptyDword);
  object->SetDword("GarazNula", 0);
}

}  // namespace costmethod
