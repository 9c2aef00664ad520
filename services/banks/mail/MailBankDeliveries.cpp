#include "services/banks/mail/MailBankDeliveries.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/mail/MailBankFileNames.h"
#include "services/banks/mail/MailBankMailboxes.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/report/AttachmentKinds.h"

#include <cstdint>
#include <vector>

namespace {

enum class TMailBankFileKind : std::uint8_t { Pdf, SimplifiedPdf, Xml };

// One file of a delivery, with the line the progress window shows while it is made (none:
// the line before stays).
struct TMailBankFile {
  TMailBankFileKind kind;
  AnsiString path;
  const char* progress;
};

// What tells one bank's appraisal delivery from another's.
struct TMailBankAppraisal {
  const char* folder;
  // The files in the bank's order; the private folder is the delivery's own.
  std::vector<TMailBankFile> (*files)(TKXReview& appraisal, const AnsiString& privateFolder);
  const char* xmlVersion;
  // The message of an XML not written; null when the writer's own messages say enough.
  const char* xmlFailure;
  bool needsSavedAppraisal;
  // The appraisal identifier is renewed after a mail the program's SMTP client sent.
  bool renewsIdentifier;
  AnsiString (*recipient)(TKXDataObject& root);
  AnsiString (*subject)(TKXDataObject& root);
};

const char* PdfProgress() { return "   probíhá sestavení PDF dokumentu ..."_cp; }
const char* XmlProgress() { return "   vytváří se XML soubor ..."_cp; }

// An appraisal never saved has its files in the private folder, and none without it.
AnsiString ObFile(TKXReview& appraisal, const AnsiString& privateFolder, const char* suffix) {
  if (AppraisalFolder(appraisal).empty() && privateFolder.empty()) return {};
  return ObAppraisalFileName(appraisal, privateFolder, suffix);
}

std::vector<TMailBankFile> ObFiles(TKXReview& appraisal, const AnsiString& privateFolder) {
  return {{TMailBankFileKind::Pdf, ObFile(appraisal, privateFolder, ".pdf"), PdfProgress()},
          {TMailBankFileKind::Xml, ObFile(appraisal, privateFolder, ".xml"), nullptr}};
}

std::vector<TMailBankFile> PartnersFiles(TKXReview& appraisal, const AnsiString&) {
  const AnsiString base = PartnersAppraisalBaseName(appraisal, Today().DecodeDate());
  return {{TMailBankFileKind::Pdf, base + ".pdf", PdfProgress()},
          {TMailBankFileKind::SimplifiedPdf, base + "_ZJ.pdf", "   probíhá sestavení zjednodušeného odhadu ..."_cp},
          {TMailBankFileKind::Xml, base + ".xml", XmlProgress()}};
}

std::vector<TMailBankFile> AirFiles(TKXReview& appraisal, const AnsiString&) {
  return {{TMailBankFileKind::Xml, AirAppraisalFileName(appraisal, ".xml"), XmlProgress()},
          {TMailBankFileKind::Pdf, AirAppraisalFileName(appraisal, ".pdf"), PdfProgress()}};
}

std::vector<TMailBankFile> EqFiles(TKXReview& appraisal, const AnsiString&) {
  return {{TMailBankFileKind::Xml, EqAppraisalFileName(appraisal, ".xml", true), XmlProgress()},
          {TMailBankFileKind::Pdf, EqAppraisalFileName(appraisal, ".pdf", true), PdfProgress()}};
}

std::vector<TMailBankFile> UdFiles(TKXReview& appraisal, const AnsiString& privateFolder) {
  const AnsiString pdf = privateFolder.empty() ? AnsiString() : UdAppraisalPdfName(appraisal, privateFolder);
  return {{TMailBankFileKind::Pdf, pdf, PdfProgress()}};
}

AnsiString ObRecipient(TKXDataObject&) { return ObAppraisalMailbox(); }
AnsiString PartnersRecipient(TKXDataObject&) { return PartnersAppraisalMailbox(); }
AnsiString AirRecipient(TKXDataObject&) { return AirAppraisalMailbox(); }
AnsiString EqRecipient(TKXDataObject& root) { return EqMailboxAddress(EqAppraisalMailboxOf(root)); }
AnsiString UdRecipient(TKXDataObject&) { return UdMailbox(); }

AnsiString AirSubject(TKXDataObject& root) { return DeliveryClientName(root) + " - odhad pro Air Bank"; }
AnsiString EqSubject(TKXDataObject& root) { return DeliveryClientName(root) + " - odhad pro Equabank"; }

const TMailBankAppraisal kObAppraisal{kObDeliveryFolder, ObFiles, "2.0.14", nullptr, false, false,
                                      ObRecipient,       MailBankAppraisalSubject};
const TMailBankAppraisal kPartnersAppraisal{kPartnersDeliveryFolder,
                                            PartnersFiles,
                                            "2.0.24",
                                            "Nelze vytvořit výstup do XML souboru."_cp,
                                            true,
                                            false,
                                            PartnersRecipient,
                                            MailBankAppraisalSubject};
const TMailBankAppraisal kAirAppraisal{kAirDeliveryFolder, AirFiles,    "2.0.26",  "Nelze vytvořit výstup do XML souboru"_cp,
                                       false,              true,        AirRecipient, AirSubject};
// A failed XML stops Equa bank's delivery as it stops Air Bank's: the bank gets no report
// without its data.
const TMailBankAppraisal kEqAppraisal{kEqDeliveryFolder, EqFiles,          "2.0.20", "Nelze vytvořit výstup do XML souboru"_cp,
                                      false,             true,             EqRecipient, EqSubject};
const TMailBankAppraisal kUdAppraisal{kUdDeliveryFolder, UdFiles,     nullptr, nullptr,
                                      false,             false,       UdRecipient, MailBankAppraisalSubject};

void SetMailBankSimplified(TKXDataObject& root, bool simplified) {
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", simplified);
}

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
    if (bank.xmlFailure)
      FailMailBankOutput(progress, bank.xmlFailure);
    else
      progress.Hide();
    return false;
  }
  TKXDataObject& root = appraisal.GetRootData();
  SetMailBankSimplified(root, file.kind == TMailBankFileKind::SimplifiedPdf);
  const bool written = !file.path.empty() && services.CreateAppraisalPdf(appraisal, file.path);
  ClearSimplifiedAppraisal(root);
  if (!written) FailMailBankOutput(progress, "Nelze vytvořit výstup do PDF souboru"_cp);
  return written;
}

