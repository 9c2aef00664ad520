/*
 * Fills Equa bank's title page, either into a given record or as a new one for the report, from
 * one shared layout.
 */
#include "services/banks/equa/EqTitlePage.h"

#include "services/banks/equa/EqTitleClasses.h"
#include "services/banks/titlepages/DescribedTitlePages.h"

namespace {

// The two risk names must stay equal to those in EqTitleRows.
const TDescribedTitleLayout kEqTitleLayout{
    DC_TITULNI_EQ_V, DC_TITULNI_ITEM_EQ_V, "EQRizika", "IsEQRizika", "Equabank.Osobni cislo", nullptr, true};

}  // namespace

void FillEqTitlePage(TKXReview& review, TKXDataObject& record, std::uint16_t currentYear) {
  FillDescribedTitlePage(kEqTitleLayout, review, record, currentYear);
}

TKXDataObject* TitulniEQ(TDataStack& stack) { return DescribedTitlePageData(kEqTitleLayout, stack); }
