/*
 * Fills the bank's title page, into a given record or as new data for a report, through shared
 * functions that both work from one layout.
 */
#include "services/banks/oberbank/ObTitlePage.h"

#include "services/banks/oberbank/ObTitleClasses.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

const TBankTitleLayout kObTitleLayout{DC_TITULNI_OB_V, &DC_TITULNI_ITEM_OB_V, false, false};

}  // namespace

void FillObTitlePage(TKXReview& review, TKXDataObject& record) { FillBankTitlePage(kObTitleLayout, review, record); }

TKXDataObject* TitulniOB(TDataStack& stack) { return BankTitlePageData(kObTitleLayout, stack); }
