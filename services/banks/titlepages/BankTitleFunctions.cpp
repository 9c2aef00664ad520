/*
 * Fills a bank's title page by running the shared title steps in a fixed order, with a layout
 * record choosing the optional ones. BankTitlePageData finds the appraisal on the report stack,
 * makes the record, has FillBankTitlePage fill it and hands it to the stack.
 */
#include "services/banks/titlepages/BankTitleFunctions.h"

#include "services/banks/common/BankPropertyTexts.h"
#include "services/banks/common/BankTitleTexts.h"
#include "services/banks/titlepages/TitlePageSteps.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "report/engine/stack/DataStack.h"
#include "report/functions/ReportLookups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"

#include <memory>

namespace {

void FillUseAndNumberTexts(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  // Only the town part needs the title page data, which is passed by reference; the use texts and
  // the numbers are filled without it.
  if (TKXDataObject* titlePage = root.GetDataObject("Titulni strana"))
    record.SetString("Cast obce txt", AppraisedBuildingTownPart(root.GetDataObject("Listy vlastnictvi"), *titlePage,
                                                                review.FindMethodData("SG_OBJEKTY", false)));
  FillBankUseTexts(root, record);
  FillAppraisedBuildingNumbers(review, codes, record);
}

}  // namespace

void FillBankTitlePage(const TBankTitleLayout& layout, TKXReview& review, TKXDataObject& record) {
  TKXDataObject& root = review.GetRootData();
  // Without the title page data the record stays as it was created, and BankTitlePageData still
  // puts it on the stack.
  if (!root.GetDataObject("Titulni strana")) return;
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  if (layout.useAndNumberTexts) FillUseAndNumberTexts(review, codes, record);
  // The result is kept for FillTitleDocumentName below, so the type texts must come first.
  const bool kindFound = FillTitleTypeTexts(root, codes, record);
  FillTitleOwnersAndAddress(review, record);
  FillTitleLandTexts(review, record);
  FillTitleParties(root, record);
  FillTitleAppraiserAndDeeds(root, record);
  FillTitleDocumentName(kindFound, record);
  FillTitleConstruction(review, codes, layout.useAndNumberTexts, record);
  // everyBuilding counts only when there is an item class to list buildings with.
  if (layout.itemClass) FillTitleBuildingItems(review, codes, *layout.itemClass, layout.everyBuilding, record);
  FillTitleLocationAndKind(root, codes, record);
}

TKXDataObject* BankTitlePageData(const TBankTitleLayout& layout, TDataStack& stack) {
  TKXReview* review = FindReview(stack);
  if (!review) return nullptr;
  // The unique_ptr owns the page until the stack adopts it, so an exception during filling frees
  // the record.
  auto record = std::make_unique<TKXDataClassObject>(&layout.pageClass);
  FillBankTitlePage(layout, *review, *record);
  return stack.AdoptRunRecord(std::move(record));
}
