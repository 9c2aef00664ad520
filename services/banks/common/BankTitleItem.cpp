/*
 * Turns the valued buildings into the items and totals of a bank's title page. FillBankTitleItems
 * walks the current state's objects, has a maker build an item for a building and hands it to the
 * record's "Items" list; the maker is BuildBankTitleItem or the filler a bank passes in.
 * BuildBankTitleItem copies the method's data and results into nested records of the item, then
 * adds texts and, depending on the state class, the future state. FillBankBuildingTotals reads
 * those nested records back, so it has to run after the items are filled.
 */
#include "services/banks/common/BankTitleItem.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

// The first method of a building object; null for another section or an object without one.
TKXMethod* FirstBuildingMethod(TKXObject& object) {
  if (SectionCodeOf(object) != "SG_OBJEKTY" || object.GetData().TestData("Methods") != dtBundle) return nullptr;
  return object.MethodCount() > 0 ? object.GetMethod(0) : nullptr;
}

// Pairs a current building with its future one by the deed index both carry, not by their order in
// the two states.
TKXMethod* FutureBuildingOnSameDeedItem(TKXReview& review, std::uint32_t buildingIndex) {
  TKXMethod* found = nullptr;
  ForEachObject(review, true, [&](TKXObject& object) {
    // The walk cannot be stopped from inside, so this check keeps the first match from being
    // replaced by a later one.
    if (found) return;
    TKXMethod* method = FirstBuildingMethod(object);
    if (method && method->GetData().GetDword("IdxStavbaLV") == buildingIndex) found = method;
  });
  return found;
}

void AssignBankItemRecord(TKXDataObject& item, const char* name, TKXDataObject& source) {
  // The nested record is overwritten in place; an item that has none of that name is left as it
  // is.
  if (TKXDataObject* target = item.GetDataObject(name)) target->Assign(&source);
}

// "Dispozice", "Orientace", "Vytapeni" and "Konstrukce" of one state (suffix "" or " BS").
void FillBankItemStateTexts(TKXDataObject& item, TKXMethod& method, const char* suffix) {
  TKXDataObject& data = method.GetData();
  TKXDataObject& results = method.GetResultData();
  const AnsiString state = suffix;
  // The suffix goes before " txt", so " BS" gives "Dispozice BS txt" and "" gives "Dispozice txt".
  // It must bring its own leading space.
  item.SetString(("Dispozice" + state + " txt").c_str(), results.GetString("Typ txt"));
  item.SetString(("Orientace" + state + " txt").c_str(), results.GetString("Orientace txt"));
  item.SetString(("Vytapeni" + state + " txt").c_str(), BankHeatingText(data.GetDword("Vytapeni")));
  item.SetString(("Konstrukce" + state + " txt").c_str(),
                 BankConstructionText(data.GetDword("Konstrukcni charakteristika")));
}

void FillBankItemFuture(TKXDataObject& item, TKXMethod& method) {
  item.SetBool("IsBS", true);
  AssignBankItemRecord(item, "DB", method.GetData());
  AssignBankItemRecord(item, "BS", method.GetResultData());
  FillBankItemStateTexts(item, method, " BS");
}

void FillTitleItemUnitShare(TKXReview& review, TKXDataObject& item) {
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  AnsiString message;
  // The index is read from the item's "DS" record, so that record must be filled first. Without
  // deeds or a matching unit the item's label and shares stay untouched.
  TKXDataObject* unit = deeds ? FindUnitByIndex(deeds, item.GetDword("DS.IdxStavbaLV"), message) : nullptr;
  if (!unit) return;
  item.SetString("CpCj", UnitLabel(deeds, *unit, false, false));
  item.SetQword("SPodil 1", unit->GetQword("SPodil 1"));
  item.SetQword("SPodil 2", unit->GetQword("SPodil 2"));
}

