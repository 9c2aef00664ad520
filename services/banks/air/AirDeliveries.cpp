/*
 * Supplies what is Air Bank's own in the shared e-mail delivery: the files, the recipient and the
 * subject. These go in as functions, so names and addresses are worked out when a delivery asks
 * for them and not while the constants are set up. Both send routines only pass them on to the
 * shared frame.
 */
#include "services/banks/air/AirDeliveries.h"

#include "services/banks/air/AirFileNames.h"
#include "services/banks/air/AirMailboxes.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/mail/MailBankDeliveries.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Both names come from the same function and differ only in their suffix, so the XML and the PDF
// pair up.
std::vector<TMailBankFile> AirFiles(TKXReview& appraisal, const AnsiString&) {
  return {{TMailBankFileKind::Xml, AirAppraisalFileName(appraisal, ".xml"), MailBankXmlProgress()},
          {TMailBankFileKind::Pdf, AirAppraisalFileName(appraisal, ".pdf"), MailBankPdfProgress()}};
}

AnsiString AirRecipient(TKXDataObject&) { return AirAppraisalMailbox(); }
AnsiString AirSubject(TKXDataObject& root) { return DeliveryClientName(root) + " - odhad pro Air Bank"; }

const TMailBankAppraisal kAirAppraisal{kAirDeliveryFolder, AirFiles,    "2.0.26",  "Nelze vytvořit výstup do XML souboru"_cp,
                                       false,              true,        AirRecipient, AirSubject};

}  // namespace

AnsiString AirAppraisalMailbox() { return RequiredServiceAddress(kAirBankMailbox.key); }

void SendAirAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kAirAppraisal, appraisal); }

void SendAirProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(AirProtocolFileName, AirRecipient, appraisal, protocol);
}
