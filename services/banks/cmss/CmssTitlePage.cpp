/*
 * Builds the title page record of a report from the review on the data stack. CmssTitlePageData
 * creates the record, and FillCmssTitlePage passes it through a row of fillers, each responsible
 * for a group of items. Their order matters where two write the same item: the future building
 * must come after the current one. A nested list receives one record per listed building, made by
 * FillCmssBuildingItem. Both record classes have to be declared by RegisterCmssDataClasses before
 * any record is created.
 */
#include "services/banks/cmss/CmssTitlePage.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankPropertyTexts.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/epodatelna/EPodatelnaSettings.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/AppraisalNumber.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/report/ReportDeedTexts.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_CMSS_V;
// Its "Items" row points to the item class above, so this class has to be destroyed first.
TKXDataClass DC_TITULNI_CMSS_V;

namespace {

using kxrows::RunTime;

// Items with " BS" in their names are the future state's counterparts of those without it.
// SetCmssStateTexts puts these names together at run time, so a renamed row has to be changed
// there as well.
std::vector<DataItem> CmssTitlePageRows() {
  return BankTitlePageParcelHeadRows()
      .Add(BankTitlePageBuildingRows())
      .Add({
          RunTime("Druh stavby txt", dtString),
          RunTime("Druh stavby BS txt", dtString),
          RunTime("Dispozice txt", dtString),
          RunTime("Dispozice BS txt", dtString),
          RunTime("Orientace txt", dtString),
          RunTime("Orientace BS txt", dtString),
          RunTime("Podlazi jednotky", dtString),
      })
      .Add(BankTitlePageRebuildRows())
      .Add(BankTitlePageMarketRows())
      .Add(BankTitlePageLandPriceRows())
      .Add(BankTitlePageKindRows())
      .Add({RunTime("Items", dtList, &DC_TITULNI_ITEM_CMSS_V)})
      .Rows();
}

void InitCmssTitleItem(TKXDataObject* object) { CreateSubRecords(object, {"DS", "DB", "SS", "BS"}); }
void InitCmssTitlePage(TKXDataObject* object) { CreateSubRecords(object, {"Zhotovitel"}); }

// A null text leaves the item as it was, so callers can pass the result of a lookup directly.
void SetCmssText(TKXDataObject& record, const AnsiString& item, const char* text) {
  if (text) record.SetString(item.c_str(), text);
}

// The extended heating list's text of the code, worded by its group ("lokální - plyn"); null
// for a code the list lacks.
AnsiString CmssExtendedHeatingText(std::uint32_t heating) {
  // The list is flat: marker rows open and close a group, and the loop remembers the caption of
  // the open one. After the group row "lokální", the row "plyn" gives "lokální - plyn"; a row
  // outside any group gives its text alone. The markers are tested before the code, so a marker
  // row is never returned as a heating.
  const char* group = nullptr;
  for (const SelItem* row = HeatingItems(HeatingList::D); row->id != kSelItemEnd; ++row) {
    if (row->id == kSelItemGroupStart)
      group = row->text;
    else if (row->id == kSelItemGroupEnd)
      group = nullptr;
    else if (row->id == heating)
      return group ? AnsiString(group) + " - " + row->text : AnsiString(row->text);
  }
  // An unknown code gives an empty string, which SetCmssHeating takes as a sign to write nothing.
  return {};
}

// An unknown heating does not erase an earlier text. When the future building is written over the
// current one, the current heating therefore stays if the future code has no text.
void SetCmssHeating(TKXDataObject& record, const char* item, TKXDataObject& data) {
  if (const AnsiString text = CmssExtendedHeatingText(data.GetDword("Vytapeni")); !text.empty())
    record.SetString(item, text);
}

void SetCmssConstruction(TKXDataObject& record, const char* item, TKXDataObject& data) {
  if (const AnsiString text = BankConstructionText(data.GetDword("Konstrukcni charakteristika")); !text.empty())
    record.SetString(item, text);
}

// Unlike the texts, the counts are written without a test, so a second call replaces all three,
// even with empty values.
void SetCmssCounts(TKXDataObject& record, TKXDataObject& data) {
  record.SetDword("Pocet bytu", data.GetDword("Pocet bytovych jednotek"));
  record.SetDword("Pocet nebytu", data.GetDword("Pocet nebytovych jednotek"));
  record.SetWord("Pocet stani", data.GetWord("Pocet stani"));
}

// House types, layout, orientation and the kind of building of one state (suffix "" or " BS").
void SetCmssStateTexts(TKXDataObject& record, TKXDataObject& data, TKXDataObject* results, const char* suffix) {
  // The suffix goes into the middle of the name: " BS" gives "Dispozice BS txt" and "" gives
  // "Dispozice txt". The leading space belongs to the suffix.
  const AnsiString state = suffix;
  if (results) {
    record.SetString(("Typy bytu" + state + " txt").c_str(), results->GetString("Typ domku"));
    record.SetString(("Dispozice" + state + " txt").c_str(), results->GetString("Typ txt"));
    record.SetString(("Orientace" + state + " txt").c_str(), results->GetString("Orientace txt"));
  }
  // The kind of building comes from the entered data, so it is written even when the method has no
  // results.
  if (const SelItem* kind = FindSelItem(data.GetDword("Druh stavby"), PlacementItems()))
    SetCmssText(record, "Druh stavby" + state + " txt", kind->text);
}

void FillCmssCurrentBuilding(TKXReview& review, std::uint8_t stateClass, TKXDataObject& record) {
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  if (!data) return;
  TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false);
  SetCmssConstruction(record, "Konstrukce txt", *data);
  SetCmssHeating(record, "Vytapeni txt", *data);
  // State class 2 has no separate future building, so the current one also fills the future
  // state's heating here and its texts below.
  if (stateClass == 2) SetCmssHeating(record, "Vytapeni BS txt", *data);
  SetCmssCounts(record, *data);
  // The floors are taken from the current state alone; FillCmssFutureBuilding does not touch them.
  if (results) record.SetString("Podlazi jednotky", results->GetString("Podlazi txt"));
  SetCmssStateTexts(record, *data, results, "");
  if (stateClass == 2) SetCmssStateTexts(record, *data, results, " BS");
}

