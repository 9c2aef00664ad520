/*
 * Ties Air Bank's classes and field names to the shared described title page, for a given record
 * or for the report's stack.
 */
#include "services/banks/air/AirTitlePage.h"

#include "services/banks/air/AirTitleClasses.h"
#include "services/banks/titlepages/DescribedTitlePages.h"
#include "core/time/KXDateTime.h"

namespace {

const TDescribedTitleLayout kAirTitleLayout{
    DC_TITULNI_Air_V, DC_TITULNI_ITEM_AIR_V, "AirRizika", "IsAirRizika", nullptr, "Airbank.Osobni cislo", false};

}  // namespace

void FillAirTitlePage(TKXReview& review, TKXDataObject& record) {
  // The year is today's, not one taken from the appraisal.
  FillDescribedTitlePage(kAirTitleLayout, review, record, Today().DecodeDate().year);
}

TKXDataObject* TitulniAir(TDataStack& stack) { return DescribedTitlePageData(kAirTitleLayout, stack); }
