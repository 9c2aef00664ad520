/*
 * Builds the title page record that a report prints for this methodology. CkomTitleReportData
 * finds the review on the data stack, creates a record, lets FillCkomTitlePage fill it and gives
 * it to the stack. The values come from the review's root data and from the data of its building
 * and land methods. RegisterCkomDataClasses must have run before the first record is made. Items
 * are addressed by name, so a name used by a filler has to match a row of the record class
 * exactly.
 */
#include "services/banks/ckom/CkomTitlePage.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/common/BankTitleTexts.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/texts/OwnerLines.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/CadastralReportData.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/report/ReportDeedTexts.h"

#include <memory>

// Has no rows until RegisterCkomDataClasses declares them. Records are created with its address,
// so the object has to outlive them.
TKXDataClass DC_TITULNI_CKOM_V;

namespace {

using kxrows::RunTime;

// The shared row groups are mixed with the rows of this page. Some items set below, such as
// "Pozemky" and "Objednatel jmeno", are not named here and depend on the shared groups.
std::vector<DataItem> CkomTitlePageRows() {
  return TBankTitlePageRows()
      .Add({
          RunTime("Nazev dokumentu", dtString),
          RunTime("Cislo odhadu txt", dtString),
          RunTime("Typ nemovitosti txt", dtString),
          RunTime("Typ oceneni txt", dtString),
          RunTime("Nazev nemovitosti", dtString),
          RunTime("Adresa nemovitosti", dtString),
      })
      .Add(BankTitlePageOrdererRows())
      .Add({
          RunTime("Klient jmeno", dtString),
          RunTime("Klient adresa", dtString),
          RunTime("Zhotovitel", dtDataObject, &DC_ADRESA),
          RunTime("Zhotovitel jmeno", dtString),
          RunTime("Zhotovitel adresa", dtString),
          RunTime("Pocet stran priloh", dtDword),
          RunTime("Mesto6pad", dtString),
          RunTime("Katastralni udaje", dtList, &DC_STRING_LIST),
          RunTime("Vlastnici S", dtList, &DC_STRING_LIST),
          RunTime("Vlastnici P", dtList, &DC_STRING_LIST),
          RunTime("Konstrukce", dtDword),
          RunTime("Konstrukce BS", dtDword),
          RunTime("Pocet obyvatel", dtDword),
          RunTime("Demograficky vyvoj txt", dtString),
          RunTime("Vytapeni txt", dtString),
      })
      .Add(BankTitlePageKindRows())
      .Add({RunTime("Prodejnost txt", dtString)})
      .Rows();
}

// Rows are found by code, not by position, which is why 8 and 9 can stand between 1 and 2. Title
// pages hold the code, so an existing code must keep its meaning. There is no row for 4: a page
// holding it finds nothing and gets no document name. The end row has to stay last.
const SelItem kCkomValueCategories[] = {
    PlainSelItem(0, "Tržní hodnota (obvyklá cena)"_cp),
    PlainSelItem(1, "Hodnota současného využití (value in use)"_cp),
    PlainSelItem(8, "Hodnota budoucího využití"_cp),
    PlainSelItem(9, "Hodnota alternativního využití"_cp),
    PlainSelItem(2, "Investiční hodnota (investment value)"_cp),
    PlainSelItem(3, "Pojistitelná hodnota (insurable value)"_cp),
    PlainSelItem(5, "Hodnota zbytkového materiálu (salvage value)"_cp),
    PlainSelItem(6, "Likvidační hodnota (liquidation value)"_cp),
    PlainSelItem(7, "Objektivizovaná hodnota"_cp),
    kSelItemEndRow,
};

// The bank's line writes the region's word before every region's name that does not hold it.
AnsiString CkomCadastralLine(TKXDataObject& deed) { return CadastralLocationLine(deed, "Kraj "); }

// The orderer's name is worked out from the whole title page, the client's from the client's own
// record. The contractor, the third party on the page, is filled separately by FillBankContractor.
void FillCkomParties(TKXDataObject& titlePage, TKXDataObject& record) {
  TKXDataObject* orderer = titlePage.GetDataObject("Objednatel");
  TKXDataObject* client = titlePage.GetDataObject("Klient");
  record.SetString("Objednatel jmeno", OrdererNameText(titlePage));
  record.SetString("Objednatel adresa", FormatAddressLine(orderer));
  record.SetString("Klient jmeno", FormatClientName(client));
  record.SetString("Klient adresa", FormatAddressLine(client));
}

// The construction code of the building (of the future building for a separate future state)
// and the heating text of the building that speaks for the page.
void FillCkomBuilding(TKXReview& review, std::uint8_t stateClass, TKXDataObject& record) {
  if (TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false)) {
    record.SetDword("Konstrukce", building->GetDword("Konstrukcni charakteristika"));
    // In state class 2 the same building stands for both states, so its construction code goes
    // into both items.
    if (stateClass == 2) record.SetDword("Konstrukce BS", building->GetDword("Konstrukcni charakteristika"));
    record.SetString("Vytapeni txt", BankHeatingText(building->GetDword("Vytapeni")));
  }
  // This step has to follow the current building because it overwrites the heating text. In state
  // class 3 the record ends with the current building's "Konstrukce" and the future building's
  // "Konstrukce BS" and "Vytapeni txt". Without data for the future building the current heating
  // text stays.
  if (stateClass != 3) return;
  if (TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true)) {
    record.SetDword("Konstrukce BS", future->GetDword("Konstrukcni charakteristika"));
    record.SetString("Vytapeni txt", BankHeatingText(future->GetDword("Vytapeni")));
  }
}

}  // namespace

void RegisterCkomDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // Static, so that the rows outlive this call: Declare receives a bare pointer into the vector.
  static std::vector<DataItem> titleRows = CkomTitlePageRows();
  DC_TITULNI_CKOM_V.Declare("DC_TITULNI_CKOM_V", 0, titleRows.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}

const SelItem* CkomValueCategoryItems() { return kCkomValueCategories; }

void AppendCkomCadastralLines(TKXDataObject& identification, TKXList& lines) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  const std::uint16_t count = deeds ? deeds->GetCount() : 0;
  // The condition covers both tests. With three deeds, mode 0 takes one and any other mode takes
  // three; with no deeds the result is 0 in every mode, so the loop does not run.
  const std::uint16_t taken = identification.GetByte("LV mode") == 0 && count > 0 ? 1 : count;
  for (std::uint16_t d = 0; d < taken; ++d) {
    TKXDataObject* deed = titledeed::RecordAt(deeds, d);
    // A skipped deed is not replaced by the next one. In mode 0 a first deed without a number
    // therefore gives no line at all.
    if (!deed || !titledeed::HasDeedNumber(*deed)) continue;
    auto line = std::make_unique<TKXDataClassObject>(&DC_STRING_LIST);
    line->SetString("String", CkomCadastralLine(*deed));
    // The test looks at the list, not at the deed's index. If deed 0 is skipped, deed 1 still gets
    // the caption, while a list that already holds lines gets no second one.
    if (lines.GetCount() == 0) line->SetString("Name", "Katastrální údaje:"_cp);
    // From here on the list holds the line; release() keeps the unique_ptr from deleting it.
    lines.Insert(line.release());
  }
}

void FillCkomTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // This is the record that holds the deeds and their mode. The list of the same name that
  // AppendCkomCadastralLines reads lies one level deeper, inside this record.
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // Without a title page the record stays as it was created, and CkomTitleReportData still returns
  // it.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (const char* name = PropertyTypeFullName(codes.propertyType)) record.SetString("Typ nemovitosti txt", name);
  record.SetString("Typ oceneni txt", ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false));
  TKXList* buildingOwners = record.GetList("Vlastnici S");
  TKXList* landOwners = record.GetList("Vlastnici P");
  // Owners of buildings and of land are filled in one call, so both lists must be there.
  if (buildingOwners && landOwners) FillReportOwnerLines(*titlePage, deeds, *buildingOwners, *landOwners);
  record.SetString("Adresa nemovitosti",
                   AppraisedPropertyAddress(deeds, *titlePage, review.FindMethodData("SG_OBJEKTY", false)));
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  record.SetString("Pozemky", JoinLandParcelNumbers(land));
  record.SetString("Stavby", JoinOtherStructureNames(land, false));
  FillCkomParties(*titlePage, record);
  FillBankContractor(root, record, false);
  // The number is taken as the title page holds it and is not put together from parts.
  record.SetString("Cislo odhadu txt", titlePage->GetString("Cislo odhadu"));
  // The chosen kind of value serves as the document's name. A code without a row leaves the name
  // untouched.
  const SelItem* category = FindSelItem(titlePage->GetDword("CKOM Kategorie hodnoty"), kCkomValueCategories);
  if (category) record.SetString("Nazev dokumentu", category->text);
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  if (TKXList* lines = record.GetList("Katastralni udaje"); lines && deeds) {
    // Emptied first, because AppendCkomCadastralLines adds to what is there and writes its caption
    // only into an empty list.
    lines->Clear(true);
    AppendCkomCadastralLines(*deeds, *lines);
  }
  FillCkomBuilding(review, codes.stateClass, record);
  FillBankLocationTexts(root, record);
  FillPropertyKindFlags(codes.propertyGroup, record);
}

// The unique_ptr owns the record while it is being filled, so an exception frees it. Ownership
// then moves to the stack, and the caller must not delete the returned pointer.
TKXDataObject* CkomTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(&DC_TITULNI_CKOM_V);
  FillCkomTitlePage(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
