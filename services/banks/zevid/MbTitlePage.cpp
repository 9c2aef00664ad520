/*
 * Binds one layout, which holds the title class, the item builder and the name of the number's
 * item, to the shared title-page routines, so filling a given record and making a page from the
 * stack follow the same settings.
 */
#include "services/banks/zevid/MbTitlePage.h"

#include "services/banks/zevid/MbDataClasses.h"
#include "services/banks/units/UnitTitlePages.h"
#include "core/data/KXDataClassObject.h"

namespace {

const TUnitTitleLayout kMbTitleLayout{DC_TITULNI_MB_V, FillMbTitleItem, "zEvid.Osobni cislo", false, false};

}  // namespace

std::unique_ptr<TKXDataClassObject> FillMbTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass) {
  return BuildBankTitleItem(review, method, stateClass, DC_TITULNI_ITEM_MB_V);
}

void FillMbTitlePage(TKXReview& review, TKXDataObject& record) { FillUnitTitlePage(kMbTitleLayout, review, record); }

TKXDataObject* MbTitlePageData(TDataStack& stack) { return UnitTitlePageData(kMbTitleLayout, stack); }
