/*
 * Turns the deeds and items of an identification into selection-box tables and parcel captions.
 * The table functions walk deeds in order, collect a ChoiceRow for each accepted record and pass
 * the rows to Finish, which closes the list and hands them to ChoiceTable. Filter and label travel
 * as callables through UsableItems or UsedItems into ItemsOfDeedsInUse, while the functional-unit
 * lists walk the deed list they are given. The two view fillers build no table: they clear the
 * caller's vector and append captions to it.
 */
#include "appraisal/identification/texts/ChoiceLists.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <utility>

namespace {

using itemsearch::AllLvs;
using itemsearch::FirstInList;
using itemsearch::ForEachItem;
using itemsearch::IsUsable;
using itemsearch::LvRange;
using itemsearch::LvsInUse;
using itemsearch::RecordAt;
using titledeed::IsInFunctionalUnit;

constexpr std::uint32_t kNoChoice = 0xFFFFFFFF;

// The pointer of extraText decides, not its length. Two rows with a null extraText stay two; two
// rows with a text become three, the last carrying 0xFFFFFFFF; no rows and a null extraText give
// the single row "Není".
ChoiceTable Finish(std::vector<ChoiceRow> rows, const char* extraText) {
  if (rows.empty() || extraText) rows.push_back(ChoiceRow{kNoChoice, extraText ? extraText : "Není"_cp});
  return ChoiceTable(std::move(rows));
}

// The box hands back the item's "Index", never its position in the list, so rows may be filtered
// or reordered without changing what a stored choice means.
ChoiceRow RowOf(TKXDataObject& item, AnsiString text) { return ChoiceRow{item.GetDword("Index"), std::move(text)}; }

// Deeds of several cadastral areas are told apart by the area.
bool LabelsWithKu(TKXDataObject* identification) { return identification && identification->GetByte("LV mode") == 2; }

template <class Takes, class Label>
ChoiceTable ItemsOfDeedsInUse(TKXDataObject* identification, const char* listName, const char* extraText, Takes takes,
                              Label label) {
  std::vector<ChoiceRow> rows;
  ForEachItem(LvsInUse(identification), listName, [&](TKXDataObject&, TKXDataObject& item) {
    // The filter runs before the label, so label texts are built for accepted items only.
    if (takes(item)) rows.push_back(RowOf(item, label(item)));
  });
  return Finish(std::move(rows), extraText);
}

template <class Label>
ChoiceTable UsableItems(TKXDataObject* identification, const char* listName, const char* extraText, Label label) {
  return ItemsOfDeedsInUse(identification, listName, extraText, [](TKXDataObject& item) { return IsUsable(item); },
                           label);
}

// Asks for "IsUsed" alone where UsableItems asks for IsUsable. Merging the two would drop
// unverified items from the appraised lists.
template <class Label>
ChoiceTable UsedItems(TKXDataObject* identification, const char* listName, const char* extraText, Label label) {
  return ItemsOfDeedsInUse(
      identification, listName, extraText, [](TKXDataObject& item) { return item.GetBool("IsUsed"); }, label);
}

// Shared by the usable and the appraised building lists, so a building reads the same in both.
AnsiString BuildingChoiceText(TKXDataObject* identification, TKXDataObject& building) {
  return BuildingLabel(identification, building, true, true, LabelsWithKu(identification));
}

AnsiString UnitChoiceText(TKXDataObject* identification, TKXDataObject& unit) {
  return UnitLabel(identification, unit, true, LabelsWithKu(identification));
}

AnsiString FcBuildingText(TKXDataObject* identification, TKXList* lvs, TKXDataObject& building) {
  const TKXString& helper = building.GetString("PomocnaIdent");
  // Both conditions are needed: a hand-added building without a helper text still gets the full
  // label, and so does one that has a helper text but was not added by hand.
  if (building.GetBool("FCAddItem") && !helper.IsEmpty()) return helper.c_str();
  return BuildingLabelFc(identification, lvs, building, true, true, true, true);
}

// A parcel with a building as its part stands for that building.
void AddPartRow(TKXDataObject& parcel, std::vector<ChoiceRow>& rows) {
  TKXList* parts = parcel.GetList("StavbySoucasti");
  // The count is tested before record 0 is read. A missing list, an empty one and a null first
  // record all lead to the parcel's own row below.
  TKXDataObject* building = parts && parts->GetCount() > 0 ? RecordAt(parts, 0) : nullptr;
  if (!building) {
    rows.push_back(RowOf(parcel, AnsiString()));
    return;
  }
  rows.push_back(RowOf(*building, BuildingNumberText(*building) + " na parcele č. "_cp +
                                      parcel.GetString("ParcelniCislo").c_str()));
}

// Uses the search as a plain loop: the callback answers false for every record, so no record
// counts as found and the walk goes on to the end.
template <class Visit>
void ForEachRecord(TKXList* list, Visit visit) {
  FirstInList(list, [&](TKXDataObject& record) {
    visit(record);
    return false;
  });
}

// The label is asked for without deed and cadastral area because the deed number is appended here.
// With the prefix "p.č. ", the label "120/3" and the number "45" the caption is "p.č. 120/3, LV
// 45".
void AddParcelItem(ParcelViewItems& view, TKXDataObject* identification, TKXDataObject& parcel,
                   const char* prefix, const AnsiString& lvNumber) {
  view.push_back(ParcelViewItem{parcel.GetDword("Index"),
                                prefix + ParcelLabel(identification, parcel, false, false) + ", LV " + lvNumber});
}

// The parcels under the building on every deed of one state; with skipListed a parcel already
// listed is left out.
void AddParcelsUnderBuilding(TKXDataObject* identification, const char* state, std::uint32_t buildingIndex,
                             bool skipListed, ParcelViewItems& view) {
  // Dereferences identification unchecked; FillFcBuildingParcelsView has already returned for a
  // null one, and a new caller must do the same.
  const LvRange deeds = AllLvs(identification->GetList(state));
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    const AnsiString lvNumber = ParcelLvNumber(identification, *deed);
    ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject& parcel) {
      if (parcel.GetDword("StavbaIdx") != buildingIndex) return;
      // Looks through the whole view, including rows added earlier in this same call, so with
      // skipListed a parcel repeated within one state is also listed once. Without it repeats
      // stay.
      if (skipListed && FindListItemByData(view, parcel.GetDword("Index"))) return;
      AddParcelItem(view, identification, parcel, "p.č. "_cp, lvNumber);
    });
  }
}

}  // namespace

