/*
 * Both senders pass one constant description to the shared unit delivery, which differs for them
 * only in the protocol argument.
 */
#include "services/banks/investown/InvestownDeliveries.h"

#include "services/banks/investown/InvestownFileNames.h"
#include "services/banks/investown/InvestownMailboxes.h"
#include "services/banks/units/UnitDeliveries.h"
#include "appraisal/document/options/ServiceAddresses.h"

namespace {

// The mailbox goes in as a function, not as a text, so the address is looked up when the function
// is called, not at program start.
const TUnitMailDelivery kInvestownDelivery{InvestownAppraisalFileName, InvestownProtocolFileName,
                                           InvestownAppraisalMailbox, kInvestownCopiesFolder};

}  // namespace

AnsiString InvestownAppraisalMailbox() { return RequiredServiceAddress(kInvestownMailbox.key); }

void SendInvestownAppraisal(TKXReview& appraisal) { SendUnitAppraisal(kInvestownDelivery, appraisal); }
void SendInvestownProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendUnitProtocol(kInvestownDelivery, appraisal, protocol);
}

