/*
 * Names the parcels a building stands on, and the kind of number it bears, as texts for printing.
 * Parcels are reached in three ways: through link records pairing a building index with a parcel
 * index, through the building index kept on the parcels of a given list, or through the site
 * records inside the building. Finds are joined with ", ", and finding nothing gives the empty
 * text.
 */
#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

using namespace itemlabels;
using itemsearch::HasIndex;

namespace {

// The identification's links ("Vazby") between that building and its parcels, in order.
std::vector<TKXDataObject*> LinksOfBuilding(TKXDataObject& identification, std::uint32_t buildingIndex) {
  std::vector<TKXDataObject*> links = titledeed::RecordsOf(identification.GetList("Vazby"));
  // Just the local vector of pointers shrinks; the "Vazby" list keeps its records.
  std::erase_if(links, [&](TKXDataObject* link) { return !HasIndex(*link, "IdxStavba", buildingIndex); });
  return links;
}

const char* NumberCaption(std::uint32_t kind) {
  switch (kind) {
    case 0:
      return "Číslo popisné:"_cp;
    case 1:
      return "Číslo evidenční:"_cp;
    case 2:
      return "bez čp/če:"_cp;
    case 3:
      return "rozestavěná stavba:"_cp;
    default:
      return "";
  }
}

// Appends ", " and the piece, the separator only after some text.
void AppendListed(AnsiString& text, const AnsiString& piece) {
  if (!text.empty()) text += ", ";
  text += piece;
}

}  // namespace

// A building without links gets no caption, even if its index could be found. The finder's message
// is dropped.
AnsiString BuildingNumberCaption(TKXDataObject* identification, std::uint32_t buildingIndex) {
  if (!identification || LinksOfBuilding(*identification, buildingIndex).empty()) return AnsiString();
  AnsiString message;
  TKXDataObject* building = FindBuildingByIndex(identification, buildingIndex, message);
  return building ? NumberCaption(building->GetDword("TypStavbyCode")) : "";
}

// The links form the outer loop, so parcels follow the order of the links, not of the deeds: links
// to parcels 7 and 3 print 7 first. isUsed stays false without a match, and each match overwrites
// it.
AnsiString ParcelsUnderBuildingText(TKXDataObject* identification, std::uint32_t buildingIndex, bool& isUsed) {
  isUsed = false;
  AnsiString text;
  if (!identification) return text;
  for (TKXDataObject* link : LinksOfBuilding(*identification, buildingIndex)) {
    const std::uint32_t parcelIndex = link->GetDword("IdxParcela");
    itemsearch::ForEachItem(itemsearch::LvsInUse(identification), "Pozemky",
                            [&](TKXDataObject&, TKXDataObject& parcel) {
                              if (!HasIndex(parcel, "Index", parcelIndex)) return;
                              AppendListed(text, ParcelLabel(identification, parcel, false, false));
                              isUsed = parcel.GetBool("IsUsed");
                            });
  }
  return text;
}

// The parcel itself names its building in "StavbaIdx", so no link records are needed.
AnsiString ParcelsUnderBuildingTextFc(TKXList* lvs, std::uint32_t buildingIndex) {
  AnsiString text;
  itemsearch::ForEachItem(itemsearch::AllLvs(lvs), "Pozemky", [&](TKXDataObject&, TKXDataObject& parcel) {
    if (HasIndex(parcel, "StavbaIdx", buildingIndex)) AppendListed(text, ParcelNumberText(parcel));
  });
  return text;
}

AnsiString BuildingSiteParcelsText(TKXList* lvs, TKXDataObject& building, bool& isUsed) {
  isUsed = false;
  AnsiString text;
  for (TKXDataObject* site : titledeed::RecordsOf(building.GetList("NaPozemcich"))) {
    AnsiString ignored;
    TKXDataObject* parcel = FindParcelByIdReporting(lvs, Text(*site, "Id"), ignored);
    // A site whose "Id" finds no parcel is still listed, from its own number fields, but leaves
    // isUsed alone.
    AppendListed(text, ParcelNumberText(parcel ? *parcel : *site));
    if (parcel) isUsed = parcel->GetBool("IsUsed");
  }
  return text;
}
