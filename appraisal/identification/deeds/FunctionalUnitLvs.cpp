/*
 * Composes the title deeds of a functional unit from the deeds under "Listy vlastnictvi". For each
 * source deed it picks a target deed in the result, sums the owners' share, then copies the
 * buildings, parcels, units and building rights that qualify and places what they refer to. The
 * deed number, area and owners' share are kept as members for the source deed in hand, so owners
 * have to be composed before the items. Most referenced items are filled from their reference,
 * taken over from the result or verified, and then merged into a deed by "Id". Links between items
 * are rewritten last, when every item has its place.
 */
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/FunctionalUnitLinkRewrite.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/verification/CadastreServices.h"

namespace {

using TComposedRecord = std::unique_ptr<TKXDataClassObject>;

AnsiString ComposedText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// The given text, or the fallback when it is empty.
AnsiString TextOr(TKXDataObject& record, const char* item, const AnsiString& fallback) {
  const AnsiString text = ComposedText(record, item);
  return text.empty() ? fallback : text;
}

TComposedRecord DeepCopyOf(TKXDataObject& item) {
  return std::make_unique<TKXDataClassObject>(*dynamic_cast<TKXDataClassObject*>(&item));
}

// A new item of the class with every value the reference holds under the same name and type.
TComposedRecord FilledFrom(TKXDataClass& itemClass, TKXDataObject& reference) {
  auto item = std::make_unique<TKXDataClassObject>(&itemClass);
  item->Assign(&reference);
  return item;
}

TKXDataObject& AppendComposed(TKXDataObject& lv, const char* list, TComposedRecord item) {
  // The list receives the pointer before the smart pointer lets go, so an exception in Insert
  // still leaves the item with an owner. The returned reference points at the object the list now
  // holds.
  lv.GetList(list)->Insert(item.get());
  return *item.release();
}

void SetComposedShare(TKXDataObject& item, std::uint64_t numerator, std::uint64_t denominator) {
  item.SetQword("Podil 1", numerator);
  item.SetQword("Podil 2", denominator);
}

void SetComposedShare(TKXDataObject& item, const TKXFraction& share) {
  SetComposedShare(item, std::uint64_t(share.GetNumerator()), std::uint64_t(share.GetDenominator()));
}

// Serves a single Compose() call: count_ is not set back, and single_ is given away at the end.
class TFunctionalUnitComposer {
 public:
  TFunctionalUnitComposer(TKXDataObject& identification, TKXList& result, const TFunctionalUnitComposition& how)
      : identification_(identification), result_(result), how_(how),
        current_(identification.GetList("Listy vlastnictvi")) {}

  int Compose() {
    // Deletes the deeds that were in the result. The reference list therefore has to be a
    // different list, or its shares and flags would be gone before they are read.
    result_.Clear(true);
    if (how_.mergeIntoOneLv) single_ = std::make_unique<TKXDataClassObject>(&DC_LV);
    for (TKXDataObject* source : titledeed::RecordsOf(current_)) ComposeLv(*source);
    // Until this point the single deed is not part of result_, so searches through result_ do not
    // see its items. The merge functions still find duplicates, because they look in the deed
    // passed to them.
    if (single_) {
      result_.Insert(single_.get());
      single_.release();
    }
    // Has to follow the insertion of the single deed, since only deeds in result_ are searched for
    // the targets of links.
    RewriteFunctionalUnitLinks(result_);
    return count_;
  }

 private:
  void Step() const {
    // Calling an empty std::function would throw, so the callback is tested first.
    if (how_.progressStep) how_.progressStep();
  }
  // An unused item can still be taken, because the reference holds its "Index" or because takeAll
  // is set. Callers therefore test "IsUsed" again before they follow the item's own references.
  bool Taken(TKXDataObject& item, bool held) const { return item.GetBool("IsUsed") || held || how_.takeAll; }
  TKXDataObject* Single() const { return single_.get(); }

