/*
 * Two entry points hand one constant layout to the shared title-page code: one fills the caller's
 * record, the other makes the page from the report's data stack.
 */
#include "services/banks/partners/PartnersTitlePage.h"

#include "services/banks/partners/PartnersTitleClasses.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

const TBankTitleLayout kPartnersTitleLayout{DC_TITULNI_PARTNERS_V, &DC_TITULNI_ITEM_PARTNERS_V, true, true};

}  // namespace

void FillPartnersTitlePage(TKXReview& review, TKXDataObject& record) { FillBankTitlePage(kPartnersTitleLayout, review, record); }

TKXDataObject* TitulniPB(TDataStack& stack) { return BankTitlePageData(kPartnersTitleLayout, stack); }
