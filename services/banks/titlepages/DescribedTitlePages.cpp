/*
 * Fills the title pages that describe the property in a sentence and list its house, unit and
 * parcel numbers. DescribedTitlePageData makes the record and supplies the year, and
 * FillDescribedTitlePage runs the shared title steps mixed with the local ones. The numbers come
 * from WalkTitleObjectNumbers, which passes once over the valued objects and collects lists and
 * land prices in a TTitleObjectNumbers; FillDescribedNumbers then copies them into the record. The
 * layout decides which appraiser number, risk fields and year flag a page gets.
 */
#include "services/banks/titlepages/DescribedTitlePages.h"

#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankPricesPerArea.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/rb/RbPropertyTexts.h"
#include "services/banks/rb/RbRiskList.h"
#include "services/banks/titlepages/PropertyDescription.h"
#include "services/banks/titlepages/TitlePageSteps.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/report/ReportDeedTexts.h"

#include <memory>

namespace {

void AppendDescribedNumber(AnsiString& text, const AnsiString& part) {
  if (!text.empty()) text += ", ";
  text += part;
}

// Checks that "Methods" is a bundle before counting, and returns null for an object without
// methods. The walk skips such an object without using up its "first" flags, so the next object of
// that section can still be the first.
TKXMethod* DescribedFirstMethod(TKXObject& object) {
  if (object.GetData().TestData("Methods") != dtBundle || object.MethodCount() == 0) return nullptr;
  return object.GetMethod(0);
}

// A unit entered by hand with its own identifier leads with that identifier, which runs straight
// into the labels before it.
void WalkDescribedBuilding(TKXDataObject* deeds, TKXDataObject& data, const AppraisalCodes& codes, bool first,
                       TTitleObjectNumbers& numbers) {
  // This index names a unit or a building, depending on the property. For units it is first
  // resolved to the unit and then replaced by that unit's "StavbaIdx", so the building lookup
  // below serves both cases. If no unit matches, the index is tried as a building's.
  std::uint32_t index = data.GetDword("IdxStavbaLV");
  AnsiString ignored;
  if (codes.subject == psUnit || codes.propertyType == 83) {
    if (TKXDataObject* unit = FindUnitByIndex(deeds, index, ignored)) {
      // Example: a hand-entered unit with identifier A and numbers 45 and 6 turns an empty list
      // into "A, 45/6", and "12/3" into "12/3A, 45/6".
      if (unit->GetBool("IsManual") && unit->GetByte("IsPomocnaIdent") == 0)
        numbers.unitNumbers += AnsiString(unit->GetString("PomocnaIdent"));
      AppendDescribedNumber(numbers.unitNumbers, AnsiString(unit->GetString("CisloStavby")) + "/" +
                                                 AnsiString(unit->GetString("CisloJednotky")));
      index = unit->GetDword("StavbaIdx");
    }
  }
  TKXDataObject* building = FindBuildingByIndex(deeds, index, ignored);
  // For type 83 only the first object walked adds a house number, while each one found adds its
  // unit: three units of one house give three unit numbers and one house number.
  if (building && (first || codes.propertyType != 83))
    AppendDescribedNumber(numbers.houseNumbers, building->GetString("CPAll"));
}

void WalkDescribedLand(TKXDataObject& data, TTitleObjectNumbers& numbers) {
  AppendDescribedNumber(numbers.parcels, JoinLandParcelNumbers(&data));
  AppendDescribedNumber(numbers.structures, JoinOtherStructureNames(&data, false));
  // The lists grow with each land, but the prices are passed by reference and can be replaced by a
  // later land.
  SetLandUnitPrices(data, numbers.landPrice, numbers.futureLandPrice);
}

void FillDescribedNumbers(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  const TTitleObjectNumbers numbers = WalkTitleObjectNumbers(review, codes);
  // Both prices are still NaN here when no land was walked.
  record.SetDouble("JC Poz S", numbers.landPrice);
  record.SetDouble("JC Poz B", numbers.futureLandPrice);
  record.SetString("Cislo popisne", numbers.houseNumbers);
  record.SetString("Cislo bytove jednotky", numbers.unitNumbers);
  record.SetString("Pozemky", numbers.parcels);
  record.SetString("Stavby", numbers.structures);
  if (codes.subject == psUnit) FillAppraisedUnitNumbers(review, record, "SPodil 1", "SPodil 2");
}

// The future state's construction and heating texts, from its first building.
void FillDescribedFutureTexts(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  if (codes.stateClass != 3) return;
  TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true);
  if (!future) return;
  // An empty text is not written, so the field keeps what the record already holds.
  if (const AnsiString text = BankConstructionText(future->GetDword("Konstrukcni charakteristika")); !text.empty())
    record.SetString("Konstrukce BS txt", text);
  if (const AnsiString text = BankHeatingText(future->GetDword("Vytapeni")); !text.empty())
    record.SetString("Vytapeni BS txt", text);
}