// The sending window of the program's SMTP client marks "IsSend" when it has sent a mail; it
// is cleared first, so that only this delivery's mail counts.
TKXDataObject* ResetMailBankSentMark() {
  TKXDataObject* communication = OptionGroup(ogKomunikace);
  if (communication) communication->SetBool("IsSend", false);
  return communication;
}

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

void SendMailBankAppraisal(const TMailBankAppraisal& bank, TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  if (bank.needsSavedAppraisal && !AppraisalSavedForPdf(progress, appraisal)) return;
  // The previous delivery's copies go now, so that nothing of an earlier appraisal is mailed.
  const AnsiString privateFolder = PrepareBankDeliveryFolder(bank.folder);
  AnsiString attachments;
  for (const TMailBankFile& file : bank.files(appraisal, privateFolder)) {
    if (!WriteMailBankFile(*services, bank, appraisal, file, progress)) return;
    attachments += file.path + ";";
  }
  TKXDataObject& root = appraisal.GetRootData();
  if (!privateFolder.empty()) CopyMailedAttachments(root, privateFolder, attachments);
  TKXDataObject* communication = bank.renewsIdentifier ? ResetMailBankSentMark() : nullptr;
  progress.Hide();
  SendBankMail(*services, MailBankMail(bank.recipient(root), bank.subject(root), attachments));
  if (bank.renewsIdentifier) RenewIdentifierWhenSent(communication, root);
}

using TMailBankProtocolName = AnsiString (*)(TKXReview&, const AnsiString&, const AnsiString&, bool);

void SendMailBankProtocol(TMailBankProtocolName name, AnsiString (*recipient)(TKXDataObject&), TKXReview& appraisal,
                          TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  services->PrepareReviewData(appraisal);
  MarkAttachmentKinds(protocol, "Prilohy");
  if (AppraisalFolder(appraisal).empty()) {
    progress.Hide();
    ShowMessageBox("Vytvoření dohlídky se nezdařilo, protože odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  const AnsiString pdf = name(appraisal, protocol.GetString("Cislo protokolu"), ".pdf", true);
  // The protocol's builder tells its own failures.
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;
  TKXDataObject& root = appraisal.GetRootData();
  progress.Hide();
  SendBankMail(*services, MailBankMail(recipient(root), DeliveryClientName(root) + " - Dohlídka - PDF soubor"_cp, pdf));
}

}  // namespace

AnsiString ObAppraisalMailbox() { return RequiredServiceAddress(kOberbankMailbox.key); }
AnsiString PartnersAppraisalMailbox() { return RequiredServiceAddress(kPartnersMailbox.key); }
AnsiString AirAppraisalMailbox() { return RequiredServiceAddress(kAirBankMailbox.key); }

TEqMailbox EqAppraisalMailboxOf(TKXDataObject& root) {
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
  return {};
}

AnsiString UdMailbox() {
  TKXDataObject* methodologies = OptionGroup(ogUserMetodiky);
  return methodologies ? AnsiString(methodologies->GetString("Metodiky.#0.Email")) : AnsiString();
}

AnsiString MailBankAppraisalSubject(TKXDataObject& root) {
  const char* type = PropertyTypeShortName(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  return AnsiString(type ? type : "") + ", " + DeliveryClientName(root);
}

void SendObAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kObAppraisal, appraisal); }
void SendPartnersAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kPartnersAppraisal, appraisal); }
void SendAirAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kAirAppraisal, appraisal); }
void SendEqAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kEqAppraisal, appraisal); }
void SendUdAppraisal(TKXReview& appraisal) { SendMailBankAppraisal(kUdAppraisal, appraisal); }

void SendObProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(ObProtocolFileName, [](TKXDataObject&) { return ObAppraisalMailbox(); }, appraisal, protocol);
}
void SendPartnersProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(PartnersProtocolFileName, [](TKXDataObject&) { return PartnersAppraisalMailbox(); }, appraisal,
                       protocol);
}
void SendAirProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(AirProtocolFileName, [](TKXDataObject&) { return AirAppraisalMailbox(); }, appraisal, protocol);
}
void SendEqProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(
      EqProtocolFileName, [](TKXDataObject& root) { return EqMailboxAddress(EqProtocolMailboxOf(root)); }, appraisal,
      protocol);
}
void SendUdProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  SendMailBankProtocol(UdProtocolFileName, [](TKXDataObject&) { return UdMailbox(); }, appraisal, protocol);
}