  // The deed of the result that takes the source deed's items.
  TKXDataObject& TargetLv(TKXDataObject& source) {
    TKXDataObject* target = single_.get();
    if (!target) {
      // The deed may exist already: an earlier source deed can have had a parcel or building
      // placed on it by number and area. Searching from the end finds the most recently added
      // match first.
      const std::vector<TKXDataObject*> lvs = titledeed::RecordsOf(&result_);
      for (auto lv = lvs.rbegin(); lv != lvs.rend() && !target; ++lv)
        if (ComposedText(**lv, "Nazev") == ComposedText(source, "Nazev") &&
            ComposedText(**lv, "KU TXT") == ComposedText(source, "KU TXT"))
          target = *lv;
    }
    if (!target) {
      auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
      result_.Insert(lv.get());
      target = lv.release();
    }
    // The heading is written on a found deed as well, so one made earlier for a reference gets the
    // source deed's own "Id" and "Idx". With a single deed each source overwrites the one before:
    // after deeds "10" and "25" its "Nazev" is "25".
    CopyLvLocation(*target, source, 1);
    target->SetDword("Id", source.GetDword("Id"));
    target->SetDword("Idx", source.GetDword("Idx"));
    target->SetString("Nazev", source.GetString("Nazev"));
    target->SetString("IdKN", source.GetString("IdKN"));
    return *target;
  }

  // A copy of a taken item: the deed's number, the owners' share and no FC flags, unless the
  // reference holds the item and lends its share and flags.
  TComposedRecord TakenCopy(TKXDataObject& item,
                            TKXDataObject* (*findInReference)(TKXList*, std::uint32_t, AnsiString&)) const {
    TComposedRecord copy = DeepCopyOf(item);
    copy->SetString("LV", lvNumber_);
    SetComposedShare(*copy, ownersShare_);
    copy->SetBool("FCAddItem", false);
    copy->SetBool("FCDelItem", false);
    AnsiString dropped;
    // The reference is searched by "Index", which the copy still has from the current state. On a
    // miss, the owners' share and cleared flags set above stay.
    if (TKXDataObject* lent = how_.reference ? findInReference(how_.reference, copy->GetDword("Index"), dropped) : nullptr) {
      copy->SetQword("Podil 1", lent->GetQword("Podil 1"));
      copy->SetQword("Podil 2", lent->GetQword("Podil 2"));
      copy->SetBool("FCAddItem", lent->GetBool("FCAddItem"));
      copy->SetBool("FCDelItem", lent->GetBool("FCDelItem"));
    }
    return copy;
  }

  bool OnCurrentLvs(TKXDataObject& reference) const {
    AnsiString dropped;
    // Asks the current deeds, not the result. A parcel listed on a current deed is left to
    // ComposeParcel, which decides by that parcel's own marks whether it is taken.
    return FindParcelByIdReporting(current_, ComposedText(reference, "Id"), dropped) != nullptr;
  }

  // A parcel a building stands on that no current deed holds: taken over or verified, unused,
  // whole, placed by its own deed number and area (the source deed's when it names none).
  void PlaceParcelUnderBuilding(TKXDataObject& source, TKXDataObject& reference, const AnsiString& buildingId) {
    TComposedRecord parcel = FilledFrom(DC_LV_POZEMEK, reference);
    // Comes before the setters below because a take-over assigns all values of the parcel found in
    // the result, which would overwrite flags, share and "IdStavba" set earlier.
    TakeOrVerifyParcel(source, result_, *parcel);
    parcel->SetBool("IsUsed", false);
    parcel->SetBool("IsManual", true);
    SetComposedShare(*parcel, 1, 1);
    parcel->SetString("IdStavba", buildingId);
    // When the reference does not know the parcel this stores the empty value, dropping any Index
    // that came with the copied values. The merge then draws a new number if it appends the
    // parcel.
    parcel->SetDword("Index", ParcelIndexById(how_.reference, *parcel));
    // If the deed already has the parcel with 1/1, adding another 1/1 gives 2/1, which the merge
    // cuts back to 1/1, so two buildings on the same parcel do no harm to its share.
    MergeParcelIntoLv(identification_, result_, std::move(parcel), TextOr(reference, "LV", lvNumber_),
                      TextOr(reference, "KU txt", areaText_), Single());
  }

