/*
 * Builds the phrases and numbers that describe the appraised property. SectionFirstMethodData
 * gathers the valued objects' data; the functions for buildings, units and parcels follow the
 * indexes in that data to the deed records and word what they find. DescriptionSentence then joins
 * a caption, those phrases and the cadastral areas into one sentence. An empty text stands for an
 * unknown part on the whole way, and LabelledPart and AppendDescribedPart drop the label or comma
 * that would belong to it.
 */
#include "services/banks/common/BankPropertyTexts.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/report/ReportDeedTexts.h"

#include <string>

namespace {

AnsiString ShareDigits(std::uint64_t value) { return AnsiString(std::to_string(value)); }

// A share is known once both its numerator and its denominator were given.
bool IsKnownShare(const std::uint64_t (&share)[2]) {
  // Zero and the empty marker are tested separately, so 0/100 counts as unknown just as a pair
  // that was never filled in does.
  return share[0] != 0 && share[1] != 0 && !is_NaN(share[0]) && !is_NaN(share[1]);
}

AnsiString ShareText(const std::uint64_t (&share)[2]) { return ShareDigits(share[0]) + "/" + ShareDigits(share[1]); }

// The unit's shares in the common parts of the house and in the land, each named only when known.
AnsiString UnitSharesText(TKXDataObject& unit) {
  const std::uint64_t share[2] = {unit.GetQword("SPodil 1"), unit.GetQword("SPodil 2")};
  const std::uint64_t landShare[2] = {unit.GetQword("SPodil P1"), unit.GetQword("SPodil P2")};
  const bool knownShare = IsKnownShare(share);
  const bool knownLandShare = IsKnownShare(landShare);
  if (!knownShare && !knownLandShare) return AnsiString();
  if (!knownShare) return " včetně spoluvlastnického podílu "_cp + ShareText(landShare) + " na pozemku";
  AnsiString text = " včetně spoluvlastnického podílu "_cp + ShareText(share) + " na společných částech domu"_cp;
  // The land share is named only when its numbers differ from the house share. The pairs are
  // compared number by number, not as ratios: 52/1000 twice is printed once, while 1/2 and 2/4 are
  // both printed.
  if (knownLandShare && (share[0] != landShare[0] || share[1] != landShare[1]))
    text += " a spoluvlastnického podílu "_cp + ShareText(landShare) + " na pozemku";
  return text;
}

}  // namespace

AnsiString LabelledPart(const AnsiString& label, const AnsiString& value) {
  return value.empty() ? AnsiString() : label + value;
}

void AppendDescribedPart(AnsiString& text, const AnsiString& part) {
  if (part.empty()) return;
  if (!text.empty()) text += ", ";
  text += part;
}

AnsiString LandValuationParcelLabels(TKXDataObject* deeds, TKXDataObject& land) {
  TKXList* rows = land.GetList("Pozemky");
  AnsiString labels;
  AnsiString ignored;
  // A valuation without the list skips the loop and gives the empty text.
  for (std::uint16_t r = 0; rows && r < rows->GetCount(); ++r) {
    TKXDataObject* row = titledeed::RecordAt(rows, r);
    if (!row || row->GetByte("KindOfPart") == 2) continue;
    // A row whose index finds no parcel on the deeds adds nothing; the text the finder hands back
    // is not used.
    if (TKXDataObject* parcel = FindParcelByIndex(deeds, row->GetDword("Index"), ignored))
      AppendDescribedPart(labels, ParcelLabel(deeds, *parcel, false, false));
  }
  return labels;
}

// The count only picks the singular or plural wording and is not checked against the labels, so
// the caller must count the same parcels it labelled. With 2, a land subject and "12/1, 12/3" the
// result is " parcelní čísla 12/1, 12/3".
AnsiString ParcelsWithLeadIn(std::size_t count, bool landSubject, const AnsiString& labels) {
  if (count == 0) return AnsiString();
  if (count == 1) return LabelledPart(landSubject ? " parcelní číslo "_cp : " včetně pozemku p.č. "_cp, labels);
  return LabelledPart(landSubject ? " parcelní čísla "_cp : " včetně pozemků p.č. "_cp, labels);
}

// The pointers lead into the review's own methods and are not owned: use them only while those
// methods exist.
std::vector<TKXDataObject*> SectionFirstMethodData(TKXReview& review, bool future, const char* section) {
  std::vector<TKXDataObject*> found;
  ForEachObject(review, future, [&](TKXObject& object) {
    // The "Methods" entry is tested to be a bundle before the object is asked for its methods;
    // objects without one are passed over.
    if (SectionCodeOf(object) != section || object.GetData().TestData("Methods") != dtBundle) return;
    if (TKXMethod* method = object.MethodCount() > 0 ? object.GetMethod(0) : nullptr)
      found.push_back(&method->GetData());
  });
  return found;
}