ChoiceTable LvChoiceList(TKXDataObject* identification, const char* extraText) {
  std::vector<ChoiceRow> rows;
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    // The value is the deed's "Id", unlike the item lists, which return "Index"; the two must not
    // be looked up in the same way.
    rows.push_back(ChoiceRow{deed->GetDword("Id"), AnsiString("LV ") + deed->GetString("Nazev").c_str() +
                                                       ", k.ú. "_cp + deed->GetString("KU TXT").c_str()});
  }
  return Finish(std::move(rows), extraText);
}

ChoiceTable BuildingChoiceList(TKXDataObject* identification, const char* extraText) {
  return UsableItems(identification, "Stavby", extraText,
                     [&](TKXDataObject& building) { return BuildingChoiceText(identification, building); });
}

ChoiceTable ParcelChoiceList(TKXDataObject* identification, const char* extraText) {
  // The mode belongs to the identification, so it is read once and not for each parcel.
  const bool withKu = LabelsWithKu(identification);
  return UsableItems(identification, "Pozemky", extraText, [&](TKXDataObject& parcel) {
    return ParcelLabel(identification, parcel, true, withKu);
  });
}

ChoiceTable UnitChoiceList(TKXDataObject* identification, const char* extraText) {
  return UsableItems(identification, "Jednotky", extraText,
                     [&](TKXDataObject& unit) { return UnitChoiceText(identification, unit); });
}