  void ComposeLv(TKXDataObject& source) {
    TKXDataObject& target = TargetLv(source);
    // Number, area and owners' share have to be set before any item is composed: TakenCopy and the
    // placing methods read them from the members.
    lvNumber_ = ComposedText(source, "Nazev");
    areaText_ = ComposedText(source, "KU TXT");
    ComposeOwners(source, target);
    for (TKXDataObject* building : titledeed::RecordsOf(source.GetList("Stavby"))) ComposeBuilding(source, target, *building);
    for (TKXDataObject* parcel : titledeed::RecordsOf(source.GetList("Pozemky"))) ComposeParcel(source, target, *parcel);
    for (TKXDataObject* unit : titledeed::RecordsOf(source.GetList("Jednotky"))) ComposeUnit(source, target, *unit);
    for (TKXDataObject* right : titledeed::RecordsOf(source.GetList("Prava stavby"))) ComposeRight(source, target, *right);
  }

  void ComposeOwners(TKXDataObject& source, TKXDataObject& target) {
    // Only used owners count, even when takeAll copies the others too. Used owners with 1/4 and
    // 1/2 beside an unused one with 1/4 give 3/4; a deed without used owners gives 0/1. A
    // denominator of 0 is read as 1.
    ownersShare_ = TKXFraction(0, 1, true);
    for (TKXDataObject* owner : titledeed::RecordsOf(source.GetList("Vlastnici"))) {
      Step();
      const bool used = owner->GetBool("IsUsed");
      if (!used && !how_.takeAll) continue;
      if (used) {
        const std::uint64_t denominator = owner->GetQword("Podil 2");
        ownersShare_ = ownersShare_ + TKXFraction(std::int64_t(owner->GetQword("Podil 1")),
                                                  denominator ? std::int64_t(denominator) : 1, true);
      }
      if (how_.copyOwners) AppendComposed(target, "Vlastnici", DeepCopyOf(*owner));
    }
  }

  void ComposeBuilding(TKXDataObject& source, TKXDataObject& target, TKXDataObject& building) {
    Step();
    if (!Taken(building, LvListHoldsIndex(how_.reference, building))) return;
    AppendComposed(target, "Stavby", TakenCopy(building, FindBuildingByIndexInList));
    ++count_;
    // A building taken only because it is held or takeAll is set ends here; its parcels are not
    // followed.
    if (!building.GetBool("IsUsed")) return;
    for (TKXDataObject* reference : titledeed::RecordsOf(building.GetList("NaPozemcich"))) {
      Step();
      if (!OnCurrentLvs(*reference)) PlaceParcelUnderBuilding(source, *reference, ComposedText(building, "Id"));
    }
  }

  void ComposeParcel(TKXDataObject& source, TKXDataObject& target, TKXDataObject& parcel) {
    Step();
    if (!Taken(parcel, LvListHoldsIndex(how_.reference, parcel))) return;
    AppendComposed(target, "Pozemky", TakenCopy(parcel, FindParcelByIndexInList));
    ++count_;
    if (!parcel.GetBool("IsUsed")) return;
    const bool partOfParcel = parcel.GetBool("StavbaJeSoucasti");
    for (TKXDataObject* reference : titledeed::RecordsOf(parcel.GetList("StavbySoucasti"))) {
      Step();
      AnsiString dropped;
      // A building that is part of the parcel is placed even if a current deed lists it, because
      // it has to follow the parcel with the owners' share. Any other building is placed only when
      // the current deeds do not have it.
      if (!partOfParcel && FindBuildingByIdDeep(current_, ComposedText(*reference, "Id"), dropped, true)) continue;
      PlaceBuildingOfParcel(source, parcel, *reference, partOfParcel);
    }
  }

