/*
 * Carries out the RB bank's deliveries: the XML export beside the appraisal, the mailed report and
 * the mailed protocol. Each starts by asking for the bank services and ends quietly when there are
 * none. The sending functions need the appraisal's folder, write their files there, and only then
 * pass a mail with recipient, subject, body and attachments to SendBankMail. A failed step ends
 * the delivery before the mail.
 */
#include "services/banks/rb/RbDeliveries.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/rb/RbDeliveryNames.h"
#include "core/data/KXDataClassObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/report/AttachmentKinds.h"
#include "services/banks/rb/RbMailboxes.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kRbXmlVersion = "2.0.28";
constexpr std::uint32_t kRbMethodology = 31;
constexpr std::uint32_t kRstsMethodology = 32;

const char* RbMailBody() { return "Automatický e-mail z programu Taxaro"_cp; }

// Only the low 16 bits hold the methodology code: a stored 0x0001001F gives 31. Comparing the
// whole value with 31 or 32 would miss such a value.
std::uint32_t RbMethodologyOf(TKXReview& appraisal) {
  return appraisal.GetRootData().GetDword("Titulni strana.Metodika") & 0xFFFF;
}

void ExportRbXmlBesideAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  // The qualified call takes the file name from TKXDocument itself, whatever a derived class may
  // define.
  const TKXString saved = appraisal.TKXDocument::GetFileName();
  if (saved.IsEmpty()) {
    ShowMessageBox("Nelze vytvořit výstup. Odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  const AnsiString xml = AnsiString(ReplaceExtension(saved, ".xml"));
  // After a failed export neither the success message nor the offer to open the folder appears.
  if (!services->ExportAppraisalXml(appraisal, xml, kRbXmlVersion)) return;
  const AnsiString question = "Generování XML souboru bylo úspěšně dokončeno."_cp + AnsiString("\r\n\r\n") + xml +
                              ".\r\n\r\n" + "Přejete si otevřít příslušnou složku?"_cp;
  if (ShowMessageBox(question, "Export souboru XML", MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenDeliveryFolder(*services, AppraisalFolder(appraisal));
}

void SetRbNotSimplified(TKXDataObject& root) {
  // The flag is cleared only where the root already holds it as a bool, so no item is added to
  // data that lacks it.
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
}

}  // namespace

// Only 32 selects the building society's address key; 31 and every other code fall to the bank's.
AnsiString RbAppraisalMailbox(std::uint32_t methodology) {
  return RequiredServiceAddress(methodology == kRstsMethodology ? kRstsMailbox.key : kRbMailbox.key);
}

AnsiString RbProtocolMailbox(std::uint32_t methodology) {
  // Protocols are stricter than appraisals: a code such as 30 gets an empty recipient here, where
  // RbAppraisalMailbox would give the bank's mailbox.
  if (methodology != kRbMethodology && methodology != kRstsMethodology) return {};
  return RbAppraisalMailbox(methodology);
}

void ExportRbXml(TKXReview& appraisal) { ExportRbXmlBesideAppraisal(appraisal); }

void ExportRstsXml(TKXReview& appraisal) { ExportRbXmlBesideAppraisal(appraisal); }

void SendRbAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  const AnsiString folder = AppraisalFolder(appraisal);
  if (folder.empty()) {
    ShowMessageBox("Nelze vytvořit výstup ve formátu PDF. Odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  TKXDataObject& root = appraisal.GetRootData();
  const std::uint32_t methodology = RbMethodologyOf(appraisal);
  const AnsiString deliveryName = RbDeliveryName(root);
  const AnsiString name = BareFileName(deliveryName);
  TBankMail mail;
  mail.recipient = RbAppraisalMailbox(methodology);
  // The building society's mail is titled with the delivery name as built, before BareFileName
  // makes the file name from it; the bank's has a subject of its own.
  mail.subject = methodology == kRstsMethodology ? deliveryName : RbSubject(root);
  mail.body = RbMailBody();

  // Folder and name are joined without a separator, so the folder has to end with one.
  const AnsiString pdf = folder + name + ".pdf";
  // Has to come before the PDF is created, so that the report is made from data with the flag
  // already cleared.
  SetRbNotSimplified(root);
  if (!services->CreateAppraisalPdf(appraisal, pdf)) {
    ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The bank matches the report to its data: without the XML (the writer has told why) the
  // mail would carry a missing or an earlier file.
  const AnsiString xml = folder + name + ".xml";
  if (!services->ExportAppraisalXml(appraisal, xml, kRbXmlVersion)) return;
  // Each path is followed by ";", the last one too.
  mail.attachments = pdf + ";" + xml + ";";
  SendBankMail(*services, mail);
}

void SendRbProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  const std::unique_ptr<TKXDataObject> reportData = services->PrepareReviewData(appraisal);
  // The kinds are marked in the protocol before it joins the sources of the template below.
  MarkAttachmentKinds(protocol, "Prilohy");

  const AnsiString folder = AppraisalFolder(appraisal);
  if (folder.empty()) {
    progress.Hide();
    ShowMessageBox("Nelze vytvořit výstup dohlídky ve formátu PDF. Odhad není uložen."_cp, "Chyba",
                   MB_OK | MB_ICONERROR);
    return;
  }
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", &appraisal);
  // The list only borrows its entries. The context and the report data belong to this function and
  // must stay alive until WriteTemplatePdf returns.
  const std::vector<TKXDataObject*> sources = {OptionGroup(ogOptions), OptionGroup(ogBanky), OptionGroup(ogPrint),
                                               &context,          reportData.get(),      &protocol,
                                               &root};
  const AnsiString pdf = folder + BareFileName(RbProtocolFileName(root, protocol));
  const TTemplatePdfResult written = services->WriteTemplatePdf(sources, pdf);
  // NoText ends the delivery with no message and no mail, while a file that could not be written
  // is reported to the user.
  if (written == TTemplatePdfResult::NoText) return;
  if (written == TTemplatePdfResult::NotWritten) {
    progress.Hide();
    ShowMessageBox("Do souboru "_cp + pdf + " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp,
                   "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  TBankMail mail;
  mail.recipient = RbProtocolMailbox(RbMethodologyOf(appraisal));
  mail.subject = RbProtocolName(root, protocol);
  mail.attachments = pdf + ";";
  mail.body = RbMailBody();
  // The progress window is hidden before the mail step, as it is before each message box above.
  progress.Hide();
  SendBankMail(*services, mail);
}