AnsiString DescribedBuildingsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& buildings,
                                  const AppraisalCodes& codes) {
  AnsiString text;
  AnsiString ignored;
  for (std::size_t i = 0; i < buildings.size(); ++i) {
    // The limit goes by position, not by what was found: outside the groups 8 and 12 a first
    // building missing from the deeds leaves the text empty, and the second is not tried.
    if (i > 0 && codes.propertyGroup != 8 && codes.propertyGroup != 12) break;
    const std::uint32_t index = buildings[i]->GetDword("IdxStavbaLV");
    TKXDataObject* building = FindBuildingByIndex(deeds, index, ignored);
    if (!building) continue;
    // The call below needs this flag as an argument; its value is not read afterwards.
    bool used = false;
    const char* siteLabel = building->GetBool("JeSoucasti") ? " součást pozemku p.č. "_cp : " na pozemku p.č. "_cp;
    AppendDescribedPart(text, BuildingLabel(deeds, *building, false, false, false) +
                                  LabelledPart(siteLabel, ParcelsUnderBuildingText(deeds, index, used)));
  }
  return text;
}

AnsiString DescribedUnitsText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& units,
                              const AppraisalCodes& codes) {
  AnsiString text;
  AnsiString ignored;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0 && codes.propertyGroup != 8) break;
    TKXDataObject* unit = FindUnitByIndex(deeds, units[i]->GetDword("IdxStavbaLV"), ignored);
    if (!unit) continue;
    // The valuation's index names the unit, so the building is reached through the index the unit
    // itself carries, and the parcels are looked up by that second index.
    const std::uint32_t buildingIndex = unit->GetDword("StavbaIdx");
    TKXDataObject* building = FindBuildingByIndex(deeds, buildingIndex, ignored);
    if (!building) continue;
    bool used = false;
    // Each label begins with its own space, so the phrases of one unit follow each other without a
    // separator, and a missing one leaves no gap.
    AppendDescribedPart(text, LabelledPart(" číslo jednotky "_cp, UnitLabel(deeds, *unit, false, false)) +
                                  LabelledPart(" v budově č.p. "_cp, AnsiString(building->GetString("CPAll"))) +
                                  LabelledPart(" na pozemku p.č. "_cp,
                                               ParcelsUnderBuildingText(deeds, buildingIndex, used)) +
                                  UnitSharesText(*unit));
  }
  return text;
}

AnsiString DescriptionSentence(const AnsiString& caption, const AnsiString& parts, TKXDataObject* deeds) {
  AnsiString text = caption;
  if (!text.empty() && !parts.empty()) text += ", ";
  text += parts;
  // Without deeds or a chosen place no area is added. The leading " v " is used only when some
  // text stands before it: the caption "Rodinný dům" without parts gives "Rodinný dům v k.ú.
  // Vinohrady."
  if (const AnsiString areas = deeds ? titledeed::PropertyCadastralAreaNames(*deeds) : AnsiString(); !areas.empty())
    text += (text.empty() ? "k.ú. "_cp : " v k.ú. "_cp) + areas;
  return text.empty() ? text : text + ".";
}

void FillAppraisedUnitNumbers(TKXReview& review, TKXDataObject& record, const char* shareNumerator,
                              const char* shareDenominator) {
  AnsiString houseNumbers;
  AnsiString buildingNumber;
  AnsiString units;
  // The share starts as 0/1, which is what the record receives if the call below leaves it
  // untouched. The building number is collected only because that call fills it; it is not written
  // to the record.
  TKXFraction share(0, 1, true);
  DescribeAppraisedBuilding(review, houseNumbers, buildingNumber, units, share);
  record.SetString("Cislo popisne", houseNumbers);
  record.SetString("Cislo bytove jednotky", units);
  record.SetQword(shareNumerator, std::uint64_t(share.GetNumerator()));
  record.SetQword(shareDenominator, std::uint64_t(share.GetDenominator()));
}

void FillAppraisedBuildingNumbers(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  // The unit case uses the default names for the share's items. A title page that names them
  // otherwise has to call FillAppraisedUnitNumbers itself.
  if (codes.subject == psUnit) {
    FillAppraisedUnitNumbers(review, record);
    return;
  }
  AnsiString houseNumbers;
  AppraisedBuildingNumbers(review, houseNumbers);
  record.SetString("Cislo popisne", houseNumbers);
}
