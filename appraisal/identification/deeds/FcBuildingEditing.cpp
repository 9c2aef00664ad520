/*
 * Keeps a future-state building and the parcels and building rights around it linked by number: a
 * parcel or right stands under a building when its "StavbaIdx" holds the building's "Index", and
 * "StavbaJeSoucasti" marks the one that carries it. Adding a parcel sets that link, copying the
 * parcel from the current deeds when the future ones lack it; the answer tells the caller which
 * copies to hand to DropFcBuildingParcelCopies on Cancel. The close check walks the same links, so
 * parcels have to be attached before it runs. Outside mode 0, a building that passes gets its
 * number and parcel texts written last.
 */
#include "appraisal/identification/deeds/FcBuildingEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/FutureStateItems.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

TKXList* FcBuildingFuture(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi BS"); }

// Calls visit with every future parcel under the building that is not removed.
template <class Visit>
void ForEachFcBuildingParcel(TKXDataObject& identification, std::uint32_t building, Visit visit) {
  // Parcels are searched across the deeds of the future state, since the parcels under one
  // building may lie on different deeds.
  for (TKXDataObject* lv : titledeed::RecordsOf(FcBuildingFuture(identification)))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (!parcel->GetBool("FCDelItem") && parcel->GetDword("StavbaIdx") == building) visit(*parcel);
}

// Kinds 0 and 1 are the ones FcBuildingOkTexts prints with "č.p. " or "č.e. "; for other kinds the
// parts' names are not joined.
bool FcBuildingNumbered(std::uint32_t kind) { return kind == 0 || kind == 1; }

std::string FcBuildingText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Fills "CPAll" from the building's own "CP" unless a numbered building has at least two parts.
// Parts named 12 and 14 give "12,14"; a single part, or a kind such as 2, leaves the plain "CP".
void FcBuildingAllNumbers(TKXDataObject& building) {
  const std::vector<TKXDataObject*> parts = titledeed::RecordsOf(building.GetList("CastiBudovy"));
  if (!FcBuildingNumbered(building.GetDword("TypStavbyCode")) || parts.size() < 2) {
    building.SetString("CPAll", building.GetString("CP"));
    return;
  }
  std::string all;
  for (TKXDataObject* part : parts) all += (all.empty() ? "" : ",") + FcBuildingText(*part, "Název"_cp);
  building.SetString("CPAll", all.c_str());
}

// A reference to the parcel as the building's "NaPozemcich" keeps it: a copy of what names it,
// owned by the list, so that it never outlives the parcel it names.
std::unique_ptr<TKXDataClassObject> FcParcelReference(TKXDataObject& parcel, TKXDataObject* lv) {
  // Only identifying items are copied, so later changes to the parcel do not reach the reference.
  // Its "Index" must stay the parcel's own, because DeleteFcBuildingParcel finds the row by it.
  auto reference = std::make_unique<TKXDataClassObject>(&DC_LV_POZEMEK_TYPE);
  reference->SetDword("Index", parcel.GetDword("Index"));
  reference->SetDword("CislovaniCode", parcel.GetDword("CislovaniCode"));
  for (const char* item : {"Id", "PCKmen", "PCPoddeleni", "PCDil", "ParcelniCislo"})
    reference->SetString(item, parcel.GetString(item));
  if (lv) reference->SetString("LV", lv->GetString("Nazev"));
  return reference;
}

}  // namespace

// The number is taken from "CPAll" as it stands on entry, not from "CP". A kind outside 0 to 3
// gets an empty "CPTxt", which also clears a text left from an earlier kind.
void FcBuildingOkTexts(TKXDataObject& identification, TKXDataObject& building) {
  const std::string all = FcBuildingText(building, "CPAll");
  std::string text;
  switch (building.GetDword("TypStavbyCode")) {
    case 0:
      text = "č.p. "_cp + all;
      break;
    case 1:
      text = "č.e. "_cp + all;
      break;
    case 2:
      text = "bez čp/če"_cp;
      break;
    case 3:
      text = "rozest. st.";
      break;
    default:
      break;
  }
  building.SetString("CPTxt", text.c_str());
  bool used = false;
  // Outside mode 0 a passing FcBuildingCloseCheck writes this item again, then from the building's
  // "IdParcela" instead of its "Index".
  building.SetString("NaPozemkuPC",
                     ParcelsUnderBuildingText(&identification, building.GetDword("Index"), used).c_str());
  building.SetString("JeSoucastiAnoNe", building.GetBool("JeSoucasti") ? "ANO" : "NE");
}

