/*
 * Fills the title page record from the open review in a series of steps and hands a new record of
 * this kind to the report's data stack. The steps share one record, and some read or replace what
 * an earlier one wrote, so their order is part of the result. The appraisal's codes are read once
 * and passed to the steps that depend on the subject, the property group or the state class. The
 * risk list is also built once and feeds both the printed text and its flag.
 */
#include "services/banks/rb/RbTitlePage.h"

#include "services/banks/common/BankObjectWalk.h"
#include "services/banks/common/BankPricesPerArea.h"
#include "services/banks/common/BankTitleItem.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/rb/RbPropertyTexts.h"
#include "services/banks/rb/RbRiskList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"
#include "report/data/CadastralReportData.h"
#include "report/data/TitlePageReportData.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/report/ReportDeedTexts.h"

#include <memory>

namespace {

void SetRbText(TKXDataObject& record, const char* item, const AnsiString& text) {
  // An empty text leaves the item as the record already has it, instead of overwriting it.
  if (!text.empty()) record.SetString(item, text);
}

void FillRbObjectWalk(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  const TBankObjectWalk walk = WalkBankTitleObjects(review, codes);
  // Without a share both items keep their present values, so a missing share is not written as a
  // figure.
  if (walk.hasUnitShare) {
    record.SetQword("SPodil 1", walk.unitShare[0]);
    record.SetQword("SPodil 2", walk.unitShare[1]);
  }
  if (!walk.onParcelText.empty()) record.SetString("Na pozemku txt", walk.onParcelText);
  record.SetString("Cislo popisne", walk.houseNumbers);
  record.SetString("Cislo bytove jednotky", walk.unitNumbers);
  record.SetString("CislaParcel zastavenych", walk.builtParcels);
  record.SetString("Pozemky", walk.landParcels);
  record.SetString("Stavby", walk.otherStructures);
}

void FillRbBuildings(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject* data = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* results = review.FindMethodResults("SG_OBJEKTY", false);
  // The texts draw on both the input data and the results; if either is missing, the whole group
  // is skipped.
  if (data && results) {
    FillBankBuildingTexts(*data, *results, "", record);
    record.SetString("Podlazi jednotky", results->GetString("Podlazi txt"));
  }
  if (TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false)) {
    record.SetString("Pozemky", JoinLandParcelNumbers(land));
    record.SetString("Stavby", JoinOtherStructureNames(land, false));
    // The prices start from the record's own values, so one that SetLandUnitPrices leaves alone is
    // written back unchanged.
    double price = record.GetDouble("JC Poz S");
    double futurePrice = record.GetDouble("JC Poz B");
    SetLandUnitPrices(*land, price, futurePrice);
    record.SetDouble("JC Poz S", price);
    record.SetDouble("JC Poz B", futurePrice);
  }
  // Only state class 3 has separate future buildings. Their texts get the suffix " BS", which
  // keeps them from overwriting the unsuffixed ones set above.
  if (codes.stateClass != 3) return;
  TKXDataObject* futureData = review.FindMethodData("SG_OBJEKTY", true);
  TKXDataObject* futureResults = review.FindMethodResults("SG_OBJEKTY", true);
  if (futureData && futureResults) FillBankBuildingTexts(*futureData, *futureResults, " BS", record);
}

void FillRbOrderer(TKXDataObject& root, TKXDataObject& record) {
  // This has to come first, because the name and address joined below are read back from the
  // record, while the telephone and e-mail come from the appraisal.
  FillBankOrderer(root, record);
  // The parts the orderer has, joined by commas: a missing address leaves no comma behind.
  AnsiString full;
  for (const AnsiString& part :
       {AnsiString(record.GetString("Objednatel jmeno")), AnsiString(record.GetString("Objednatel adresa")),
        AnsiString(root.GetString("Titulni strana.Objednatel.Telefon")),
        AnsiString(root.GetString("Titulni strana.Objednatel.Email"))})
    if (!part.empty()) full += (full.empty() ? AnsiString() : AnsiString(", ")) + part;
  // A name and a telephone alone give "name, telephone"; with no part at all the item is set to an
  // empty text.
  record.SetString("Objednatel full", full);
}

void FillRbGroupFlags(std::uint32_t group, TKXDataObject& record) {
  FillPropertyKindFlags(group, record);
  // Both flags are written each time, also as false: group 7 sets "IsBD" alone, group 4 sets
  // "IsOstatni" alone, and groups 1 and 2 set neither.
  record.SetBool("IsBD", group == 7);
  record.SetBool("IsOstatni", group != 1 && group != 2 && group != 7);
}

bool LastProtocolIdentifies(TKXDataObject& root) {
  TKXList* protocols = root.GetList("Protokoly");
  // An empty list must leave here, since count - 1 would otherwise wrap to index 65535.
  if (!protocols || protocols->GetCount() == 0) return false;
  // Only the last protocol decides; an identification marked in an earlier one does not count.
  TKXDataObject* last = titledeed::RecordAt(protocols, std::uint16_t(protocols->GetCount() - 1));
  return last && last->GetBool("Prot Identifikace");
}

}  // namespace

void FillRbTitlePage(TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  // Without a title page section nothing is written, and the record stays as it was passed in.
  if (!titlePage) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  TKXDataObject* building = review.FindMethodData("SG_OBJEKTY", false);
  SetRbText(record, "Typ oceneni txt", ValuationTypeText(titlePage->GetDword("Typ stavby"), codes.subject, false));
  AnsiString address = AppraisedPropertyAddress(deeds, *titlePage, building);
  // The protocol's label stands in only for an empty address, and may itself be empty.
  record.SetString("Adresa nemovitosti", address.empty() ? RbProtocolBuildingText(root) : address);
  FillBankDeedTexts(root, building, record);
  FillBankUseTexts(root, record);
  FillRbObjectWalk(review, codes, record);
  // Runs after the walk so that the parcel numbers and structure names of the current land object
  // replace the walk's "Pozemky" and "Stavby". In the reverse order the walk's texts would win.
  FillRbBuildings(review, codes, record);
  FillBankTitleItems(review, codes, record);
  FillRbOrderer(root, record);
  FillBankContractor(root, record, false);
  record.SetString("Cislo odhadu txt", BankAppraisalNumberText(root, "RB.Osobni cislo"));
  record.SetDword("Pocet stran priloh", AttachedPageCount(root));
  FillUsualPricesPerArea(review, codes, record);
  FillBankLocationTexts(root, record);
  FillRbGroupFlags(codes.propertyGroup, record);
  const TRbRiskList risks = BuildRbRiskList(root);
  if (LastProtocolIdentifies(root)) FillReportCadastralData(review, record);
  record.SetString("Typ nemovitosti txt", RbPropertyDescriptionText(review));
  record.SetString("Parcelni cisla txt", LandParcelsText(review));
  if (TWPRtfStorage* text = record.GetRichText("RBRizika")) text->GetRtfText()->SetRtf(RbRiskListRtf(risks));
  // The flag follows the present risks, not the lines: a list holding only no-risk texts fills
  // "RBRizika" yet leaves this false.
  record.SetBool("IsRBRizika", risks.anyRisk);
}

TKXDataObject* RbTitleReportData(TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // The unique_ptr owns the record while it is filled; the move then passes it to the stack, so
  // the caller must not free the returned pointer.
  auto record = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_TITULNI_RB_V"));
  FillRbTitlePage(*review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
