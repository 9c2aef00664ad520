/*
 * Finds, verifies and merges the single items from which the deeds are composed. A new building or
 * parcel is first compared by "Id" with what the result holds, taking over those values or being
 * verified, and is then merged into a deed that is found or created. Merging either adds shares to
 * an existing item or appends the new one with an "Index". Lookups against a reference list go by
 * "Index" for items of the current state and by "Id" for items made from references.
 */
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/verification/CadastreServices.h"

namespace {

AnsiString CompositionText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// A share as a fraction; a denominator of 0 counts as 1.
TKXFraction CompositionShare(TKXDataObject& item) {
  const std::uint64_t denominator = item.GetQword("Podil 2");
  return TKXFraction(std::int64_t(item.GetQword("Podil 1")), denominator ? std::int64_t(denominator) : 1, true);
}

// Places the new item into the target deed's list, or adds its share to the item of the same
// "Id" there.
std::uint32_t MergeItemIntoLv(TKXDataObject& identification, TKXList& result, std::unique_ptr<TKXDataClassObject> item,
                              const char* list, const AnsiString& number, const AnsiString& areaText,
                              TKXDataObject* lv) {
  // A given deed wins, and number and area are then ignored. Otherwise the deed is created when
  // missing.
  TKXDataObject* target = lv ? lv : FindOrCreateLvInList(identification, result, number, areaText, true);
  TKXList* items = target ? target->GetList(list) : nullptr;
  // Without such a list the item has no place; it is destroyed with its smart pointer and the
  // caller gets the empty value.
  if (!items) return kEmptyDword;
  const AnsiString id = CompositionText(*item, "Id");
  for (TKXDataObject* match : titledeed::RecordsOf(items)) {
    if (CompositionText(*match, "Id") != id) continue;
    // Only the share passes to the existing item; the other values of the new one are lost with
    // it. 1/4 + 1/2 is stored as 3/4, while 1/2 + 3/4 = 5/4 is cut to 1/1.
    TKXFraction sum = CompositionShare(*match) + CompositionShare(*item);
    // A share above the whole is the whole.
    if (sum > TKXFraction(1, 1, true)) sum = TKXFraction(1, 1, true);
    match->SetQword("Podil 1", std::uint64_t(sum.GetNumerator()));
    match->SetQword("Podil 2", std::uint64_t(sum.GetDenominator()));
    return match->GetDword("Index");
  }
  // A number is drawn only for an item that is really appended, so a merged duplicate uses none
  // up. An Index already set, such as one found in the reference, is kept.
  if (item->GetDword("Index") == kEmptyDword) item->SetDword("Index", TakeNextLvItemIndex(identification));
  // Read before the release below, after which the smart pointer is null.
  const std::uint32_t index = item->GetDword("Index");
  items->Insert(item.get());
  item.release();
  return index;
}

bool ListHoldsIndex(TKXList* items, std::uint32_t index) {
  for (TKXDataObject* item : titledeed::RecordsOf(items))
    if (item->GetDword("Index") == index) return true;
  return false;
}

// The reference's deed number from another reference of the same deed that has one.
bool TakeLvNumberFrom(TKXDataObject& reference, TKXDataObject& other, const AnsiString& lvId) {
  // The walk over the unit's references also meets the reference itself, which has no number to
  // give. One on the same deed but without a number is passed over, so that a later one can still
  // help.
  if (&other == &reference || CompositionText(other, "IdLV") != lvId || other.GetString("LV").IsEmpty()) return false;
  reference.SetString("LV", other.GetString("LV"));
  return true;
}

}  // namespace

bool LvListHoldsIndex(TKXList* lvs, TKXDataObject& item) {
  const std::uint32_t index = item.GetDword("Index");
  // An item not yet numbered is no item of any deed.
  if (!lvs || index == kEmptyDword) return false;
  // All four kinds are searched without asking which kind the item is, because their Indexes come
  // from one counter.
  for (TKXDataObject* lv : titledeed::RecordsOf(lvs))
    for (const char* list : {"Stavby", "Pozemky", "Jednotky", "Prava stavby"})
      if (ListHoldsIndex(lv->GetList(list), index)) return true;
  return false;
}

std::uint32_t ParcelIndexById(TKXList* lvs, TKXDataObject& item) {
  // Searched by "Id", because an item filled from a reference need not carry the Index that the
  // list uses for it.
  TKXDataObject* parcel = lvs ? FindParcelById(lvs, CompositionText(item, "Id")) : nullptr;
  return parcel ? parcel->GetDword("Index") : kEmptyDword;
}