void FillDescribedAppraisalNumber(const TDescribedTitleLayout& layout, TKXDataObject& root, TKXDataObject& record) {
  // The two numberings exclude each other: a layout with numberPersonalItem gets "Cislo odhadu
  // txt" here, any other gets "Odhadce ICO" if the bank options exist.
  if (layout.numberPersonalItem) {
    record.SetString("Cislo odhadu txt", BankAppraisalNumberText(root, layout.numberPersonalItem));
    return;
  }
  if (TKXDataObject* banks = OptionGroup(ogBanky))
    record.SetString("Odhadce ICO", banks->GetString(layout.appraiserNumberItem));
}

void FillDescribedRisks(const TDescribedTitleLayout& layout, TKXDataObject& root, TKXDataObject& record) {
  // One list feeds both the text and the flag, so they cannot disagree. The flag is set even when
  // the record has no rich text under that name.
  const TRbRiskList risks = BuildRbRiskList(root);
  if (TWPRtfStorage* text = record.GetRichText(layout.riskText)) text->GetRtfText()->SetRtf(RbRiskListRtf(risks));
  record.SetBool(layout.riskFlag, risks.anyRisk);
}

}  // namespace

void FillDescribedTitlePage(const TDescribedTitleLayout& layout, TKXReview& review, TKXDataObject& record,
                        std::uint16_t currentYear) {
  TKXDataObject& root = review.GetRootData();
  if (!root.GetDataObject("Titulni strana")) return;
  // The year is that of the report run, not of the appraisal: 2021 gives false, 2022 and later
  // give true.
  if (layout.yearFlag) record.SetBool("Is2022", currentYear >= 2022);
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  // Kept until FillTitleDocumentName, which needs to know whether the kind was found.
  const bool kindFound = FillTitleTypeTexts(root, codes, record);
  FillTitleOwnersAndAddress(review, record);
  record.SetString("LVAll", LvNumbersText(root.GetDataObject("Listy vlastnictvi")));
  FillTitleConstruction(review, codes, false, record);
  FillUsualPricesPerArea(review, codes, record);
  FillDescribedFutureTexts(review, codes, record);
  FillTitleParties(root, record);
  // The false stands where FillBankTitlePage passes everyBuilding, so the item list holds one
  // building even when the number lists below cover several.
  FillTitleBuildingItems(review, codes, layout.itemClass, false, record);
  FillTitleAppraiserAndDeeds(root, record);
  FillDescribedAppraisalNumber(layout, root, record);
  FillTitleDocumentName(kindFound, record);
  FillDescribedNumbers(review, codes, record);
  FillDescribedRisks(layout, root, record);
  record.SetString("Typ nemovitosti txt", PropertyDescriptionText(review));
  record.SetString("Parcelni cisla txt", LandParcelsText(review));
  FillTitleLocationAndKind(root, codes, record);
}

TKXDataObject* DescribedTitlePageData(const TDescribedTitleLayout& layout, TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(&layout.pageClass);
  // The clock is read here and the year handed down, so the filling itself depends only on its
  // arguments.
  FillDescribedTitlePage(layout, *review, *record, Today().DecodeDate().year);
  return stack.AdoptRunRecord(std::move(record));
}

TTitleObjectNumbers WalkTitleObjectNumbers(TKXReview& review, const AppraisalCodes& codes) {
  TTitleObjectNumbers numbers;
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  bool firstBuilding = true;
  bool firstLand = true;
  // The two switches are independent. Type 82 outside groups 8 and 12 takes every building but
  // only the first land; group 8 takes every land, but every building only for types 81 to 83.
  const bool everyBuilding = codes.propertyGroup == 12 || (codes.propertyType >= 81 && codes.propertyType <= 83);
  const bool everyLand = codes.propertyGroup == 12 || codes.propertyGroup == 8;
  // The lambda changes the flags and the lists by reference, so numbers appear in the order in
  // which the objects are walked.
  ForEachObject(review, false, [&](TKXObject& object) {
    const AnsiString section = SectionCodeOf(object);
    TKXMethod* method = DescribedFirstMethod(object);
    if (!method) return;
    if (section == "SG_OBJEKTY" && (firstBuilding || everyBuilding)) {
      WalkDescribedBuilding(deeds, method->GetData(), codes, firstBuilding, numbers);
      // Cleared even if the deeds held no matching building, so "first" means the first object
      // walked, not the first number found.
      firstBuilding = false;
    } else if (section == "SG_POZEMKY" && (firstLand || everyLand)) {
      firstLand = false;
      WalkDescribedLand(method->GetData(), numbers);
    }
  });
  return numbers;
}
