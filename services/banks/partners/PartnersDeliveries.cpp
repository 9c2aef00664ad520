/*
 * Sets out what the bank's appraisal delivery consists of and leaves the making and mailing to the
 * shared frame. The frame calls PartnersFiles for the paths and PartnersRecipient for the address,
 * which the protocol delivery uses as well. The wrappers at the end only pair an appraisal or a
 * protocol with these choices.
 */
#include "services/banks/partners/PartnersDeliveries.h"

#include "services/banks/mail/MailBankDeliveries.h"
#include "services/banks/partners/PartnersFileNames.h"
#include "services/banks/partners/PartnersMailboxes.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

std::vector<TMailBankFile> PartnersFiles(TKXReview& appraisal, const AnsiString&) {
  // The base is made once, so the three files share one date and address even if midnight passes
  // meanwhile. "_ZJ" keeps the simplified report from taking the path of the full one, as both end
  // in ".pdf".
  const AnsiString base = PartnersAppraisalBaseName(appraisal, Today().DecodeDate());
  return {{TMailBankFileKind::Pdf, base + ".pdf", MailBankPdfProgress()},
          {TMailBankFileKind::SimplifiedPdf, base + "_ZJ.pdf", "   probíhá sestavení zjednodušeného odhadu ..."_cp},
          {TMailBankFileKind::Xml, base + ".xml", MailBankXmlProgress()}};
}

AnsiString PartnersRecipient(TKXDataObject&) { return PartnersAppraisalMailbox(); }

// The first flag demands a saved appraisal: PartnersFiles ignores the private folder and places
// its files only by the appraisal's own folder. The second leaves the appraisal identifier
// unchanged after the mail.
const TMailBankAppraisal kPartnersAppraisal{kPartnersDeliveryFolder,
                                            PartnersFiles,
                                            "2.0.24",
                                            "Nelze vytvořit výstup do XML souboru."_cp,
                                            true,
                                            false,
                                            PartnersRecipient,
                                            MailBankAppraisalSubject};

}  // namespace

AnsiString PartnersAppraisalMailbox() { return RequiredServiceAddress(kPartnersMailbox.key); }

void SendPartnersAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kPartnersAppraisal, appraisal); }

void SendPartnersProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(PartnersProtocolFileName, PartnersRecipient, appraisal, protocol);
}
