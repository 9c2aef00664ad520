/*
 * Copies the appraisal's data into a bank's page record in separate steps, each reading the root
 * or the first method of a section and writing items by name. Most steps stand alone, but
 * FillTitleDocumentName reads back the two texts that FillTitleTypeTexts wrote and takes its
 * result, so it has to run after it. The property group and state class in the codes choose
 * between the current and future building and between one item and several. Missing source records
 * mostly leave the items as they were.
 */
#include "services/banks/titlepages/TitlePageSteps.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/ckom/CkomTitlePage.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "report/data/TitlePageReportData.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/report/ReportDeedTexts.h"

#include <memory>

namespace {

// Gives the first method of a building object, and null for an object of another section, one
// whose "Methods" is no bundle, or one with an empty bundle.
TKXMethod* TitlePageBuildingMethod(TKXObject& object) {
  if (SectionCodeOf(object) != "SG_OBJEKTY" || object.GetData().TestData("Methods") != dtBundle) return nullptr;
  return object.MethodCount() > 0 ? object.GetMethod(0) : nullptr;
}

// An empty text leaves the item alone, so a code without a text does not wipe out what an earlier
// step wrote.
void SetTitleTextWhenFound(TKXDataObject& record, const char* item, const AnsiString& text) {
  if (!text.empty()) record.SetString(item, text);
}

}  // namespace

bool FillTitleTypeTexts(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& record) {
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  // A null and an empty text both count as not found. A missing property type text does not affect
  // the result, which speaks of the valuation kind only.
  const char* kind = ValuationTypeText(root.GetDword("Titulni strana.Typ stavby"), codes.subject, false);
  if (!kind || !*kind) return false;
  record.SetString("Typ oceneni txt", kind);
  return true;
}

void FillTitleOwnersAndAddress(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  TKXList* buildingOwners = record.GetList("Vlastnici S");
  TKXList* landOwners = record.GetList("Vlastnici P");
  // The address is written last, so a record lacking either owner list gets no address from this
  // step either.
  if (!titlePage || !buildingOwners || !landOwners) return;
  // Both lists are emptied first, so lines from an earlier filling of the same record do not stay.
  buildingOwners->Clear(true);
  landOwners->Clear(true);
  FillReportOwnerLines(*titlePage, deeds, *buildingOwners, *landOwners);
  record.SetString("Adresa nemovitosti",
                   AppraisedPropertyAddress(deeds, *titlePage, review.FindMethodData("SG_OBJEKTY", false)));
}

void FillTitleLandTexts(TKXReview& review, TKXDataObject& record) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return;
  record.SetString("Pozemky", JoinLandParcelNumbers(land));
  record.SetString("Stavby", JoinOtherStructureNames(land, false));
}

void FillTitleParties(TKXDataObject& root, TKXDataObject& record) {
  TKXDataObject* orderer = root.GetDataObject("Titulni strana.Objednatel");
  TKXDataObject* client = root.GetDataObject("Titulni strana.Klient");
  // The orderer's name is formed from the whole title page, not from the orderer's record as the
  // address is.
  if (TKXDataObject* titlePage = root.GetDataObject("Titulni strana"))
    record.SetString("Objednatel jmeno", OrdererNameText(*titlePage));
  record.SetString("Objednatel adresa", FormatAddressLine(orderer));
  record.SetString("Klient jmeno", FormatClientName(client));
  record.SetString("Klient adresa", FormatAddressLine(client));
  // The row exists only on pages whose head was made with the banker shape; elsewhere the contact
  // is not even formatted.
  if (record.HasItem("Banker jmeno", dtString))
    record.SetString("Banker jmeno", FormatClientName(root.GetDataObject("Titulni strana.HS Kontakt")));
}

void FillTitleAppraiserAndDeeds(TKXDataObject& root, TKXDataObject& record) {
  FillBankContractor(root, record, false);
  record.SetString("Cislo odhadu txt", root.GetString("Titulni strana.Cislo odhadu"));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  TKXList* lines = record.GetList("Katastralni udaje");
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // The appraiser, the number and the page count are already written here, so a record without the
  // list loses only the cadastral lines.
  if (!lines) return;
  // The list is emptied even when there are no deeds, so it then ends up empty rather than with
  // old lines.
  lines->Clear(true);
  // The same lines as the CKOM page's.
  if (deeds) AppendCkomCadastralLines(*deeds, *lines);
}

void FillTitleDocumentName(bool valuationKindFound, TKXDataObject& record) {
  // Without the kind the name would end in a bare ", ".
  if (!valuationKindFound) return;
  record.SetString("Nazev dokumentu", AnsiString(record.GetString("Typ nemovitosti txt")) + ", " +
                                          AnsiString(record.GetString("Typ oceneni txt")));
}

void FillTitleConstruction(TKXReview& review, const AppraisalCodes& codes, bool constructionText,
                           TKXDataObject& record) {
  if (TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false)) {
    const std::uint32_t construction = data->GetDword("Konstrukcni charakteristika");
    record.SetDword("Konstrukce", construction);
    // In the state class 2 one building serves both items: a code of 4 is written to "Konstrukce"
    // and "Konstrukce BS" alike. In the state class 3 the second comes from the future building
    // below, so 4 now and 6 later give 4 and 6. Other classes leave "Konstrukce BS" unwritten.
    if (codes.stateClass == 2) record.SetDword("Konstrukce BS", construction);
    SetTitleTextWhenFound(record, "Vytapeni txt", BankHeatingText(data->GetDword("Vytapeni")));
    if (constructionText) SetTitleTextWhenFound(record, "Konstrukce txt", BankConstructionText(construction));
  }
  if (codes.stateClass != 3) return;
  if (TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true)) {
    record.SetDword("Konstrukce BS", future->GetDword("Konstrukcni charakteristika"));
    SetTitleTextWhenFound(record, "Vytapeni txt", BankHeatingText(future->GetDword("Vytapeni")));
  }
}

void FillTitleBuildingItems(TKXReview& review, const AppraisalCodes& codes, TKXDataClass& itemClass,
                            bool everyBuilding, TKXDataObject& record) {
  TKXList* items = record.GetList("Items");
  if (!items) return;
  // Group 8 takes further buildings even when the caller did not ask for every one.
  const bool takesFurther = everyBuilding || codes.propertyGroup == 8;
  bool ended = false;
  ForEachObject(review, false, [&](TKXObject& object) {
    // The callback returns nothing that could stop the walk, so the remaining objects are still
    // visited and skipped through this flag. It is set only after an item was inserted: with land,
    // a building without methods, building A and building B, the single item is A's.
    TKXMethod* method = ended ? nullptr : TitlePageBuildingMethod(object);
    if (!method) return;
    std::unique_ptr<TKXDataClassObject> item = BuildTitleBuildingItem(review, *method, codes.stateClass, itemClass);
    item->SetString("Zahlavi", PropertyTypeCaption(codes.propertyType));
    // The list takes over the item here; until then the unique_ptr frees it if setting the caption
    // throws.
    items->Insert(item.release());
    ended = !takesFurther;
  });
  // The totals are given nothing but the record, so they have to follow the walk that fills its
  // "Items".
  FillBankBuildingTotals(record);
}

void FillTitleLocationAndKind(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& record) {
  FillBankLocationTexts(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
  const std::uint32_t group = codes.propertyGroup;
  // Groups 1, 2 and 7 give false and every other group true, 8 and 12 included; the flag is
  // written only where the page declares it.
  if (record.HasItem("IsOstatni", dtBool)) record.SetBool("IsOstatni", group != 1 && group != 2 && group != 7);
}