std::uint32_t BuildingHasParcel(TKXList* lvs, std::uint32_t index) {
  for (TKXDataObject* lv : titledeed::RecordsOf(lvs))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (parcel->GetDword("StavbaIdx") == index) return index;
  // Doubles as the "not found" answer, so callers compare with kEmptyDword and not with zero.
  return kEmptyDword;
}

AnsiString FcBuildingCloseCheck(TKXDataObject& identification, TKXDataObject& building, std::uint8_t mode) {
  const AnsiString share = FcShareCheck(building);
  // In mode 0 the share is the whole check: the function ends here even when it passes, and
  // "CPAll" and "NaPozemkuPC" stay as they were.
  if (!share.empty() || mode == 0) return share;
  if (building.GetDword("ZpusobVyuzitiCode") == kEmptyDword) return "Musí být zadána položka Způsob využití."_cp;
  const std::uint32_t index = building.GetDword("Index");
  // BuildingHasParcel does not look at "FCDelItem", so a removed parcel that still carries the
  // building's number satisfies this test.
  if (BuildingHasParcel(FcBuildingFuture(identification), index) == kEmptyDword)
    return "Musí být zadán pozemek na kterém se nachází stavba."_cp;
  AnsiString message;
  // "IdxParcela" has to lead to a parcel of the future deeds; finding it among the current ones is
  // not enough. Mode 2 skips the question, mode 3 does not.
  if (mode != 2 && building.GetBool("JeSoucasti") &&
      !FindParcelByIndexInList(FcBuildingFuture(identification), building.GetDword("IdxParcela"), message))
    return "Stavba, která je součástí pozemku musí mít zadaný pozemek jehož je součástí."_cp;
  // Reached only after the checks above have passed, so a refused building keeps its earlier
  // texts.
  FcBuildingAllNumbers(building);
  building.SetString("NaPozemkuPC", ParcelsOfBuildingIdText(&identification, building.GetString("IdParcela").c_str()).c_str());
  return {};
}

// Each row pairs the parcel's "Index" with its label; that number is what "IdxParcela" and
// FcBuildingPartParcelChosen work with.
ChoiceTable FcBuildingPartParcelChoices(TKXDataObject& identification, TKXDataObject& building) {
  std::vector<ChoiceRow> rows;
  TKXList* future = FcBuildingFuture(identification);
  ForEachFcBuildingParcel(identification, building.GetDword("Index"), [&](TKXDataObject& parcel) {
    rows.push_back({parcel.GetDword("Index"), ParcelLabelFc(future, parcel, true, true)});
  });
  return ChoiceTable(std::move(rows));
}

void FcBuildingPartOfParcelChanged(TKXDataObject& identification, TKXDataObject& building, bool checked) {
  const std::uint32_t chosen = building.GetDword("IdxParcela");
  ForEachFcBuildingParcel(identification, building.GetDword("Index"), [&](TKXDataObject& parcel) {
    // Every parcel under the building is written, not just the chosen one, so an earlier mark is
    // cleared. With parcels 4 and 7 and 7 chosen, 4 gets false and 7 true; unchecked, both get
    // false.
    parcel.SetBool("StavbaJeSoucasti", checked && parcel.GetDword("Index") == chosen);
  });
}

// Takes the choice from its argument and neither reads nor writes "IdxParcela"; the marks come out
// as in FcBuildingPartOfParcelChanged with the box checked.
void FcBuildingPartParcelChosen(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel) {
  ForEachFcBuildingParcel(identification, building.GetDword("Index"), [&](TKXDataObject& under) {
    under.SetBool("StavbaJeSoucasti", under.GetDword("Index") == parcel);
  });
}

ChoiceTable FcBuildingRightChoices(TKXDataObject& identification) {
  std::vector<ChoiceRow> rows;
  for (TKXDataObject* lv : titledeed::RecordsOf(FcBuildingFuture(identification)))
    for (TKXDataObject* right : titledeed::RecordsOf(lv->GetList("Prava stavby")))
      if (!right->GetBool("FCDelItem")) rows.push_back({right->GetDword("Index"), BuildingRightLabel(*right)});
  return ChoiceTable(std::move(rows));
}

