/*
 * Writes derived texts back into the title-deed records so that later readers find them as plain
 * fields. Both public entry points run the same walk over deeds, owners, parcels and buildings,
 * and differ in the list they name and in the callback that supplies a building's parcels. The
 * records are changed in place, so the texts must be prepared again after the underlying data
 * change.
 */
#include "appraisal/identification/texts/IdentificationReportTexts.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <functional>

namespace {

constexpr std::uint32_t kJointOwnership = 2;

// The text of "NaPozemkuPC" of a building of the state being prepared.
using SiteParcelsText = std::function<AnsiString(TKXDataObject& building)>;

void PrepareOwner(TKXDataObject& owner) {
  // Other kinds of ownership return here with their address fields untouched.
  if (owner.GetDword("TypVlastnictviCode") != kJointOwnership) return;
  owner.SetString("Adresa 1", FormatAddressLine(owner.GetDataObject("Vlastnik")));
  owner.SetString("Adresa 2", FormatAddressLine(owner.GetDataObject("Vlastnik 2")));
}

void PrepareDeed(TKXDataObject& identification, TKXDataObject& lv, const SiteParcelsText& siteParcels) {
  for (TKXDataObject* owner : titledeed::RecordsOf(lv.GetList("Vlastnici"))) PrepareOwner(*owner);
  for (TKXDataObject* parcel : titledeed::RecordsOf(lv.GetList("Pozemky")))
    parcel->SetString("ParcelniCislo", ParcelLabel(&identification, *parcel, false, false));
  for (TKXDataObject* building : titledeed::RecordsOf(lv.GetList("Stavby"))) {
    building->SetString("CPTxt", BuildingNumberReportText(*building));
    building->SetString("NaPozemkuPC", siteParcels(*building));
  }
}

void PrepareDeeds(TKXDataObject& identification, const char* listName, const SiteParcelsText& siteParcels) {
  // The list is fetched by name, then narrowed to the deeds in use; deeds outside that selection
  // keep whatever texts they had.
  for (TKXDataObject* lv : titledeed::DeedsInUse(identification, identification.GetList(listName)))
    PrepareDeed(identification, *lv, siteParcels);
}

}  // namespace

AnsiString BuildingNumberReportText(TKXDataObject& building) {
  const AnsiString number = building.GetString("CPAll").c_str();
  // The number is used by kinds 0 and 1 alone: kind 0 with "12" gives "č.p. 12", while kind 2
  // ignores it.
  switch (building.GetDword("TypStavbyCode")) {
    case 0:
      return "č.p. "_cp + number;
    case 1:
      return "č.e. "_cp + number;
    case 2:
      return "bez čp/če"_cp;
    case 3:
      return "rozest. st.";
    default:
      return AnsiString();
  }
}

bool PrepareLvReportTexts(TKXDataObject& identification) {
  PrepareDeeds(identification, "Listy vlastnictvi", [&](TKXDataObject& building) {
    // The callee requires this output; the report text has no use for it.
    bool isUsed = false;
    return ParcelsUnderBuildingText(&identification, building.GetDword("Index"), isUsed);
  });
  return true;
}

bool PrepareFutureLvReportTexts(TKXDataObject& identification) {
  // The same list is both walked and searched for the site parcels. The callback holds it by
  // reference, which works because PrepareDeeds calls it before returning.
  TKXList* futureLvs = identification.GetList("Listy vlastnictvi BS");
  PrepareDeeds(identification, "Listy vlastnictvi BS", [&](TKXDataObject& building) {
    bool isUsed = false;
    return BuildingSiteParcelsText(futureLvs, building, isUsed);
  });
  return true;
}
