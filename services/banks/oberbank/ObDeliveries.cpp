/*
 * Describes the bank's appraisal delivery in one record, kObAppraisal, and hands it to the shared
 * mail frame, which calls back for the file list, the recipient and the subject. The protocol
 * delivery passes its naming function instead of such a record. Both take their recipient from
 * ObRecipient and so reach the same mailbox.
 */
#include "services/banks/oberbank/ObDeliveries.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/mail/MailBankDeliveries.h"
#include "services/banks/oberbank/ObFileNames.h"
#include "services/banks/oberbank/ObMailboxes.h"
#include "appraisal/document/options/ServiceAddresses.h"

namespace {

// An appraisal never saved has its files in the private folder, and none without it.
AnsiString ObFile(TKXReview& appraisal, const AnsiString& privateFolder, const char* suffix) {
  // With no folder at all the path stays empty; otherwise it would be a bare file name, which
  // resolves against the current directory.
  if (AppraisalFolder(appraisal).empty() && privateFolder.empty()) return {};
  return ObAppraisalFileName(appraisal, privateFolder, suffix);
}

std::vector<TMailBankFile> ObFiles(TKXReview& appraisal, const AnsiString& privateFolder) {
  // The XML has no progress text of its own, so the PDF's line stays in the window while the XML
  // is made.
  return {{TMailBankFileKind::Pdf, ObFile(appraisal, privateFolder, ".pdf"), MailBankPdfProgress()},
          {TMailBankFileKind::Xml, ObFile(appraisal, privateFolder, ".xml"), nullptr}};
}

AnsiString ObRecipient(TKXDataObject&) { return ObAppraisalMailbox(); }

const TMailBankAppraisal kObAppraisal{kObDeliveryFolder, ObFiles, "2.0.14", nullptr, false, false,
                                      ObRecipient,       MailBankAppraisalSubject};

}  // namespace

AnsiString ObAppraisalMailbox() { return RequiredServiceAddress(kOberbankMailbox.key); }

void SendObAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kObAppraisal, appraisal); }

void SendObProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(ObProtocolFileName, ObRecipient, appraisal, protocol);
}
