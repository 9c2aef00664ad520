#pragma once

// What the land page needs before the buttons of its items open anything: a title deed with a
// parcel in use, which the land records take over as the program does when the identification
// is left (so the parcel's row offers "Rozdělit pozemek" and the parcel manager lists it), and
// on each state of the land method a structure of the type whose price comes from its detail
// window (so its row's "Detail" opens that window), of the kind with the longest name, and the
// unit price found by comparison (so the comparable parcels show, with the buttons that add and
// edit them).
#include "appraisal/methods/land/OtherStructures.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace landpageitems {

inline TKXDataObject& Appended(TKXDataObject& owner, const char* list) {
  auto* record = new TKXDataClassObject(owner.GetListClass(list));
  owner.GetList(list)->Insert(record);
  return *record;
}

inline void AddDeedWithParcel(TKXReview& review) {
  TKXDataObject* identification = review.GetRootData().GetDataObject("Listy vlastnictvi");
  if (!identification) return;
  TKXDataObject& deed = Appended(*identification, "Listy vlastnictvi");
  deed.SetDword("Id", 1);
  deed.SetString("Nazev", "2107");
  deed.SetDword("KU", 743071);
  deed.SetDword("KU code", 743071);
  deed.SetString("KU TXT", "Říčany u Prahy"_cp);
  TKXDataObject& owner = Appended(deed, "Vlastnici");
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
  TKXDataObject& parcel = Appended(deed, "Pozemky");
  parcel.SetDword("Index", 12);
  parcel.SetString("PCKmen", "1520");
  parcel.SetDword("Vymera", 580);
  parcel.SetBool("IsUsed", true);
  parcel.SetBool("IsManual", true);
  SyncLandObjectsWithLv(&review);
}

inline void AddStructureAndComparison(TKXReview& review) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  land->SetBool("IsPorov", true);
  for (const char* list : {"Ostatni stavby", "Ostatni stavby BS"}) {
    if (!land->GetList(list)) continue;
    TKXDataObject& structure = Appended(*land, list);
    structure.SetString("Nazev", "Stodola");
    structure.SetDword("Typ stavby", kOtherStructureOver20);
    // The longest kind of that type.
    structure.SetDword("Druh stavby", 2);
  }
}

inline void GiveLandPageItsItems(TKXReview& review) {
  AddDeedWithParcel(review);
  AddStructureAndComparison(review);
}

}  // namespace landpageitems
