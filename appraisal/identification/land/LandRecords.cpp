#include "appraisal/identification/land/LandRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/land/LandKindSlots.h"
#include "appraisal/identification/land/LandValuationDocument.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <memory>
#include <optional>
#include <vector>

using titledeed::RecordsOf;

namespace {

// KindOfPart: the whole parcel on one row, the first of its rows, or a further row.
constexpr std::uint8_t kWholeParcel = 0;
constexpr std::uint8_t kFirstPart = 1;
constexpr std::uint8_t kFurtherPart = 2;

// What the records of one title deed share.
struct DeedFill {
  TLandValuationDocument& document;
  TLandKindSlots& landKinds;
  AnsiString name;
  std::uint32_t id;
  std::uint32_t areaCode;
  TKXFraction share;
};

// Only the low 16 bits of "Metodika" make the methodology code.
std::int16_t MethodologyOf(TKXDataObject& root) {
  return std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")));
}

AnsiString ObjectName(TKXDataObject& lv) {
  AnsiString name = "LV ";
  name += lv.GetString("Nazev").c_str();
  name += ", k.ú. "_cp;
  name += lv.GetString("KU TXT").c_str();
  return name;
}

TKXFraction OwnersShare(TKXDataObject& lv, bool usedOwnersOnly) {
  TKXFraction sum(0, 1, true);
  for (TKXDataObject* owner : RecordsOf(lv.GetList("Vlastnici"))) {
    if (usedOwnersOnly && !owner->GetBool("IsUsed")) continue;
    sum = sum + TKXFraction(std::int64_t(owner->GetQword("Podil 1")), std::int64_t(owner->GetQword("Podil 2")), true);
  }
  return sum;
}

// A copy of the parcel with the deed's cadastral area and share.
std::unique_ptr<TKXDataClassObject> LandRecordOf(TKXDataObject& parcel, const DeedFill& deed) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_LV_POZEMEK);
  record->Assign(&parcel);
  record->SetDword("Kod KU", deed.areaCode);
  record->SetQword("Podil 1", std::uint64_t(deed.share.GetNumerator()));
  record->SetQword("Podil 2", std::uint64_t(deed.share.GetDenominator()));
  return record;
}

// A further row shows no parcel number, so the number stands on the parcel's first row only.
void MarkFurtherPart(TKXDataObject& record) {
  record.SetString("PCKmen", "");
  record.SetString("PCPoddeleni", "");
  record.SetByte("KindOfPart", kFurtherPart);
}

void Hand(DeedFill& deed, TKXDataObject& record) {
  deed.landKinds.AddParcelToLandKindObject(deed.document, record, deed.name, deed.id);
}

// The area a record of the rest of the parcel takes, or none when nothing is left: without
// units the parcel's own area (known or not) unless it is 0, otherwise the known area beyond
// what the units cover.
std::optional<std::uint32_t> RestArea(TKXDataObject& parcel, std::size_t unitCount, std::uint64_t covered) {
  const std::uint32_t area = parcel.GetDword("Vymera");
  if (unitCount == 0) return area != 0 ? std::optional(area) : std::nullopt;
  if (is_NaN(area) || area <= covered) return std::nullopt;
  return std::uint32_t(area - covered);
}

void FillParcel(DeedFill& deed, TKXDataObject& parcel) {
  const std::vector<TKXDataObject*> units = RecordsOf(parcel.GetList("Bonity"));
  std::uint64_t covered = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    TKXDataObject& unit = *units[i];
    const std::uint32_t area = unit.GetDword("Vymera");
    const std::unique_ptr<TKXDataClassObject> record = LandRecordOf(parcel, deed);
    record->SetDword("BPEJ", std::uint32_t(StrToInt(unit.GetString("BPEJ").c_str())));
    record->SetDword("Vymera", area);
    // An area not known covers nothing.
    if (!is_NaN(area)) covered += area;
    if (i == 0)
      record->SetByte("KindOfPart", units.size() >= 2 ? kFirstPart : kWholeParcel);
    else
      MarkFurtherPart(*record);
    Hand(deed, *record);
  }
  const std::optional<std::uint32_t> rest = RestArea(parcel, units.size(), covered);
  if (!rest) return;
  const std::unique_ptr<TKXDataClassObject> record = LandRecordOf(parcel, deed);
  record->SetDword("BPEJ", kEmptyDword);
  record->SetDword("Vymera", *rest);
  if (units.empty())
    record->SetByte("KindOfPart", kWholeParcel);
  else
    MarkFurtherPart(*record);
  Hand(deed, *record);
}

void FillLv(TLandValuationDocument& document, TKXDataObject& lv, bool usedOwnersOnly) {
  TLandKindSlots landKinds;
  DeedFill deed{document, landKinds, ObjectName(lv), lv.GetDword("Id"), lv.GetDword("KU"), OwnersShare(lv, usedOwnersOnly)};
  landKinds.ResetLandKindObjects(document.Objects(), deed.id);
  for (TKXDataObject* parcel : RecordsOf(lv.GetList("Pozemky")))
    if (parcel->GetBool("IsUsed")) FillParcel(deed, *parcel);
}

}  // namespace

void FillLandValuationFromLv(TLandValuationDocument* document) {
  if (!document) return;
  TKXDataObject& root = document->Root();
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if (!identification) return;
  const bool usedOwnersOnly = UsesLvIdentificationMode(MethodologySendInfo(MethodologyOf(root)), root);
  for (TKXDataObject* lv : RecordsOf(identification->GetList("Listy vlastnictvi")))
    FillLv(*document, *lv, usedOwnersOnly);
}
