/*
 * One layout serves both entries: a record given by the caller, or a page made for the report's
 * stack. It carries FillInvestownTitleItem as the builder of a building's record.
 */
#include "services/banks/investown/InvestownTitlePage.h"

#include "services/banks/investown/InvestownDataClasses.h"
#include "services/banks/units/UnitTitlePages.h"
#include "core/data/KXDataClassObject.h"

namespace {

const TUnitTitleLayout kInvestownTitleLayout{DC_TITULNI_INVESTOWN_V, FillInvestownTitleItem, "Investown.Osobni cislo", true, true};

}  // namespace

// The item's record class is fixed here, not the page's; the state class passes through unchanged.
std::unique_ptr<TKXDataClassObject> FillInvestownTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass) {
  return BuildTitleBuildingItem(review, method, stateClass, DC_TITULNI_ITEM_INVESTOWN_V);
}

void FillInvestownTitlePage(TKXReview& review, TKXDataObject& record) { FillUnitTitlePage(kInvestownTitleLayout, review, record); }

TKXDataObject* InvestownTitlePageData(TDataStack& stack) { return UnitTitlePageData(kInvestownTitleLayout, stack); }
