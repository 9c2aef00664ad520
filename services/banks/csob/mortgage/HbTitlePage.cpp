/*
 * Fills the bank's title page record from one appraisal. The report function finds the appraisal
 * on the report stack, creates the record, has it filled and gives it to the stack. The filling
 * reads the appraisal's codes once and passes them to a series of steps, each of which writes its
 * own group of items into the same record. Items of the future state carry " BS" in their names.
 * Where a source or a text is missing, most steps leave the item unset instead of writing an empty
 * value.
 */
#include "services/banks/csob/mortgage/HbTitlePage.h"

#include "appraisal/sections/cost/CostAssessment.h"
#include "appraisal/sections/risks/RiskItems.h"
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/csob/mortgage/BookCodeLookups.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"

#include <memory>

namespace {

// The title page's list of property types has the accommodation unit but not the halls.
bool IsHbHallType(std::int16_t type) { return type >= 111 && type <= 115; }

// A null text, as for a code without a name, leaves the item as it was.
void SetHbTitleText(TKXDataObject& record, const char* item, const char* text) {
  if (text) record.SetString(item, text);
}

// Types 111 to 115 get no type text: 113 leaves the item unset, while 110 and 116 are looked up.
void FillHbTitleTypes(TKXDataObject& titlePage, const AppraisalCodes& codes, TKXDataObject& record) {
  if (!IsHbHallType(codes.propertyType))
    SetHbTitleText(record, "Typ nemovitosti txt", PropertyTypeFullName(codes.propertyType));
  SetHbTitleText(record, "Typ oceneni txt", ValuationTypeText(titlePage.GetDword("Typ stavby"), codes.subject, false));
  const TKXString& branch = titlePage.GetBookCode("HB Pobocka");
  // A branch code that is not in the bank's list finds no row, and the branch text stays unset.
  if (const BookCodeItem* row = FindBookCodeRow(std::string_view(branch.c_str(), branch.Length()), HbBranchCodes()))
    SetHbTitleText(record, "Pobocka txt", row->text);
}

void FillHbTitleRisks(TKXDataObject& root, TKXDataObject& record) {
  record.SetString("Seznam rizik", RiskSummaryText(&root, root.GetDataObject("Rizika")));
  // Only 1 (recommended) and 2 (not necessary) give a text; with another value the item stays
  // unset.
  const std::uint8_t insurance = root.GetByte("Rizika.Pojisteni povoden");
  if (insurance == 1) record.SetString("Nutnost pojisteni", "doporučuji"_cp);
  if (insurance == 2) record.SetString("Nutnost pojisteni", "není nutné"_cp);
}

// The building of the title deeds the current building method stands for: a unit's building for
// a unit; none (all ones) without a building method.
void FillHbBuildingReference(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // Stays at this value when there is no building method, and the two lookups at the end then run
  // with "no building".
  std::uint32_t building = kEmptyDword;
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false)) {
    building = data->GetDword("IdxStavbaLV");
    AnsiString message;
    if (codes.subject == psUnit)
      if (TKXDataObject* unit = FindUnitByIndex(deeds, building, message)) building = unit->GetDword("StavbaIdx");
    record.SetDouble("Posouzeni nakladu", PosouzeniNakladuClientCost(root));
  }
  // The call requires this argument; its result is not needed for the title page.
  bool isUsed = false;
  record.SetString("CislaParcel zastavenych", ParcelsUnderBuildingText(deeds, building, isUsed));
  record.SetString("CPCETxt", BuildingNumberCaption(deeds, building));
}

void FillHbLandPrices(TKXReview& review, TKXDataObject& record) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  // Both prices start empty and are filled by the call, so that a price the land method does not
  // give is left out of the record instead of being printed as a number.
  double price = KX_NaN;
  double futurePrice = KX_NaN;
  SetLandUnitPrices(*land, price, futurePrice);
  if (!is_NaN(price)) record.SetDouble("JC Poz S", price);
  if (!is_NaN(futurePrice)) record.SetDouble("JC Poz B", futurePrice);
}

// The texts of a building method's results and its kind of building ("Druh stavby").
void FillHbStateTexts(TKXDataObject& data, TKXDataObject& results, const char* suffix, TKXDataObject& record) {
  // The suffix goes inside the item name and brings its own leading space: "" gives "Typy bytu
  // txt", " BS" gives "Typy bytu BS txt". The names built here must match the items of the
  // record's class.
  const AnsiString state = suffix;
  record.SetString(("Typy bytu" + state + " txt").c_str(), results.GetString("Typ domku"));
  record.SetString(("Dispozice" + state + " txt").c_str(), results.GetString("Typ txt"));
  record.SetString(("Orientace" + state + " txt").c_str(), results.GetString("Orientace txt"));
  if (const SelItem* kind = FindSelItem(data.GetDword("Druh stavby"), PlacementItems()))
    SetHbTitleText(record, ("Druh stavby" + state + " txt").c_str(), kind->text);
}

void FillHbConstructionAndHeating(TKXDataObject& data, const char* suffix, TKXDataObject& record) {
  const AnsiString state = suffix;
  // An empty text is not written, so the item keeps what it had.
  if (const AnsiString text = BankConstructionText(data.GetDword("Konstrukcni charakteristika")); !text.empty())
    record.SetString(("Konstrukce" + state + " txt").c_str(), text);
  if (const AnsiString text = BankHeatingText(data.GetDword("Vytapeni")); !text.empty())
    record.SetString(("Vytapeni" + state + " txt").c_str(), text);
}