void FcBuildingRightChosen(TKXDataObject& identification, TKXDataObject& building, std::uint32_t right) {
  for (TKXDataObject* lv : titledeed::RecordsOf(FcBuildingFuture(identification)))
    for (TKXDataObject* candidate : titledeed::RecordsOf(lv->GetList("Prava stavby")))
      if (!candidate->GetBool("FCDelItem") && candidate->GetDword("Index") == right) {
        candidate->SetBool("StavbaJeSoucasti", true);
        // The link is kept on the right, which points to the building; the building itself is not
        // changed.
        candidate->SetDword("StavbaIdx", building.GetDword("Index"));
      }
}

bool AddFcBuildingParcel(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel) {
  const std::uint32_t index = building.GetDword("Index");
  AnsiString message;
  bool copied = false;
  // The future state is tried first, so a parcel already there is linked in place and not copied a
  // second time.
  if (TKXDataObject* future = FindParcelByIndexInList(FcBuildingFuture(identification), parcel, message)) {
    future->SetDword("StavbaIdx", index);
    if (TKXList* references = building.GetList("NaPozemcich")) {
      std::unique_ptr<TKXDataClassObject> reference =
          FcParcelReference(*future, FindLvOfItemInList(FcBuildingFuture(identification), parcel));
      references->Insert(reference.get());
      // Ownership passes to the list at Insert; releasing only afterwards keeps the reference from
      // leaking if Insert throws.
      reference.release();
    }
  } else if (auto* current = dynamic_cast<TKXDataClassObject*>(
                 FindParcelByIndexInList(identification.GetList("Listy vlastnictvi"), parcel, message))) {
    // Copying needs the concrete class, hence the cast above, which also yields null when the
    // current deeds do not hold the parcel. The current record itself is left untouched.
    auto copy = std::make_unique<TKXDataClassObject>(*current);
    // DropFcBuildingParcelCopies recognises the dialog's copies partly by this false mark; a copy
    // marked as used would survive Cancel.
    copy->SetBool("IsUsed", false);
    copy->SetDword("StavbaIdx", index);
    copied = AddItemToFutureState(identification, std::move(copy)) != nullptr;
  }
  // Runs on each path, whether the parcel was linked, copied or not found.
  LinkParcelToBuilding(identification, index, parcel);
  return copied;
}

void DeleteFcBuildingParcel(TKXDataObject& identification, TKXDataObject& building, std::uint32_t parcel) {
  // Done before the lookup, so it also happens when the future state holds no such parcel and the
  // function returns early.
  UnlinkParcel(identification, parcel);
  AnsiString message;
  TKXDataObject* future = FindParcelByIndexInList(FcBuildingFuture(identification), parcel, message);
  if (!future) return;
  future->SetDword("StavbaIdx", kEmptyDword);
  TKXList* references = building.GetList("NaPozemcich");
  // RecordsOf hands over a separate vector of pointers, so rows can be removed from the list
  // during the loop. There is no early exit: repeated references to the parcel go too.
  for (TKXDataObject* reference : titledeed::RecordsOf(references))
    if (reference->GetDword("Index") == parcel) references->Remove(reference);
}

void DropFcBuildingParcelCopies(TKXDataObject& identification, TKXDataObject& building,
                                const std::vector<std::uint32_t>& copies) {
  const std::uint32_t index = building.GetDword("Index");
  for (TKXDataObject* lv : titledeed::RecordsOf(FcBuildingFuture(identification))) {
    TKXList* parcels = lv->GetList("Pozemky");
    for (TKXDataObject* parcel : titledeed::RecordsOf(parcels)) {
      // Being on the caller's list is not enough. A parcel since moved to another building, marked
      // as used or added by hand stays, even if its number is among the copies.
      const bool copy = std::find(copies.begin(), copies.end(), parcel->GetDword("Index")) != copies.end();
      if (copy && parcel->GetDword("StavbaIdx") == index && !parcel->GetBool("IsUsed") &&
          !parcel->GetBool("FCAddItem"))
        parcels->Remove(parcel);
    }
  }
}
