/*
 * Describes Equa bank's two e-mail deliveries to the common mail frame, which calls back for file
 * names, recipient and subject. The kind of credit in the title record picks a mailbox, and the
 * mailbox picks the key under which the address is looked up. Sending an appraisal and sending a
 * protocol share that lookup and differ in the mailbox used when the credit is not of kind 2.
 */
#include "services/banks/equa/EqDeliveries.h"

#include "services/banks/common/SignedDelivery.h"
#include "services/banks/equa/EqFileNames.h"
#include "services/banks/equa/EqMailboxes.h"
#include "services/banks/mail/MailBankDeliveries.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Both names are asked for with the folder and prefix, so the XML and the PDF lie side by side and
// differ in their suffix alone.
std::vector<TMailBankFile> EqFiles(TKXReview& appraisal, const AnsiString&) {
  return {{TMailBankFileKind::Xml, EqAppraisalFileName(appraisal, ".xml", true), MailBankXmlProgress()},
          {TMailBankFileKind::Pdf, EqAppraisalFileName(appraisal, ".pdf", true), MailBankPdfProgress()}};
}

AnsiString EqRecipient(TKXDataObject& root) { return EqMailboxAddress(EqAppraisalMailboxOf(root)); }
AnsiString EqProtocolRecipient(TKXDataObject& root) { return EqMailboxAddress(EqProtocolMailboxOf(root)); }
AnsiString EqSubject(TKXDataObject& root) { return DeliveryClientName(root) + " - odhad pro Equabank"; }

// A failed XML stops Equa bank's delivery as it stops Air Bank's: the bank gets no report
// without its data.
const TMailBankAppraisal kEqAppraisal{kEqDeliveryFolder, EqFiles,          "2.0.20", "Nelze vytvořit výstup do XML souboru"_cp,
                                      false,             true,             EqRecipient, EqSubject};

}  // namespace

TEqMailbox EqAppraisalMailboxOf(TKXDataObject& root) {
  // Any value other than 2, including 0 for a kind not yet chosen, goes to the appraisal mailbox.
  return root.GetDword("Titulni strana.Typ uveru") == 2 ? TEqMailbox::NonMortgage : TEqMailbox::Appraisal;
}

TEqMailbox EqProtocolMailboxOf(TKXDataObject& root) {
  return root.GetDword("Titulni strana.Typ uveru") == 2 ? TEqMailbox::NonMortgage : TEqMailbox::Protocol;
}

AnsiString EqMailboxAddress(TEqMailbox mailbox) {
  switch (mailbox) {
    case TEqMailbox::Appraisal: return RequiredServiceAddress(kEquaMailbox.key);
    case TEqMailbox::NonMortgage: return RequiredServiceAddress(kEquaNonMortgageMailbox.key);
    case TEqMailbox::Protocol: return RequiredServiceAddress(kEquaProtocolMailbox.key);
  }
  // Reached just for a value outside the enumeration; a new mailbox needs its own case above, or
  // its mail would have an empty address.
  return {};
}

void SendEqAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kEqAppraisal, appraisal); }

void SendEqProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(EqProtocolFileName, EqProtocolRecipient, appraisal, protocol);
}
