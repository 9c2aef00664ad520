#include "services/banks/hs/LvTextOfPart.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/methods/comparison/agricultural/ParcelDeedTextHook.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/ReviewObjects.h"

namespace {

// The identification mode in which a deed's text names its cadastral area.
constexpr std::uint8_t kLvModeWithArea = 2;
// A further part of a parcel split between two methods.
constexpr std::uint8_t kFurtherParcelPart = 2;

}  // namespace

void LvTextOfPart(TKXDataObject& parcel, TKXReview& review) {
  TKXDataObject* identification = RootRecord(review, "Listy vlastnictvi");
  parcel.SetString("LV txt", TKXString());
  if (parcel.TestData("KindOfPart") == dtByte && parcel.GetByte("KindOfPart") == kFurtherParcelPart) return;
  if (!identification || identification->TestData("Listy vlastnictvi") != dtList) return;
  const bool withArea = identification->GetByte("LV mode") == kLvModeWithArea;
  const std::uint32_t deedId = parcel.GetDword("IdxLV");
  ForEachRecord(identification->GetList("Listy vlastnictvi"), [&](TKXDataObject* deed) {
    if (deed->GetDword("Id") != deedId) return;
    TKXString text = TKXString("LV: ") + deed->GetString("Nazev");
    // A deed still in the placeholder place names no area.
    if (withArea && titledeed::HasChosenPlace(*deed)) text = text + ", k.ú. "_cp + deed->GetString("KU TXT");
    parcel.SetString("LV txt", text);
  });
}

void InstallLvTextOfPart() { InstallParcelDeedTextWriter(LvTextOfPart); }
