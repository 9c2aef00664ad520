/*
 * Keeps a building right's summary texts in step with its rows and ties the right to the parcels
 * it burdens. Choosing a parcel writes the right's "Index" to the parcel, copies the parcel's
 * number into the row, and then derives the right's own number from its rows. The purposes are
 * joined again on each close check, so the stored text matches the rows even if no change was
 * announced before.
 */
#include "appraisal/identification/deeds/FcBuildingRightEditing.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>
#include <vector>

namespace {

std::string FcRightText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// The two items are written together, so the stem of one parcel never stays beside the subdivision
// of another.
void SetFcRightNumber(TKXDataObject& right, const std::string& stem, const std::string& subdivision) {
  right.SetString("PCKmen", stem.c_str());
  right.SetString("PCPoddeleni", subdivision.c_str());
}

}  // namespace

void FcRightPurposesChanged(TKXDataObject& right) {
  std::string purposes;
  // A flag rather than a test for empty text: when the first name is empty, the second still gets
  // its separator, so names "" and "A" give ", A".
  bool first = true;
  for (TKXDataObject* purpose : titledeed::RecordsOf(right.GetList("Ucel prava stavby"))) {
    if (!first) purposes += ", ";
    purposes += FcRightText(*purpose, "Nazev");
    first = false;
  }
  right.SetString("Ucely prava stavby", purposes.c_str());
}

ChoiceTable FcRightParcelChoices(TKXDataObject& identification) {
  std::vector<ChoiceRow> rows;
  TKXList* current = identification.GetList("Listy vlastnictvi");
  for (TKXDataObject* lv : titledeed::RecordsOf(current))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      rows.push_back({parcel->GetDword("Index"), ParcelLabelFc(current, *parcel, true, true)});
  // Of the future state only deeds with an empty "Nazev" are offered. Each label is built with the
  // list its parcel comes from.
  TKXList* future = identification.GetList("Listy vlastnictvi BS");
  for (TKXDataObject* lv : titledeed::RecordsOf(future)) {
    if (!lv->GetString("Nazev").IsEmpty()) continue;
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (!parcel->GetBool("FCDelItem"))
        rows.push_back({parcel->GetDword("Index"), ParcelLabelFc(future, *parcel, true, true)});
  }
  return ChoiceTable(std::move(rows));
}

void FcRightParcelChosen(TKXDataObject& identification, TKXDataObject& right, TKXDataObject& row) {
  const std::uint32_t index = row.GetDword("ParcelaIdx");
  AnsiString message;
  // The current state comes first, so when both states hold a parcel of this "Index", the current
  // record gets the link. The deed below is looked up in the same order.
  TKXDataObject* parcel = FindParcelByIndexInList(identification.GetList("Listy vlastnictvi"), index, message);
  if (!parcel) parcel = FindParcelByIndexInList(identification.GetList("Listy vlastnictvi BS"), index, message);
  // An unknown number leaves the row and the right as they were.
  if (!parcel) return;
  parcel->SetDword("PravoStavbyIdx", right.GetDword("Index"));
  const std::string stem = FcRightText(*parcel, "PCKmen");
  const std::string subdivision = FcRightText(*parcel, "PCPoddeleni");
  row.SetString("PCKmen", stem.c_str());
  row.SetString("PCPoddeleni", subdivision.c_str());
  // Stem 120 with subdivision 5 gives "120/5"; without a subdivision it is just "120".
  row.SetString("ParcelniCislo", (subdivision.empty() ? stem : stem + "/" + subdivision).c_str());
  TKXDataObject* lv = FindLvOfItemInList(identification.GetList("Listy vlastnictvi"), index);
  if (!lv) lv = FindLvOfItemInList(identification.GetList("Listy vlastnictvi BS"), index);
  if (lv) row.SetString("LV", lv->GetString("Nazev"));
  // Has to come after the row's "PCKmen" and "PCPoddeleni" are set, because the right's number is
  // read back from the rows.
  FcRightParcelRowsChanged(right);
}

// With no rows left neither branch applies and the right keeps its last number.
void FcRightParcelRowsChanged(TKXDataObject& right) {
  const std::vector<TKXDataObject*> rows = titledeed::RecordsOf(right.GetList("Pozemky"));
  if (rows.size() == 1)
    SetFcRightNumber(right, FcRightText(*rows[0], "PCKmen"), FcRightText(*rows[0], "PCPoddeleni"));
  else if (rows.size() > 1)
    SetFcRightNumber(right, "...", "...");
}

AnsiString FcRightCloseCheck(TKXDataObject& right) {
  // Written before the checks, so the joined text is up to date even when the right is refused.
  FcRightPurposesChanged(right);
  bool named = false;
  // One named purpose is enough; rows with an empty name beside it do not block closing.
  for (TKXDataObject* purpose : titledeed::RecordsOf(right.GetList("Ucel prava stavby")))
    named |= !purpose->GetString("Nazev").IsEmpty();
  if (!named) return "Musí být vyplněn účel práva stavby."_cp;
  return FcShareCheck(right);
}