ChoiceTable AppraisedBuildingChoiceList(TKXDataObject* identification, const char* extraText) {
  return UsedItems(identification, "Stavby", extraText,
                   [&](TKXDataObject& building) { return BuildingChoiceText(identification, building); });
}

ChoiceTable AppraisedUnitChoiceList(TKXDataObject* identification, const char* extraText) {
  return UsedItems(identification, "Jednotky", extraText,
                   [&](TKXDataObject& unit) { return UnitChoiceText(identification, unit); });
}

// Walks the deeds itself because each one contributes two lists: the buildings of the first deed,
// then its parcels, then the buildings of the second deed. Two separate passes would change the
// row order.
ChoiceTable BuildingChoiceListFc(TKXDataObject* identification, TKXList* lvs, const char* extraText,
                                 bool withParts) {
  std::vector<ChoiceRow> rows;
  const LvRange deeds = AllLvs(lvs);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    ForEachRecord(deed->GetList("Stavby"), [&](TKXDataObject& building) {
      if (IsInFunctionalUnit(building)) rows.push_back(RowOf(building, FcBuildingText(identification, lvs, building)));
    });
    if (!withParts) continue;
    ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject& parcel) {
      // Parcels have their own test in place of IsInFunctionalUnit: one must be used, not deleted
      // from the functional unit, and flagged as having a building as its part.
      if (!parcel.GetBool("FCDelItem") && parcel.GetBool("IsUsed") && parcel.GetBool("StavbaJeSoucasti"))
        AddPartRow(parcel, rows);
    });
  }
  return Finish(std::move(rows), extraText);
}

// Takes no identification: the unit labels are made from lvs alone.
ChoiceTable UnitChoiceListFc(TKXList* lvs, const char* extraText) {
  std::vector<ChoiceRow> rows;
  ForEachItem(AllLvs(lvs), "Jednotky", [&](TKXDataObject&, TKXDataObject& unit) {
    if (IsInFunctionalUnit(unit)) rows.push_back(RowOf(unit, UnitLabelFc(lvs, unit, true, true)));
  });
  return Finish(std::move(rows), extraText);
}

// Clearing comes before the null check, so a null identification leaves an empty view and not the
// previous building's rows. For a link with "IdxStavba" 5 and "IdxParcela" 12, building 5 gets a
// row for each parcel with "Index" 12 on the deeds in use. Repeats are not filtered: two such
// links list the parcel twice.
void FillBuildingParcelsView(TKXDataObject* identification, ParcelViewItems& view, std::uint32_t buildingIndex) {
  view.clear();
  if (!identification) return;
  ForEachRecord(identification->GetList("Vazby"), [&](TKXDataObject& link) {
    if (link.GetDword("IdxStavba") != buildingIndex) return;
    const std::uint32_t parcelIndex = link.GetDword("IdxParcela");
    const LvRange deeds = LvsInUse(identification);
    for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
      TKXDataObject* deed = deeds.At(i);
      if (!deed) continue;
      const AnsiString lvNumber = ParcelLvNumber(identification, *deed);
      ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject& parcel) {
        if (parcel.GetDword("Index") == parcelIndex)
          AddParcelItem(view, identification, parcel, "p.č.: "_cp, lvNumber);
      });
    }
  });
}

void FillFcBuildingParcelsView(TKXDataObject* identification, ParcelViewItems& view, std::uint32_t buildingIndex) {
  view.clear();
  if (!identification) return;
  // The order decides which deed is shown. A parcel with "Index" 12 in both states is added here
  // with its future-state deed, and the second call then finds 12 in the view and skips it.
  AddParcelsUnderBuilding(identification, "Listy vlastnictvi BS", buildingIndex, false, view);
  AddParcelsUnderBuilding(identification, "Listy vlastnictvi", buildingIndex, true, view);
}

// The result points into the vector, so it holds only until the view is refilled or grows.
const ParcelViewItem* FindListItemByData(const ParcelViewItems& items, std::uint32_t value) {
  for (const ParcelViewItem& item : items)
    if (item.data == value) return &item;
  return nullptr;
}
