/*
 * Binds the shared title-page code to this bank: one constant layout serves both the filling of a
 * given record and the report function.
 */
#include "services/banks/artesa/ArtesaTitlePage.h"

#include "services/banks/artesa/ArtesaDataClasses.h"
#include "services/banks/units/UnitTitlePages.h"
#include "core/data/KXDataClassObject.h"

namespace {

// The item builder goes in as a callback, so the shared code gets buildings of this bank's item
// class.
const TUnitTitleLayout kArtesaTitleLayout{DC_TITULNI_ARTESA_V, FillArtesaTitleItem, "Artesa.Osobni cislo", true, false};

}  // namespace

std::unique_ptr<TKXDataClassObject> FillArtesaTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass) {
  return BuildBankTitleItem(review, method, stateClass, DC_TITULNI_ITEM_ARTESA_V);
}

void FillArtesaTitlePage(TKXReview& review, TKXDataObject& record) { FillUnitTitlePage(kArtesaTitleLayout, review, record); }

TKXDataObject* ArtesaTitlePageData(TDataStack& stack) { return UnitTitlePageData(kArtesaTitleLayout, stack); }
