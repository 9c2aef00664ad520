/*
 * Builds a PDF and an XML of an appraisal or of one of its protocols and hands both to the mail
 * route as one message. Both senders return silently without bank services, open a progress
 * window, write the PDF first and the XML second, and compose the mail only after both have
 * succeeded. The appraisal sender works in a folder of its own and takes further documents along;
 * the protocol sender mails just its two files. Both mails get their recipient and body from the
 * same helper.
 */
#include "services/banks/hs/WspkDeliveries.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "services/banks/hs/HsMailboxes.h"

#include <cstdint>

namespace {

// Attachments is one text of full paths, each closed by ";", so that a further path can be added
// without asking whether it is the first.
TBankMail WspkMail(const AnsiString& subject, const AnsiString& attachments) {
  TBankMail mail;
  mail.recipient = WspkAppraisalMailbox();
  mail.subject = subject;
  mail.attachments = attachments;
  mail.body = "Automatický e-mail z programu Taxaro"_cp;
  return mail;
}

// The progress window goes before the message box opens, so that it does not stand over a question
// the user must answer. The callers return straight afterwards, which leaves no mail.
void FailWspkOutput(TBankProgress& progress, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

// The appraisal file's own name less its extension, fit to stand alone in the folder, with "_1".
AnsiString WspkAppraisalStem(TKXReview& appraisal) {
  // The qualified call takes the base class's file name even if the appraisal's class overrides
  // it.
  const TKXString saved = appraisal.TKXDocument::GetFileName();
  return BareFileName(AnsiString(TrimExtension(GetName(saved)))) + "_1";
}

}  // namespace

AnsiString WspkAppraisalMailbox() { return RequiredServiceAddress(kWspkMailbox.key); }

// The name lookup may give null, which must not reach the string constructor; the subject then
// starts with ", ".
AnsiString WspkAppraisalSubject(TKXDataObject& root) {
  const char* type = PropertyTypeFullName(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  return AnsiString(type ? type : "") + ", " + DeliveryPartyName(root, "Klient");
}

void SendWspkAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp, "   probíhá sestavení PDF dokumentu ..."_cp);
  // The copies go where nobody else reads them, under names that never meet within one mail.
  const AnsiString folder = PrepareBankDeliveryFolder(kWspkCopiesFolder);
  // The path is joined before the folder is tested, but an empty folder stops the condition before
  // the PDF is asked for.
  const AnsiString pdf = folder + WspkAppraisalStem(appraisal) + ".pdf";
  if (folder.empty() || !services->CreateAppraisalPdf(appraisal, pdf)) {
    FailWspkOutput(progress, "Nelze vytvořit výstup do PDF souboru"_cp);
    return;
  }
  progress.Extended("   probíhá sestavení XML dokumentu ..."_cp);
  // The XML differs from the PDF in the extension alone: "Dum_1.pdf" gives "Dum_1.xml".
  const AnsiString xml = AnsiString(ReplaceExtension(TKXString(pdf), ".xml"));
  // A file left by an earlier run must not go out as this appraisal's data.
  if (!services->ExportAppraisalXml(appraisal, xml, "2.0.26")) {
    FailWspkOutput(progress, "Nelze vytvořit výstup do XML souboru."_cp);
    return;
  }
  TKXDataObject& root = appraisal.GetRootData();
  AnsiString attachments = pdf + ";" + xml + ";";
  CopyMailedAttachments(root, folder, attachments);
  // Hidden before the mail goes out, as the mail route may have to ask for a recipient.
  progress.Hide();
  SendBankMail(*services, WspkMail(WspkAppraisalSubject(root), attachments));
}

void SendWspkProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  const std::uint8_t type = protocol.GetByte("Typ protokolu");
  const AnsiString number = protocol.GetString("Cislo protokolu");
  // Type and number name both files, so the PDF and the XML of one protocol pair up.
  const AnsiString pdf = ProtocolExportFileName(appraisal, type, number, "", ".pdf", true);
  // The protocol's builder tells its own failures.
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;
  const AnsiString xml = ProtocolExportFileName(appraisal, type, number, "", ".xml", true);
  if (!services->ExportProtocolXml(appraisal, protocol, xml, "2.0.5")) {
    FailWspkOutput(progress, "Nelze vytvořit výstup do XML souboru."_cp);
    return;
  }
  progress.Hide();
  const AnsiString subject = DeliveryPartyName(appraisal.GetRootData(), "Klient") + " - Dohlídka - PDF a XML soubor"_cp;
  SendBankMail(*services, WspkMail(subject, pdf + ";" + xml + ";"));
}

