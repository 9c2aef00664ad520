/*
 * Moves data between the title deeds, the family-house overview and the valued objects. Both
 * take-over functions walk the deeds that HouseOverviewDeeds selects and create their rows through
 * AppendHouseOverviewRow, which numbers each one from a counter kept in the overview. The new rows
 * start without a link to a building or house type. RebuildHouseTypeObjects works in the other
 * direction and makes valued objects from the overview's house types.
 */
#include "appraisal/review/records/HouseOverviewActions.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <memory>

namespace {

// The title deeds the overview takes its rows from.
TKXList* HouseOverviewDeeds(TKXReview& review) {
  TKXDataObject* root = &review.GetRootData();
  // A root without the item counts as methodology 0.
  const std::uint32_t methodology = root->TestData("Titulni strana.Metodika") != dtNone
                                        ? root->GetDword("Titulni strana.Metodika")
                                        : 0;
  const char* list = BankHasTrait(TBankTrait::HouseOverviewFromFutureDeeds, methodology)
                         ? "Listy vlastnictvi.Listy vlastnictvi BS"
                         : "Listy vlastnictvi.Listy vlastnictvi";
  return root->TestData(list) == dtList ? root->GetList(list) : nullptr;
}

// The row is numbered before it enters the list. The unique_ptr gives it up only after Insert has
// returned, so an exception before that frees the row; from then on the list holds it and the
// returned reference points into the list.
TKXDataObject& AppendHouseOverviewRow(TKXDataObject& develop, const char* list, TKXDataClass* rowClass,
                                      const char* baseIndexItem) {
  auto row = std::make_unique<TKXDataClassObject>(rowClass);
  NumberNewHouseOverviewRow(develop, baseIndexItem, *row);
  develop.GetList(list)->Insert(row.get());
  return *row.release();
}

}  // namespace

// The counter holds the last index given out: at 4, the new row gets 5 and the counter becomes 5.
// It does not depend on the length of the list, so removing a row does not make its index
// available again here.
void NumberNewHouseOverviewRow(TKXDataObject& develop, const char* baseIndexItem, TKXDataObject& row) {
  const std::uint32_t index = develop.GetDword(baseIndexItem) + 1;
  develop.SetDword(baseIndexItem, index);
  row.SetDword("Index", index);
}

// Each suffix is added on its own: "123", "4" and "2" give "123/4.2", and without the subdivision
// "123.2".
AnsiString HouseOverviewParcelNumber(TKXDataObject& deedParcel) {
  AnsiString number = deedParcel.GetString("PCKmen").c_str();
  const AnsiString subdivision = deedParcel.GetString("PCPoddeleni").c_str();
  const AnsiString part = deedParcel.GetString("PCDil").c_str();
  if (!subdivision.empty()) number += "/" + subdivision;
  if (!part.empty()) number += "." + part;
  return number;
}

// Nothing is compared with the rows already present, so a second run appends the same parcels
// again under new indexes.
std::uint32_t TakeOverHouseParcels(TKXReview& review, TKXDataObject& develop) {
  std::uint32_t appended = 0;
  ForEachRecord(HouseOverviewDeeds(review), [&](TKXDataObject* deed) {
    ForEachRecord(deed->GetList("Pozemky"), [&](TKXDataObject* parcel) {
      if (!parcel->GetBool("IsUsed") || parcel->GetByte("IsPomocnaIdent") == 0) return;
      TKXDataObject& row = AppendHouseOverviewRow(develop, "Pozemky", &DC_PREHLED_RD_POZEMEK, "Base index pozemky");
      row.SetString("PC", HouseOverviewParcelNumber(*parcel));
      row.SetString("Popis", "");
      row.SetDouble("Vymera", double(parcel->GetDword("Vymera")));
      // The empty value rather than 0 marks a parcel that is not linked to any building yet.
      row.SetDword("Ref Stavba", kEmptyDword);
      ++appended;
    });
  });
  return appended;
}

std::uint32_t TakeOverHouses(TKXReview& review, TKXDataObject& develop) {
  std::uint32_t appended = 0;
  ForEachRecord(HouseOverviewDeeds(review), [&](TKXDataObject* deed) {
    ForEachRecord(deed->GetList("Stavby"), [&](TKXDataObject* building) {
      // Unlike a parcel, a building needs no auxiliary identification to be taken over; whatever
      // "PomocnaIdent" holds becomes the name.
      if (!building->GetBool("IsUsed")) return;
      TKXDataObject& row = AppendHouseOverviewRow(develop, "Domy", &DC_PREHLED_RD_DUM, "Base index domy");
      row.SetString("Nazev", building->GetString("PomocnaIdent"));
      row.SetDword("Ref TypRD", kEmptyDword);
      ++appended;
    });
  });
  return appended;
}

void RebuildHouseTypeObjects(TKXReview& review, TKXDataObject& develop) {
  TKXList* objects = review.Objects(false);
  if (!objects) return;
  // Emptied before the types are read, so an overview without house types leaves no current-state
  // objects at all. Two types give six objects, the first type's three ahead of the second's.
  objects->Clear(true);
  ForEachRecord(develop.GetList("TypyRD"), [&](TKXDataObject* type) {
    for (const char* section : {"SG_OBJEKTY", "SG_POROVNANI", "SG_VYNOSY"})
      if (TKXObject* object = AppendSectionObject(review, section)) object->GetData().SetString("Name", type->GetString("Nazev"));
  });
}
