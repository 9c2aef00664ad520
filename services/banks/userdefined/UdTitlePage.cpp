/*
 * Binds the user-defined methodology's layout to the common title page code, so that the direct
 * filler and the report function produce the same page.
 */
#include "services/banks/userdefined/UdTitlePage.h"

#include "services/banks/userdefined/UdTitleClasses.h"
#include "services/banks/titlepages/BankTitleFunctions.h"

namespace {

const TBankTitleLayout kUdTitleLayout{DC_TITULNI_UD_V, nullptr, false, false};

}  // namespace

void FillUdTitlePage(TKXReview& review, TKXDataObject& record) { FillBankTitlePage(kUdTitleLayout, review, record); }

TKXDataObject* TitulniUD(TDataStack& stack) { return BankTitlePageData(kUdTitleLayout, stack); }
