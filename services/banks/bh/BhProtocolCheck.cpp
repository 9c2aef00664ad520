/*
 * Appends one error to the caller's list when the protocol's contract number is empty; internal
 * users leave before that test, while missing bank options let it run.
 */
#include "services/banks/bh/BhProtocolCheck.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"

void CheckBhProtocol(TKXReview&, TKXDataObject& protocol, TKXConsistList& list) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (banks && banks->GetBool("BH.IsInterni")) return;
  if (protocol.GetString("BH Cislo smlouvy P").IsEmpty())
    list.AddError("Na kartě Titulní strana musí být uveden údaj Číslo úvěrové smlouvy/žádosti"_cp, "BH Cislo smlouvy P");
}