  void PlaceBuildingOfParcel(TKXDataObject& source, TKXDataObject& parcel, TKXDataObject& reference, bool partOfParcel) {
    TComposedRecord building = FilledFrom(DC_LV_STAVBA, reference);
    TakeOrVerifyBuilding(result_, *building);
    building->SetBool("IsManual", true);
    // A building that is part of the parcel counts as used and carries the owners' share. One that
    // merely stands there is added unused and whole. "JeSoucastiCode" is 1 for part of a parcel
    // and 0 for neither; ComposeRight writes 2 for part of a building right.
    if (partOfParcel) {
      building->SetBool("IsUsed", true);
      SetComposedShare(*building, ownersShare_);
      building->SetString("LV", lvNumber_);
      building->SetBool("JeSoucasti", true);
      building->SetDword("JeSoucastiCode", 1);
      building->SetString("JeSoucastiAnoNe", "ANO");
    } else {
      building->SetBool("IsUsed", false);
      SetComposedShare(*building, 1, 1);
      building->SetBool("JeSoucasti", false);
      building->SetDword("JeSoucastiCode", 0);
      building->SetString("JeSoucastiAnoNe", "NE");
    }
    building->SetString("IdParcela", parcel.GetString("Id"));
    // Unlike for a parcel under a building, a miss in the reference leaves the Index the building
    // already has. The merge draws a number only if that one is empty.
    if (const std::uint32_t index = BuildingIndexById(how_.reference, *building); index != kEmptyDword)
      building->SetDword("Index", index);
    MergeBuildingIntoLv(identification_, result_, std::move(building), TextOr(reference, "LV", lvNumber_),
                        TextOr(reference, "KU txt", areaText_), Single());
    ++count_;
    // The parcels are read from the reference because the building has been moved into the merge,
    // which destroys it when the deed already had one of the same "Id".
    for (TKXDataObject* under : titledeed::RecordsOf(reference.GetList("NaPozemcich")))
      if (!OnCurrentLvs(*under)) {
        PlaceParcelUnderBuilding(source, *under, ComposedText(reference, "Id"));
        ++count_;
      }
  }

  void ComposeUnit(TKXDataObject& source, TKXDataObject& target, TKXDataObject& unit) {
    Step();
    const bool held = LvListHoldsIndex(how_.reference, unit);
    if (!Taken(unit, held)) return;
    // Appended only once its building is known.
    TComposedRecord pending = TakenCopy(unit, FindUnitByIndexInList);
    std::uint32_t buildingIndex = kEmptyDword;
    // The property is placed first since it yields the building's Index. A unit taken only through
    // takeAll places none and gets the empty value. RewriteFunctionalUnitLinks goes over this link
    // again at the end.
    if (unit.GetBool("IsUsed") || held) buildingIndex = ComposeUnitProperty(source, unit);
    pending->SetDword("StavbaIdx", buildingIndex);
    AppendComposed(target, "Jednotky", std::move(pending));
    ++count_;
  }

  // The unit's land and buildings, placed with the unit's share in them; the Index of its last
  // building.
  std::uint32_t ComposeUnitProperty(TKXDataObject& source, TKXDataObject& unit) {
    // Land and buildings both get the unit's "SPodil" share, not the owners' share. Units that
    // share a parcel add up at the merge: 1/10 from one and 3/10 from another make 4/10.
    const std::uint64_t landNumerator = unit.GetQword("SPodil 1");
    const std::uint64_t landDenominator = unit.GetQword("SPodil 2");
    for (TKXDataObject* reference : titledeed::RecordsOf(unit.GetList("Pozemky"))) {
      Step();
      // Must run before the parcel is filled, so that both the copy and the deed search see the
      // number. It writes into the unit's own reference, so the current state keeps the number as
      // well.
      FillLvNumberFromRelated(*reference, unit);
      TComposedRecord parcel = FilledFrom(DC_LV_POZEMEK, *reference);
      TakeOrVerifyParcel(source, result_, *parcel);
      parcel->SetBool("IsUsed", true);
      parcel->SetBool("IsManual", true);
      SetComposedShare(*parcel, landNumerator, landDenominator);
      MergeParcelIntoLv(identification_, result_, std::move(parcel), ComposedText(*reference, "LV"),
                        ComposedText(*reference, "KU txt"), Single());
      ++count_;
    }
    std::uint32_t buildingIndex = kEmptyDword;
    for (TKXDataObject* reference : titledeed::RecordsOf(unit.GetList("Budovy"))) {
      Step();
      TComposedRecord building = FilledFrom(DC_LV_STAVBA, *reference);
      TakeOrVerifyBuilding(result_, *building);
      building->SetBool("IsUsed", true);
      building->SetBool("IsManual", true);
      SetComposedShare(*building, landNumerator, landDenominator);
      // The merge's return value is needed here: when the deed already has this building, the new
      // one is dropped and the existing one's Index counts. With several buildings the last one
      // wins.
      buildingIndex = MergeBuildingIntoLv(identification_, result_, std::move(building), ComposedText(*reference, "LV"),
                                          ComposedText(*reference, "KU txt"), Single());
      ++count_;
      for (TKXDataObject* under : titledeed::RecordsOf(reference->GetList("NaPozemcich"))) {
        AnsiString dropped;
        // Searches the result this time, because the unit's land was placed just above. A parcel
        // found there is skipped and keeps its share.
        if (FindParcelByIdReporting(&result_, ComposedText(*under, "Id"), dropped)) continue;
        FillLvNumberFromRelated(*under, unit);
        TComposedRecord parcel = FilledFrom(DC_LV_POZEMEK, *under);
        if (CadastreServices().VerifyParcelInCadastreEx(*parcel, source, dropped, false, TParcelChoice::byCodes))
          parcel->SetBool("IsValidated", true);
        parcel->SetBool("IsUsed", false);
        parcel->SetBool("IsManual", true);
        // A share of 0/1 changes nothing if the merge still meets the same parcel, as it can with
        // a single deed that result_ does not contain yet: 3/10 + 0/1 stays 3/10.
        SetComposedShare(*parcel, 0, 1);
        MergeParcelIntoLv(identification_, result_, std::move(parcel), ComposedText(*under, "LV"),
                          ComposedText(*under, "KU txt"), Single());
        ++count_;
      }
    }
    return buildingIndex;
  }

