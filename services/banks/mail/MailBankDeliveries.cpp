/*
 * Delivers an appraisal or an inspection protocol to a bank as a mail with files attached. The
 * bank's description supplies the files, the recipient and the subject through functions, and
 * SendMailBankAppraisal runs the common sequence around them. All files are written before the
 * mail is made, and the first failure ends the delivery without a mail. Whether the mail went out
 * is learned from a mark in the communication options, which must be cleared before sending and
 * read after it.
 */
#include "services/banks/mail/MailBankDeliveries.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cstdint>
#include <vector>

namespace {

// The item is tested first because a root without it, or with another type there, has to be left
// alone.
void SetMailBankSimplified(TKXDataObject& root, bool simplified) {
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", simplified);
}

// The progress window goes first, as the message box then waits for the user.
void FailMailBankOutput(TBankProgress& progress, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

// Writes the file; false when it was not written, after the user was told. A file without a
// path has no folder to go to.
bool WriteMailBankFile(TBankServices& services, const TMailBankAppraisal& bank, TKXReview& appraisal,
                       const TMailBankFile& file, TBankProgress& progress) {
  if (file.progress) progress.Extended(file.progress);
  if (file.kind == TMailBankFileKind::Xml) {
    if (!file.path.empty() && services.ExportAppraisalXml(appraisal, file.path, bank.xmlVersion)) return true;
    // A bank without a failure text of its own gets only the progress window hidden; no message is
    // shown from here.
    if (bank.xmlFailure)
      FailMailBankOutput(progress, bank.xmlFailure);
    else
      progress.Hide();
    return false;
  }
  TKXDataObject& root = appraisal.GetRootData();
  // The flag is set for every PDF, not just the simplified one, so a full document never takes
  // over the setting of the file before it. It is cleared after the building, before the result is
  // judged, so a failed document does not leave it behind.
  SetMailBankSimplified(root, file.kind == TMailBankFileKind::SimplifiedPdf);
  const bool written = !file.path.empty() && services.CreateAppraisalPdf(appraisal, file.path);
  ClearSimplifiedAppraisal(root);
  if (!written) FailMailBankOutput(progress, "Nelze vytvořit výstup do PDF souboru"_cp);
  return written;
}

// The sending window of the program's SMTP client marks "IsSend" when it has sent a mail; it
// is cleared first, so that only this delivery's mail counts.
TKXDataObject* ResetMailBankSentMark() {
  // Null when the option group does not exist; RenewIdentifierWhenSent then does nothing.
  TKXDataObject* communication = OptionGroup(ogKomunikace);
  if (communication) communication->SetBool("IsSend", false);
  return communication;
}

// The identifier is emptied only for a mail that was really sent, so a cancelled one keeps it for
// the next attempt. The mark is cleared again, so one sending counts once.
void RenewIdentifierWhenSent(TKXDataObject* communication, TKXDataObject& root) {
  if (!communication || !communication->GetBool("IsSend")) return;
  root.SetString("Titulni strana.Identifikator odhadu", "");
  communication->SetBool("IsSend", false);
}

TBankMail MailBankMail(const AnsiString& recipient, const AnsiString& subject, const AnsiString& attachments) {
  TBankMail mail;
  mail.recipient = recipient;
  mail.subject = subject;
  mail.attachments = attachments;
  mail.body = "Automatický e-mail z programu Taxaro"_cp;
  return mail;
}

}  // namespace

void SendMailBankAppraisal(const TMailBankAppraisal& bank, TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  if (bank.needsSavedAppraisal && !AppraisalSavedForPdf(progress, appraisal)) return;
  // The previous delivery's copies go now, so that nothing of an earlier appraisal is mailed.
  const AnsiString privateFolder = PrepareBankDeliveryFolder(bank.folder);
  AnsiString attachments;
  for (const TMailBankFile& file : bank.files(appraisal, privateFolder)) {
    // One missing file stops the whole delivery, so the bank does not get an incomplete set.
    if (!WriteMailBankFile(*services, bank, appraisal, file, progress)) return;
    // Each path ends with a semicolon, the last one too: two files give "a.pdf;b.xml;".
    attachments += file.path + ";";
  }
  TKXDataObject& root = appraisal.GetRootData();
  if (!privateFolder.empty()) CopyMailedAttachments(root, privateFolder, attachments);
  TKXDataObject* communication = bank.renewsIdentifier ? ResetMailBankSentMark() : nullptr;
  progress.Hide();
  // The recipient and the subject are made from the root data before the identifier can be emptied
  // below.
  SendBankMail(*services, MailBankMail(bank.recipient(root), bank.subject(root), attachments));
  if (bank.renewsIdentifier) RenewIdentifierWhenSent(communication, root);
}

void SendMailBankProtocol(TMailBankProtocolName name, AnsiString (*recipient)(TKXDataObject&), TKXReview& appraisal,
                          TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  // Nothing is built or mailed when the start of the delivery is refused.
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  const AnsiString pdf = name(appraisal, protocol.GetString("Cislo protokolu"), ".pdf", true);
  // The protocol's builder tells its own failures.
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;
  TKXDataObject& root = appraisal.GetRootData();
  progress.Hide();
  // A protocol has a single attachment, so its path goes without the semicolon.
  SendBankMail(*services, MailBankMail(recipient(root), DeliveryClientName(root) + " - Dohlídka - PDF soubor"_cp, pdf));
}

const char* MailBankPdfProgress() { return "   probíhá sestavení PDF dokumentu ..."_cp; }
const char* MailBankXmlProgress() { return "   vytváří se XML soubor ..."_cp; }

AnsiString MailBankAppraisalSubject(TKXDataObject& root) {
  // The cast turns the empty word 0xFFFF into -1. A type without a short name leaves the part
  // before the comma empty, and the subject then starts with ", ".
  const char* type = PropertyTypeShortName(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  return AnsiString(type ? type : "") + ", " + DeliveryClientName(root);
}