std::uint32_t BuildingIndexById(TKXList* lvs, TKXDataObject& item) {
  TKXDataObject* building = lvs ? FindBuildingById(lvs, CompositionText(item, "Id")) : nullptr;
  return building ? building->GetDword("Index") : kEmptyDword;
}

void TakeOrVerifyBuilding(TKXList& result, TKXDataObject& building) {
  if (TKXDataObject* same = FindBuildingById(&result, CompositionText(building, "Id"))) {
    // Replaces the values of the building and skips the cadastre, so "IsValidated" is then
    // whatever the existing building has. Callers set their own flags and share after this call.
    building.Assign(same);
    return;
  }
  AnsiString dropped;
  if (CadastreServices().VerifyBuildingInCadastre(building, dropped, false)) building.SetBool("IsValidated", true);
}

void TakeOrVerifyParcel(TKXDataObject& sourceLv, TKXList& result, TKXDataObject& parcel) {
  if (TKXDataObject* same = FindParcelById(&result, CompositionText(parcel, "Id"))) {
    parcel.Assign(same);
    return;
  }
  // Receives the text of the verification, which is not passed on; a failed verification merely
  // leaves "IsValidated" as it was.
  AnsiString dropped;
  if (CadastreServices().VerifyParcelInCadastreEx(parcel, sourceLv, dropped, false, TParcelChoice::byDeed))
    parcel.SetBool("IsValidated", true);
}

TKXDataObject* FindOrCreateLvInList(TKXDataObject& identification, TKXList& lvs, const AnsiString& number,
                                    const AnsiString& areaText, bool create) {
  // The first match wins. With deeds "12" in area A and "12" in area B, asking for "12" without an
  // area returns the one in A.
  for (TKXDataObject* lv : titledeed::RecordsOf(&lvs))
    if (CompositionText(*lv, "Nazev") == number && (areaText.empty() || CompositionText(*lv, "KU TXT") == areaText))
      return lv;
  if (!create) return nullptr;
  auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
  lv->SetDword("Id", TakeNextLvId(identification));
  lv->SetString("Nazev", number);
  CopyLvLocation(*lv, identification, 1);
  // The deed asked for lies in the asked area; with the identification's area a later search for
  // the same deed would make it again.
  if (!areaText.empty()) lv->SetString("KU TXT", areaText);
  // The list takes over the deed; the returned pointer is for use only and must not be deleted by
  // the caller.
  lvs.Insert(lv.get());
  return lv.release();
}

std::uint32_t MergeBuildingIntoLv(TKXDataObject& identification, TKXList& result,
                                  std::unique_ptr<TKXDataClassObject> building, const AnsiString& number,
                                  const AnsiString& areaText, TKXDataObject* lv) {
  return MergeItemIntoLv(identification, result, std::move(building), "Stavby", number, areaText, lv);
}

std::uint32_t MergeParcelIntoLv(TKXDataObject& identification, TKXList& result,
                                std::unique_ptr<TKXDataClassObject> parcel, const AnsiString& number,
                                const AnsiString& areaText, TKXDataObject* lv) {
  return MergeItemIntoLv(identification, result, std::move(parcel), "Pozemky", number, areaText, lv);
}

void FillLvNumberFromRelated(TKXDataObject& reference, TKXDataObject& unit) {
  const AnsiString lvId = CompositionText(reference, "IdLV");
  // Nothing to do when the number is known, and nothing to search by when the deed's identifier is
  // empty.
  if (!reference.GetString("LV").IsEmpty() || lvId.empty()) return;
  // The first match ends the search. For a reference with "IdLV" 77, a building on 77 without a
  // number is passed over, and a parcel under it on 77 with "LV" 350 lends 350.
  for (TKXDataObject* building : titledeed::RecordsOf(unit.GetList("Budovy"))) {
    if (TakeLvNumberFrom(reference, *building, lvId)) return;
    for (TKXDataObject* parcel : titledeed::RecordsOf(building->GetList("NaPozemcich")))
      if (TakeLvNumberFrom(reference, *parcel, lvId)) return;
  }
  for (TKXDataObject* parcel : titledeed::RecordsOf(unit.GetList("Pozemky"))) {
    if (TakeLvNumberFrom(reference, *parcel, lvId)) return;
    for (TKXDataObject* building : titledeed::RecordsOf(parcel->GetList("StavbySoucasti")))
      if (TakeLvNumberFrom(reference, *building, lvId)) return;
  }
}