  void ComposeRight(TKXDataObject& source, TKXDataObject& target, TKXDataObject& right) {
    Step();
    const bool held = LvListHoldsIndex(how_.reference, right);
    if (!Taken(right, held)) return;
    AppendComposed(target, "Prava stavby", TakenCopy(right, FindBuildingRightByIndexInList));
    ++count_;
    // Buildings are followed only when they are part of the right. A held right qualifies here
    // even if unused, as a held unit does, whereas buildings and parcels must be used.
    if (!(right.GetBool("IsUsed") || held) || !right.GetBool("StavbaJeSoucasti")) return;
    for (TKXDataObject* reference : titledeed::RecordsOf(right.GetList("StavbySoucasti"))) {
      Step();
      TComposedRecord building = FilledFrom(DC_LV_STAVBA, *reference);
      // The building is appended directly further down, without the merge that would number it, so
      // its Index is drawn here.
      building->SetDword("Index", TakeNextLvItemIndex(identification_));
      TakeOrVerifyBuilding(result_, *building);
      building->SetBool("IsUsed", true);
      building->SetBool("IsManual", true);
      building->SetBool("JeSoucastiPS", true);
      building->SetDword("JeSoucastiCode", 2);
      SetComposedShare(*building, ownersShare_);
      building->SetString("LV", lvNumber_);
      TKXDataObject& placed = AppendComposed(target, "Stavby", std::move(building));
      const AnsiString buildingId = ComposedText(placed, "Id");
      // Reads the parcels from the placed building, as it stands after the take-over or
      // verification, and not from the reference.
      for (TKXDataObject* under : titledeed::RecordsOf(placed.GetList("NaPozemcich")))
        if (!OnCurrentLvs(*under)) {
          PlaceParcelUnderBuilding(source, *under, buildingId);
          ++count_;
        }
    }
  }

  TKXDataObject& identification_;
  TKXList& result_;
  const TFunctionalUnitComposition& how_;
  // Belongs to the identification; the composer only borrows it.
  TKXList* current_;
  // Null unless everything goes into one deed. Owns that deed until Compose() hands it to the
  // result.
  TComposedRecord single_;
  int count_ = 0;
  // Sum of the used owners' shares of the source deed in hand, started again from 0/1 for each
  // deed.
  TKXFraction ownersShare_{0, 1, true};
  AnsiString lvNumber_;
  AnsiString areaText_;
};

}  // namespace

int BuildFunctionalUnitLvs(TKXDataObject& identification, TKXList& result, const TFunctionalUnitComposition& how) {
  // The composer keeps references to all three arguments, which is enough because it lives only
  // for this statement.
  return TFunctionalUnitComposer(identification, result, how).Compose();
}
