/*
 * Builds texts about the appraised property: a descriptive sentence, a list of parcel labels and
 * the label of the building or unit that a protocol points to. The records hold only indexes into
 * the title deeds under "Listy vlastnictvi", so each text is made by resolving those indexes and
 * passing the finds to the label functions. Where method data is walked, PrepareLvReportTexts runs
 * on the deeds before the first label is made. The sentence joins its parts in a fixed order:
 * buildings or units, then land, then accessories.
 */
#include "services/banks/rb/RbPropertyTexts.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/OtherStructureEntries.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/IdentificationReportTexts.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <vector>

namespace {

using titledeed::RecordAt;

// The land objects that the description names: the first, and the further ones unless the
// set of buildings or units is not divided into parts.
std::vector<TKXDataObject*> RbDescribedLand(TKXReview& review, const AppraisalCodes& codes) {
  std::vector<TKXDataObject*> land = SectionFirstMethodData(review, false, "SG_POZEMKY");
  // For groups 8 and 12 a "Druh casti" of 0 cuts three land objects down to the first; with any
  // other value, or in another group, all three stay.
  const bool stopAtSecond = (codes.propertyGroup == 8 || codes.propertyGroup == 12) &&
                            review.GetRootData().GetByte("Titulni strana.Druh casti") == 0;
  // The size test matters: resize(1) on an empty vector would add a null pointer, which RbLandText
  // would then dereference.
  if (stopAtSecond && land.size() > 1) land.resize(1);
  return land;
}

AnsiString RbLandText(TKXDataObject* deeds, const std::vector<TKXDataObject*>& land, const AppraisalCodes& codes) {
  AnsiString text;
  const bool landValuation = codes.subject == psLand;
  for (TKXDataObject* valuation : land) {
    TKXList* rows = valuation->GetList("Pozemky");
    int built = 0;
    // A row counts when BuildingOnParcel returns something other than 0xFFFFFFFF. Without deeds or
    // rows the count stays 0, which leads to the plain labels below.
    for (std::uint16_t r = 0; deeds && rows && r < rows->GetCount(); ++r)
      if (TKXDataObject* row = RecordAt(rows, r); row && BuildingOnParcel(*deeds, row->GetDword("Index")) != 0xFFFFFFFFu)
        ++built;
    // The lead-in counts the parcels a building stands on; without any, the labels stand alone.
    const AnsiString labels = LandValuationParcelLabels(deeds, *valuation);
    // The count is kept per land object: with three rows of which two carry a building, the
    // lead-in gets 2, not 3.
    const AnsiString parcels = built == 0 ? labels : ParcelsWithLeadIn(std::size_t(built), landValuation, labels);
    if (landValuation)
      text += parcels;
    else
      AppendDescribedPart(text, parcels);
  }
  return text;
}

AnsiString RbAccessoriesText(const std::vector<TKXDataObject*>& land, const AppraisalCodes& codes) {
  AnsiString text;
  for (TKXDataObject* data : land) {
    // A row nobody filled is no accessory to name.
    AnsiString names;
    // State class 3 reads the future list, but from the same land objects that were collected with
    // the future flag false.
    for (TKXDataObject* row :
         EnteredOtherStructures(data->GetList(codes.stateClass == 3 ? "Ostatni stavby BS" : "Ostatni stavby"))) {
      if (!names.empty()) names += ", ";
      names += row->GetString("Nazev");
    }
    // Each land object with names adds its own lead-in, so two such objects give it twice. An
    // object without names adds nothing.
    if (!names.empty()) text += " a příslušenství "_cp + names;
  }
  return text;
}

}  // namespace

AnsiString RbPropertyDescriptionText(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  const char* caption = PropertyTypeFullName(codes.propertyType);
  if (deeds) PrepareLvReportTexts(*deeds);
  // Only the buildings switch to the future state for class 3; the land is collected with false in
  // every case.
  const std::vector<TKXDataObject*> buildings = SectionFirstMethodData(review, codes.stateClass == 3, "SG_OBJEKTY");
  AnsiString parts;
  if (codes.subject == psBuilding || codes.subject == psComplex) parts += DescribedBuildingsText(deeds, buildings, codes);
  if (codes.subject == psUnit) parts += DescribedUnitsText(deeds, buildings, codes);
  const std::vector<TKXDataObject*> land = RbDescribedLand(review, codes);
  // Land and accessories are added whatever the subject is, so a land subject, which skips both
  // branches above, still gets a description.
  parts += RbLandText(deeds, land, codes);
  parts += RbAccessoriesText(land, codes);
  return DescriptionSentence(caption ? AnsiString(caption) : AnsiString(), parts, deeds);
}

AnsiString LandParcelsText(TKXReview& review) {
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  if (deeds) PrepareLvReportTexts(*deeds);
  AnsiString text;
  AnsiString ignored;
  for (TKXDataObject* land : SectionFirstMethodData(review, false, "SG_POZEMKY")) {
    TKXList* rows = land->GetList("Pozemky");
    for (std::uint16_t r = 0; rows && r < rows->GetCount(); ++r) {
      TKXDataObject* row = RecordAt(rows, r);
      // A row whose index finds no parcel is skipped before the separator is added, so no stray ",
      // " appears in the list.
      TKXDataObject* parcel = row ? FindParcelByIndex(deeds, row->GetDword("Index"), ignored) : nullptr;
      if (!parcel) continue;
      if (!text.empty()) text += ", ";
      text += ParcelLabel(deeds, *parcel, false, false);
    }
  }
  return text;
}

AnsiString RbProtocolBuildingText(TKXDataObject& root) {
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  TKXList* protocols = root.GetList("Protokoly");
  const bool unitValuation = PropertySubjectCode(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == psUnit;
  AnsiString text;
  AnsiString ignored;
  for (std::uint16_t i = 0; protocols && i < protocols->GetCount(); ++i) {
    TKXDataObject* protocol = RecordAt(protocols, i);
    if (!protocol) continue;
    const std::uint32_t index = protocol->GetDword("IdxStavbaProtokolLV");
    if (unitValuation) {
      // A later hit overwrites an earlier one, and an index that finds nothing leaves the text
      // alone. If the first two of three protocols resolve and the third does not, the second
      // one's label is returned.
      if (TKXDataObject* unit = FindUnitByIndex(deeds, index, ignored)) text = UnitLabel(deeds, *unit, true, true);
    } else if (TKXDataObject* building = FindBuildingByIndex(deeds, index, ignored)) {
      text = BuildingLabel(deeds, *building, true, true, true);
    }
  }
  return text;
}