void FillHbCounts(TKXDataObject& data, const char* suffix, TKXDataObject& record) {
  const AnsiString state = suffix;
  record.SetDword(("Pocet bytu" + state).c_str(), data.GetDword("Pocet bytovych jednotek"));
  record.SetDword(("Pocet nebytu" + state).c_str(), data.GetDword("Pocet nebytovych jednotek"));
  // Parking places are a word while the two unit counts are dwords; the setters follow the item
  // types.
  record.SetWord(("Pocet stani" + state).c_str(), data.GetWord("Pocet stani"));
}

void FillHbBuildingNumbers(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  AnsiString houseNumbers;
  // For anything but a unit only the house numbers are filled; the unit number, the share and
  // "IsSameLV" are left alone.
  if (codes.subject != psUnit) {
    AppraisedBuildingNumbers(review, houseNumbers);
    record.SetString("Cislo popisne", houseNumbers);
    return;
  }
  AnsiString buildingNumber;
  AnsiString units;
  // Starts as 0/1, and a numerator still 0 after the call means that no share was found.
  TKXFraction share(0, 1, false);
  // The flag is read from the record and written back after the call, so this must run after any
  // step that sets it.
  bool sameLv = record.GetBool("IsSameLV");
  DescribeAppraisedBuildingHb(review, houseNumbers, buildingNumber, units, share, sameLv);
  record.SetBool("IsSameLV", sameLv);
  record.SetString("Cislo popisne", houseNumbers);
  record.SetString("Cislo bytove jednotky", units);
  const bool shared = share.GetNumerator() != 0;
  // A share of 1/4 is stored as 1 and 4; without a share both items get kEmptyDword, so that 0/1
  // is not taken for a real share.
  record.SetQword("VlastnicPodilCitatel", shared ? std::uint64_t(share.GetNumerator()) : kEmptyDword);
  record.SetQword("VlastnicPodilJmenovatel", shared ? std::uint64_t(share.GetDenominator()) : kEmptyDword);
}

void FillHbBuildings(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  if (codes.subject == psLand) return;
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false);
  // The texts come partly from the method's data and partly from its results, so both must exist
  // before anything of the current state is written.
  if (data && results) {
    FillHbBuildingNumbers(review, codes, record);
    FillHbConstructionAndHeating(*data, "", record);
    const AnsiString heating = BankHeatingText(data->GetDword("Vytapeni"));
    // With state class 2 there is no separate future method to read, so the current heating and,
    // below, the state texts are repeated under the " BS" names.
    if (codes.stateClass == 2 && !heating.empty()) record.SetString("Vytapeni BS txt", heating);
    FillHbCounts(*data, "", record);
    record.SetString("Podlazi jednotky", results->GetString("Podlazi txt"));
    FillHbStateTexts(*data, *results, "", record);
    if (codes.stateClass == 2) FillHbStateTexts(*data, *results, " BS", record);
  }
  TKXDataObject* futureData = review.FindMethodData("SG_OBJEKTY", true);
  TKXDataObject* futureResults = review.FindMethodResults("SG_OBJEKTY", true);
  // Only state class 3 reads the future method; its data fills the same " BS" items that class 2
  // takes from the current one.
  if (codes.stateClass == 3 && futureData && futureResults) {
    FillHbConstructionAndHeating(*futureData, " BS", record);
    FillHbCounts(*futureData, " BS", record);
    FillHbStateTexts(*futureData, *futureResults, " BS", record);
  }
}

// The files of the attachments that go to the bank's filing ("Podatelna"), summed.
std::uint32_t HbFiledFileCount(TKXDataObject& root) {
  std::uint32_t files = 0;
  TKXList* attachments = root.GetList("Podklady.Podklady");
  // The null test stands in the loop condition, so an appraisal without the list gives 0.
  for (std::uint16_t i = 0; attachments && i < attachments->GetCount(); ++i) {
    TKXBasic* element = attachments->GetItem(i);
    auto* attachment = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    if (!attachment || !attachment->GetBool("Podatelna")) continue;
    const std::uint32_t count = attachment->GetDword("Počet souboru"_cp);
    // An empty count is all ones and must not be added: 2 plus 0xFFFFFFFF would wrap round to 1.
    // Counts of 2, empty and 3 give 5.
    if (!is_NaN(count)) files += count;
  }
  return files;
}

}  // namespace

void FillHbTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Without a title page nothing is filled, and the record stays as the caller passed it.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  FillHbTitleTypes(*titlePage, codes, record);
  // The building method may be missing, so the pointer passed here can be null.
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  FillHbTitleRisks(root, record);
  FillHbBuildingReference(review, codes, record);
  FillHbLandPrices(review, record);
  FillHbBuildings(review, codes, record);
  // One walk over the valued objects gives both the parcels and the other structures.
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
  // An appraisal of land alone has no valued buildings to list as items.
  if (codes.subject != psLand) FillBankTitleItems(review, codes, record);
  FillBankOrderer(root, record);
  FillBankContractor(root, record, false);
  record.SetString("Cislo odhadu txt", titlePage->GetString("Cislo odhadu"));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  record.SetDword("Pocet souboru", HbFiledFileCount(root));
  FillBankLocationTexts(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
}

TKXDataObject* HbTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // The class is looked up by its name, so it has to be registered before the report runs.
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_HB_V"));
  FillHbTitlePage(*review, *record);
  // The record belongs to this function until here and is freed if filling it throws. The stack
  // then takes it over, and the caller gets a pointer it must not delete.
  return stack.AdoptRunRecord(std::move(record));
}