// A separate future state replaces the current state's heating and counts.
void FillCmssFutureBuilding(TKXReview& review, std::uint8_t stateClass, TKXDataObject& record) {
  if (stateClass != 3) return;
  TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true);
  if (!future) return;
  SetCmssConstruction(record, "Konstrukce BS txt", *future);
  // Goes under the current state's name, as do the counts below, so this function has to run after
  // FillCmssCurrentBuilding. The construction and the state texts have " BS" items of their own
  // and leave the current ones intact.
  SetCmssHeating(record, "Vytapeni txt", *future);
  SetCmssCounts(record, *future);
  SetCmssStateTexts(record, *future, review.FindMethodResults("SG_OBJEKTY", true), " BS");
}

// The parcels under the appraised building (a unit's building for a unit) and whether it is a
// part of its parcel.
void FillCmssBuildingParcels(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject* deeds = review.GetRootData().GetDataObject("Listy vlastnictvi");
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  // For a unit this number points to the unit, not to a building, and has to be translated. If it
  // is 4 and unit 4 has "StavbaIdx" 2, the parcels are those under building 2.
  std::uint32_t index = data ? data->GetDword("IdxStavbaLV") : kEmptyDword;
  AnsiString message;
  if (codes.subject == psUnit) {
    TKXDataObject* unit = FindUnitByIndex(deeds, index, message);
    // A unit that is not found gives the empty index, so that the unit's own number is not
    // mistaken for a building's.
    index = unit ? unit->GetDword("StavbaIdx") : kEmptyDword;
  }
  TKXDataObject* building = FindBuildingByIndex(deeds, index, message);
  bool isUsed = false;
  record.SetString("CislaParcel zastavenych", ParcelsUnderBuildingText(deeds, index, isUsed));
  // A building that was not found gets the same wording as one that is not a part of its parcel.
  record.SetString("Na pozemku txt",
                   building && building->GetBool("JeSoucasti") ? "součást pozemku p.č."_cp : "na pozemku parc. č."_cp);
}

void FillCmssLand(TKXReview& review, TKXDataObject& record) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  record.SetString("Pozemky", JoinLandParcelNumbers(land));
  record.SetString("Stavby", JoinOtherStructureNames(land, false));
  // NaN stands for a price that was not set. SetLandUnitPrices fills in what it finds, and a price
  // that is still NaN is not written, whereas a price of 0 is.
  double price = KX_NaN;
  double futurePrice = KX_NaN;
  SetLandUnitPrices(*land, price, futurePrice);
  if (!is_NaN(price)) record.SetDouble("JC Poz S", price);
  if (!is_NaN(futurePrice)) record.SetDouble("JC Poz B", futurePrice);
}

void FillCmssItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXList* items = record.GetList("Items");
  if (!items) return;
  // Returning from the callback ends the visit of one object, not the walk. The flag makes the
  // remaining visits do nothing.
  bool ended = false;
  ForEachObject(review, false, [&](TKXObject& object) {
    // The object must hold a bundle of methods with at least one in it before GetMethod(0) is
    // called.
    if (ended || SectionCodeOf(object) != "SG_OBJEKTY" || object.GetData().TestData("Methods") != dtBundle ||
        object.MethodCount() == 0)
      return;
    auto item = FillCmssBuildingItem(review, *object.GetMethod(0), codes.stateClass);
    item->SetString("Zahlavi", PropertyTypeCaption(codes.propertyType));
    items->Insert(item.release());
    // Property group 8 lists every building, the other groups just the first one. With three
    // buildings, group 8 gives three items and group 1 gives one.
    ended = codes.propertyGroup != 8;
  });
}

void FillCmssTypes(TKXDataObject& titlePage, const AppraisalCodes& codes, TKXDataObject& record) {
  SetCmssText(record, "Typ nemovitosti txt", PropertyTypeFullName(codes.propertyType));
  // Both a null and an empty text leave the item unset.
  if (const char* text = ValuationTypeText(titlePage.GetDword("Typ stavby"), codes.subject, false); text && *text)
    record.SetString("Typ oceneni txt", text);
  // Property type 81 counts as a house whatever its group. The other flags depend on the group
  // alone.
  record.SetBool("IsRD", codes.propertyGroup == 1 || codes.propertyType == 81);
  record.SetBool("IsChata", codes.propertyGroup == 4);
  record.SetBool("IsGaraz", codes.propertyGroup == 5);
  record.SetBool("IsByt", codes.propertyGroup == 2);
  record.SetBool("IsNebyt", codes.propertyGroup == 3);
}

}  // namespace

void RegisterCmssDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // The item class is declared before the page class that refers to it. Both vectors are static
  // because Declare receives bare pointers to their rows.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  DC_TITULNI_ITEM_CMSS_V.Declare("DC_TITULNI_ITEM_CMSS_V", 0, titleItemRows.data(), 0, InitCmssTitleItem, nullptr, true);
  static std::vector<DataItem> titleRows = CmssTitlePageRows();
  DC_TITULNI_CMSS_V.Declare("DC_TITULNI_CMSS_V", 0, titleRows.data(), 0, InitCmssTitlePage, nullptr, true);
}

AnsiString CmssAppraisalNumberText(TKXDataObject& root) {
  const AnsiString number = root.GetString("Titulni strana.Cislo odhadu");
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  // Appraisals of kinds 2 and 3 keep the number exactly as it was entered; the others get one
  // built from the personal number, the date and the entered number.
  if (kind == 2 || kind == 3) return number;
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString personal = banks ? AnsiString(banks->GetString("CMSS.Osobni cislo")) : AnsiString();
  const AnsiString date = root.GetString("Titulni strana.Datum vyhotoveni");
  // The joined text serves only as a test for having anything to build from. The result comes from
  // EPodatelnaAppraisalId, which takes the date before the number, while the test lists them the
  // other way round.
  if (JoinAppraisalNumberParts({personal, number, date}).empty()) return AnsiString();
  return EPodatelnaAppraisalId(personal, date, number);
}

// Chooses the record class for the shared builder. The caller owns the result; FillCmssItems
// passes it on to the page's list.
std::unique_ptr<TKXDataClassObject> FillCmssBuildingItem(TKXReview& review, TKXMethod& method,
                                                         std::uint8_t stateClass) {
  return BuildBankTitleItem(review, method, stateClass, DC_TITULNI_ITEM_CMSS_V);
}

void FillCmssTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Without a title page nothing is filled, and the report receives the record as it was created.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  FillCmssTypes(*titlePage, codes, record);
  FillBankDeedTexts(root, review.FindMethodData("SG_OBJEKTY", false), record);
  FillBankUseTexts(root, record);
  FillCmssBuildingParcels(review, codes, record);
  FillCmssLand(review, record);
  FillCmssCurrentBuilding(review, codes.stateClass, record);
  FillCmssFutureBuilding(review, codes.stateClass, record);
  FillAppraisedBuildingNumbers(review, codes, record);
  FillCmssItems(review, codes, record);
  FillBankOrderer(root, record);
  FillBankContractor(root, record, false);
  // The composed number is printed here, not the bare yearly number from the title page.
  record.SetString("Cislo odhadu txt", CmssAppraisalNumberText(root));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  FillBankLocationTexts(root, record);
}

// Returns null when the stack holds no review. Otherwise the record belongs to the unique_ptr
// until the stack adopts it, so it is freed if a filler throws.
TKXDataObject* CmssTitlePageData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(&DC_TITULNI_CMSS_V);
  FillCmssTitlePage(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