void AddBuildingFigureUnlessEmpty(std::uint32_t& sum, std::uint16_t value) {
  // The empty marker of a 16-bit item is an ordinary number to the addition and would inflate the
  // sum, so it is tested before the value is widened.
  if (!is_NaN(value)) sum += value;
}

void AddBuildingFigureUnlessEmpty(double& sum, double value) {
  // A single NaN would turn the whole sum into NaN.
  if (!is_NaN(value)) sum += value;
}

// The walk of the buildings the items are made of, each item made by the maker.
template <typename MakeItem>
void FillBankTitleItemsBy(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record, MakeItem make) {
  TKXList* items = record.GetList("Items");
  if (!items) return;
  bool ended = false;
  ForEachObject(review, false, [&](TKXObject& object) {
    TKXMethod* method = ended ? nullptr : FirstBuildingMethod(object);
    if (!method) return;
    // Outside the group 8 one item is enough. With three buildings the first is inserted, the
    // second sets the flag and the third is skipped; in the group 8 all three are inserted. The
    // list's own count decides, so items already there before the walk count too.
    if (items->GetCount() > 0 && codes.propertyGroup != 8) {
      ended = true;
      return;
    }
    // The maker must return an item, as it is used without a check. The caption is set afterwards
    // and replaces one the maker wrote.
    std::unique_ptr<TKXDataClassObject> item = make(*method);
    item->SetString("Zahlavi", PropertyTypeCaption(codes.propertyType));
    // The list takes over the item from here.
    items->Insert(item.release());
  });
}

}  // namespace

AnsiString BankHeatingText(std::uint32_t heating) {
  // The table's rows inside a group are worded by the group: "ústřední / etážové - plyn".
  const char* group = nullptr;
  // The table has no length; it ends at the row with the end id. A heating that no row carries
  // gives the empty text.
  for (const SelItem* row = HeatingItems(HeatingList::E); row->id != kSelItemEnd; ++row) {
    // Group rows are only markers: the start row sets the heading for the rows after it, and the
    // end row clears it so that later rows stand alone.
    if (row->id == kSelItemGroupStart) group = row->text;
    else if (row->id == kSelItemGroupEnd) group = nullptr;
    else if (row->id == heating) return group ? AnsiString(group) + " - " + row->text : AnsiString(row->text);
  }
  return {};
}

AnsiString BankConstructionText(std::uint32_t construction) {
  const SelItem* row = FindSelItem(construction, CharacteristicItems());
  return row && row->text ? AnsiString(row->text) : AnsiString();
}

void FillBankBuildingTexts(TKXDataObject& data, TKXDataObject& results, const char* suffix, TKXDataObject& record) {
  const AnsiString state = suffix;
  // An empty construction or heating text is not written, so what the record already holds stays.
  // The counts and result texts below are written in any case.
  if (const AnsiString text = BankConstructionText(data.GetDword("Konstrukcni charakteristika")); !text.empty())
    record.SetString(("Konstrukce" + state + " txt").c_str(), text);
  if (const AnsiString text = BankHeatingText(data.GetDword("Vytapeni")); !text.empty())
    record.SetString(("Vytapeni" + state + " txt").c_str(), text);
  record.SetDword(("Pocet bytu" + state).c_str(), data.GetDword("Pocet bytovych jednotek"));
  record.SetDword(("Pocet nebytu" + state).c_str(), data.GetDword("Pocet nebytovych jednotek"));
  record.SetWord(("Pocet stani" + state).c_str(), data.GetWord("Pocet stani"));
  record.SetString(("Typy bytu" + state + " txt").c_str(), results.GetString("Typ domku"));
  record.SetString(("Dispozice" + state + " txt").c_str(), results.GetString("Typ txt"));
  record.SetString(("Orientace" + state + " txt").c_str(), results.GetString("Orientace txt"));
}

