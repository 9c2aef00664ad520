/*
 * Supplies the user-defined methodology's part of the shared mail delivery: which file to make,
 * where to send it and under which folder. The senders at the end only pass these pieces on to the
 * common frame, which calls UdFiles and UdRecipient back.
 */
#include "services/banks/userdefined/UdDeliveries.h"

#include "services/banks/mail/MailBankDeliveries.h"
#include "services/banks/userdefined/UdFileNames.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

namespace {

std::vector<TMailBankFile> UdFiles(TKXReview& appraisal, const AnsiString& privateFolder) {
  // An empty private folder yields an empty file name, yet the list still holds its one PDF entry.
  const AnsiString pdf = privateFolder.empty() ? AnsiString() : UdAppraisalPdfName(appraisal, privateFolder);
  return {{TMailBankFileKind::Pdf, pdf, MailBankPdfProgress()}};
}

AnsiString UdRecipient(TKXDataObject&) { return UdMailbox(); }

const TMailBankAppraisal kUdAppraisal{kUdDeliveryFolder, UdFiles,     nullptr, nullptr,
                                      false,             false,       UdRecipient, MailBankAppraisalSubject};

}  // namespace

// Reads the options at each call, so a changed address applies to the next delivery; without the
// options group the address is empty.
AnsiString UdMailbox() {
  TKXDataObject* methodologies = OptionGroup(ogUserMetodiky);
  return methodologies ? AnsiString(methodologies->GetString("Metodiky.#0.Email")) : AnsiString();
}

void SendUdAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kUdAppraisal, appraisal); }

void SendUdProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(UdProtocolFileName, UdRecipient, appraisal, protocol);
}
