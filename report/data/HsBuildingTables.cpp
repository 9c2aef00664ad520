/*
 * Fills the report records that show a building's construction, costs, other structures and
 * summary, by copying data out of the appraisal's objects. The builders find an object by its
 * section code and by present or future state, take its first method, and copy that method's data
 * or results into the record. Whether a future column is filled, and from which state, depends on
 * the building type on the title page. A builder that answers false may already have filled part
 * of the record, so its answer must be checked before the record is used.
 */
#include "report/data/HsBuildingTables.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/OtherStructureEntries.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <memory>

namespace {

// A missing list, an index past the end and an empty element all answer null, so callers need a
// single check.
TKXDataObject* HsRecordAt(TKXList* list, std::uint16_t index) {
  TKXBasic* element = list && index < list->GetCount() ? list->GetItem(index) : nullptr;
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// The first method of the first object of the state in the section; the object tells whether
// there is one at all.
struct HsSectionMethod {
  TKXObject* object = nullptr;
  TKXMethod* method = nullptr;
};

HsSectionMethod FirstMethodOfSection(TKXReview& review, const char* sectionCode, bool future) {
  HsSectionMethod found;
  found.object = review.FindObject(sectionCode, future);
  // The object's "Methods" item is tested before the method is asked for. An object without
  // methods thus comes back with a null method, which callers can tell from no object at all.
  if (found.object && found.object->GetData().TestData("Methods") == dtBundle) found.method = found.object->GetMethod(0);
  return found;
}

std::uint32_t HsBuildingType(TKXReview& review) { return review.GetRootData().GetDword("Titulni strana.Typ stavby"); }

// Two numberings are in use: the raw type, compared with 0, 1 and 2 by the construction and cost
// tables, and this class, compared with 1, 2 and 3 by the other builders. They must not be mixed.
std::uint8_t HsBuildingClass(TKXReview& review) { return BuildingStateClass(HsBuildingType(review)); }

void CopyHsRecord(TKXDataObject& record, const char* item, TKXDataObject& source) {
  // A record class without the named item is left alone and the copy is skipped.
  if (TKXDataObject* target = record.GetDataObject(item)) target->Assign(&source);
}

// The result's floor area, when the cost method computed one.
void TakeHsFloorArea(TKXDataObject& results, TKXDataObject& column) {
  // The type test keeps the column's floor area unset, rather than zero, when the results hold no
  // number.
  if (results.TestData("PPC") == dtDouble) column.SetDouble("HS_PPC", results.GetDouble("PPC"));
}

void AppendHsCopy(TKXList& list, TKXDataObject& source) {
  auto* typed = dynamic_cast<TKXDataClassObject*>(&source);
  // The report lists a new copy, so the appraisal's own structure stays in its list and is not
  // shared with the record.
  if (typed) list.Insert(new TKXDataClassObject(typed));
}

// Lists the structures in the record's list and answers the sum of their values. A row nobody
// filled is listed as no structure, neither as a row of zeros.
double ListHsStructures(TKXList* structures, const char* valueItem, TKXList& listed) {
  double sum = 0.0;
  for (TKXDataObject* structure : EnteredOtherStructures(structures)) {
    sum += structure->GetDouble(valueItem);
    AppendHsCopy(listed, *structure);
  }
  return sum;
}

}  // namespace

TKXDataObject* FindKonstrukceItem(TKXList* list, std::uint8_t construction, std::uint8_t index) {
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
    if (TKXDataObject* item = HsRecordAt(list, i);
        item && item->GetByte("Konstrukce") == construction && item->GetByte("Index") == index)
      return item;
  return nullptr;
}

bool FillConstructionTable(TKXReview& review, TKXDataObject& record) {
  const HsSectionMethod present = FirstMethodOfSection(review, "SG_OBJEKTY", false);
  // An object without a method means no table, while no object at all still prints one with all
  // three flags off.
  if (present.object && !present.method) return false;
  if (!present.method) {
    for (const char* flag : {"IsVecnaCurrent", "IsVecnaSimpleFuture", "IsVecnaFullFuture"}) record.SetBool(flag, false);
    return true;
  }
  const HsSectionMethod future = FirstMethodOfSection(review, "SG_OBJEKTY", true);
  const std::uint32_t type = HsBuildingType(review);
  record.SetBool("IsVecnaCurrent", type == 0);
  record.SetBool("IsVecnaSimpleFuture", type == 1);
  record.SetBool("IsVecnaFullFuture", type == 2);
  TKXDataObject& data = present.method->GetData();
  TKXList* rows = record.GetList("Konstrukce");
  TKXDataClass* rowClass = record.GetListClass("Konstrukce");
  TKXList* items = data.GetList("Vybaveni");
  // The future items stay null without a future method, and the search below then finds nothing.
  TKXList* futureItems = future.method ? future.method->GetData().GetList("Vybaveni") : nullptr;
  for (std::uint16_t i = 0; rows && rowClass && items && i < items->GetCount(); ++i) {
    TKXDataObject* item = HsRecordAt(items, i);
    if (!item) continue;
    // The row is owned here until the list takes it over at the end of the pass.
    auto row = std::make_unique<TKXDataClassObject>(rowClass);
    row->Assign(item);
    // Rows are paired by construction and index, not by position, so the two states may list them
    // in different orders. A row without a future twin keeps "PopisF" as the new record had it.
    if (type == 2 && future.method)
      if (TKXDataObject* same = FindKonstrukceItem(futureItems, item->GetByte("Konstrukce"), item->GetByte("Index")))
        row->SetString("PopisF", same->GetString("Popis"));
    rows->Insert(row.release());
  }
  record.SetDouble("Rozestavenost", data.GetDouble("Rozestavenost"));
  return true;
}

bool FillCostTable(TKXReview& review, TKXDataObject& record) {
  const std::uint32_t type = HsBuildingType(review);
  TKXDataObject* present = record.GetDataObject("SS");
  TKXDataObject* future = record.GetDataObject("BS");
  // Without both columns there is nothing to fill, and the answer is still true.
  if (!present || !future) return true;
  const HsSectionMethod building = FirstMethodOfSection(review, "SG_OBJEKTY", false);
  if (!building.method) return false;
  TKXDataObject& results = building.method->GetResultData();
  // The copy comes first, so that the items stored into the column afterwards are not overwritten
  // by it.
  present->Assign(&results);
  TakeHsFloorArea(results, *present);
  // Type 1 shows the present results again as the future column, with readiness raised to 100.
  // Type 2 also passes here, but the block below replaces these results with those of the future
  // object.
  if (type != 0) {
    future->Assign(&results);
    TakeHsFloorArea(results, *future);
    future->SetDouble("HS_Rozestavenost", 100.0);
  }
  if (type == 2) {
    const HsSectionMethod later = FirstMethodOfSection(review, "SG_OBJEKTY", true);
    if (!later.method) return false;
    TKXDataObject& laterResults = later.method->GetResultData();
    future->Assign(&laterResults);
    TakeHsFloorArea(laterResults, *future);
    future->SetDouble("HS_Rozestavenost", 100.0);
  }
  const HsSectionMethod land = FirstMethodOfSection(review, "SG_POZEMKY", false);
  if (!land.method) return false;
  const double area = land.method->GetData().GetDouble("Plocha celkem");
  present->SetDouble("HS_Pozemek", area);
  // Both columns get the present state's land area; no future land object is consulted.
  if (type != 0) future->SetDouble("HS_Pozemek", area);
  return true;
}

void FillOtherStructuresTable(TKXReview& review, TKXDataObject* currentMethodData, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  // The recapitulation's sums are stored first as defaults. They remain when there is no source,
  // no list in the record or no structure to add up.
  record.SetDouble("VHP SS", root.GetDouble("Rekapitulace.Vecna prisl SS"));
  record.SetDouble("VHP BS", root.GetDouble("Rekapitulace.Vecna prisl BS"));
  TKXDataObject* source = currentMethodData ? currentMethodData : FindObjectBySection(review, "SG_POZEMKY");
  if (!source) return;
  TKXList* presentList = record.GetList("OSList SS");
  TKXList* futureList = record.GetList("OSList BS");
  if (!presentList || !futureList) return;
  // The lists are emptied before filling, so a record filled twice does not show each structure
  // twice.
  presentList->Clear(true);
  futureList->Clear(true);
  // The sum goes into the record only when there is a structure to add.
  if (TKXList* structures = source->GetList("Ostatni stavby"); structures && structures->GetCount() > 0)
    record.SetDouble("VHP SS", ListHsStructures(structures, "VH", *presentList));
  const std::uint8_t buildingClass = HsBuildingClass(review);
  // Class 2 lists the present structures again but sums "VHB", while class 3 has a list of its own
  // summed by "VH". In class 2 a structure with "VH" 100 and "VHB" 150 adds 100 to the present sum
  // and 150 to the future one. Other classes leave the future list empty.
  const char* futureStructures = buildingClass == 2 ? "Ostatni stavby" : buildingClass == 3 ? "Ostatni stavby BS" : nullptr;
  const char* futureValue = buildingClass == 2 ? "VHB" : "VH";
  if (futureStructures)
    if (TKXList* structures = source->GetList(futureStructures); structures && structures->GetCount() > 0)
      record.SetDouble("VHP BS", ListHsStructures(structures, futureValue, *futureList));
}

bool FillBuildingReportData(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  const std::uint8_t buildingClass = HsBuildingClass(review);
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (buildingClass == 1) {
    record.SetBool("IsSS", true);
    record.SetBool("IsBS", false);
  }
  TKXObject* building = nullptr;
  ForEachObject(review, false, [&](TKXObject& object) {
    TKXDataObject& data = object.GetData();
    // Only the first object that is both used and active is taken; later matches are passed over
    // because the pointer is already set.
    if (!building && SectionCodeOf(object) == "SG_OBJEKTY" && data.GetBool("Is used") && data.GetBool("Is active"))
      building = &object;
  });
  // Having no such building is not a failure: the land area is still added up below. A building
  // without a method is one.
  if (building) {
    TKXMethod* method = building->GetMethod(0);
    if (!method) return false;
    CopyHsRecord(record, "DS", method->GetData());
    CopyHsRecord(record, "SS", method->GetResultData());
    record.SetDouble("Rozestavenost", method->GetData().GetDouble("Rozestavenost"));
    // In class 2 one method serves both pairs of items, and the flags then show only the future
    // one.
    if (buildingClass == 2) {
      record.SetBool("IsSS", false);
      record.SetBool("IsBS", true);
      CopyHsRecord(record, "DB", method->GetData());
      CopyHsRecord(record, "BS", method->GetResultData());
    }
  }
  if (buildingClass == 3) {
    record.SetBool("IsSS", true);
    record.SetBool("IsBS", true);
    // A missing future object is accepted and leaves "DB" and "BS" unfilled, but one without a
    // method rejects the record.
    if (TKXObject* later = review.FindObject("SG_OBJEKTY", true)) {
      TKXMethod* method = later->GetMethod(0);
      if (!method) return false;
      CopyHsRecord(record, "DB", method->GetData());
      CopyHsRecord(record, "BS", method->GetResultData());
    }
  }
  const bool everyLandObject =
      (codes.propertyGroup == 8 || codes.propertyGroup == 12) && root.GetByte("Titulni strana.Druh casti") != 0;
  double area = 0.0;
  bool withoutMethod = false;
  bool done = false;
  ForEachObject(review, false, [&](TKXObject& object) {
    // A return leaves only the callback, not the walk over the objects, so the flag turns the
    // remaining calls into no-ops.
    if (done || SectionCodeOf(object) != "SG_POZEMKY") return;
    TKXMethod* method = object.GetMethod(0);
    if (!method) {
      withoutMethod = true;
      done = true;
      return;
    }
    area += method->GetData().GetDouble("Plocha celkem");
    // With land objects of 500 and 300 the area is 800 when every one counts; otherwise the walk
    // is finished after the first and gives 500.
    done = !everyLandObject;
  });
  if (withoutMethod) return false;
  record.SetDouble("Pozemek", area);
  return true;
}