std::unique_ptr<TKXDataClassObject> BuildBankTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass,
                                                       TKXDataClass& itemClass) {
  TKXDataObject& data = method.GetData();
  TKXDataObject& results = method.GetResultData();
  const std::uint32_t buildingIndex = data.GetDword("IdxStavbaLV");
  auto item = std::make_unique<TKXDataClassObject>(&itemClass);
  // The class decides which states the item shows: 1 sets only "IsSS", 2 only "IsBS", 3 sets
  // "IsSS" and adds "IsBS" when a future building is found. Another class leaves both flags as the
  // item class made them.
  if (stateClass == 1) {
    item->SetBool("IsSS", true);
    item->SetBool("IsBS", false);
  }
  AssignBankItemRecord(*item, "DS", data);
  AssignBankItemRecord(*item, "SS", results);
  item->SetDouble("Rozestavenost", data.GetDouble("Rozestavenost"));
  // The land is the current state's and does not depend on the building, so each item gets the
  // same area, or 0 without a land valuation.
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  item->SetDouble("Pozemek", land ? land->GetDouble("Plocha celkem") : 0.0);
  item->SetString("Podlazi jednotky", results.GetString("Podlazi txt"));
  FillBankItemStateTexts(*item, method, "");
  // Here one method serves both sides: the data already copied to "DS" and "SS" goes to "DB" and
  // "BS" as well.
  if (stateClass == 2) {
    item->SetBool("IsSS", false);
    FillBankItemFuture(*item, method);
  }
  if (stateClass != 3) return item;
  item->SetBool("IsSS", true);
  // A building without a future counterpart keeps its current side alone.
  if (TKXMethod* future = FutureBuildingOnSameDeedItem(review, buildingIndex)) FillBankItemFuture(*item, *future);
  return item;
}

std::unique_ptr<TKXDataClassObject> BuildTitleBuildingItem(TKXReview& review, TKXMethod& method,
                                                           std::uint8_t stateClass, TKXDataClass& itemClass) {
  // The item must be built first, because the unit is looked up through the data copied into it.
  std::unique_ptr<TKXDataClassObject> item = BuildBankTitleItem(review, method, stateClass, itemClass);
  FillTitleItemUnitShare(review, *item);
  return item;
}

void FillBankBuildingTotals(TKXDataObject& record) {
  std::uint32_t garages = 0;
  double areas = 0.0;
  double countedAreas = 0.0;
  TKXList* items = record.GetList("Items");
  // Without a list the loop is skipped and the three totals are written as 0. Empty figures are
  // passed over: garages of 1, empty and 2 give 3.
  for (std::uint16_t i = 0; items && i < items->GetCount(); ++i) {
    auto* item = dynamic_cast<TKXDataObject*>(items->GetItem(i));
    if (!item) continue;
    AddBuildingFigureUnlessEmpty(garages, item->GetWord("SS.Pocet garazi"));
    AddBuildingFigureUnlessEmpty(areas, item->GetDouble("SS.PP"));
    AddBuildingFigureUnlessEmpty(countedAreas, item->GetDouble("DS.Zapocitatelna plocha"));
  }
  record.SetDword("PG", garages);
  record.SetDouble("PPC", areas);
  record.SetDouble("ZPC", countedAreas);
}

void FillBankTitleItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataClass* itemClass = record.GetListClass("Items");
  // Without a class for its list the record cannot take items, so nothing is built.
  if (!itemClass) return;
  FillBankTitleItemsBy(review, codes, record, [&](TKXMethod& method) {
    return BuildBankTitleItem(review, method, codes.stateClass, *itemClass);
  });
}

void FillBankTitleItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record,
                        TBankTitleItemFiller fill) {
  // The filler creates the item itself, so this form does not need the list's class. It is called
  // for the same buildings, under the same one-item limit, as the form above.
  FillBankTitleItemsBy(review, codes, record,
                       [&](TKXMethod& method) { return fill(review, method, codes.stateClass); });
}
