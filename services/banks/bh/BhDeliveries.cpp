/*
 * Builds the bank's XDE packages and mails them. An export opens a package writer, adds the
 * appraisal file and the report or protocol PDF, each followed by its detached signature, saves
 * the package beside the appraisal and hands it to the mail route. Any step that fails ends the
 * export, so nothing is mailed unless the package is complete and saved. The appraisal export
 * signs with one configured certificate, the protocol export asks the user at each signature; an
 * empty thumbprint is what selects the prompt.
 */
#include "services/banks/bh/BhDeliveries.h"

#include "services/banks/bh/BhFileNames.h"
#include "services/banks/bh/BhMailboxes.h"
#include "services/banks/bh/BhProtocolCheck.h"
#include "services/banks/bh/XdePackage.h"
#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/report/AttachmentKinds.h"
#include "services/banks/ge/GeMailboxes.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

const char* BhMailBody() { return "Automatický e-mail z programu Taxaro"_cp; }
const char* BhSigningAdvice() { return "Zkontrolujte, prosím, zda máte certifikát zaregistrovaný ve Windows."_cp; }

// Turns the program's clock into a QDateTime in local time, the kind BhMailboxAt compares with its
// limit.
QDateTime BhLocalNow() {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(rtl_clock::Now().time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(now.count());
}

void ShowBhSigningFailure() { ShowMessageBox(SigningFailedText(BhSigningAdvice()), "Chyba", MB_OK); }

void ShowBhPdfFailure() {
  ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

// The package's writer with the key for now; none (the user told why) outside every key.
std::unique_ptr<TXdePackageWriter> OpenBhPackage(TBankProgress& progress, const AnsiString& archive) {
  // The writer's constructor throws when it has no key for the present time. The exception stops
  // here and becomes a message, so callers only test for null. The progress window is hidden first
  // to keep it from covering the message.
  try {
    return std::make_unique<TXdePackageWriter>();
  } catch (const std::exception& error) {
    progress.Hide();
    ShowDeliveryArchiveFailure(archive, error.what());
    return nullptr;
  }
}

// Adds the bytes and their detached signature under the name and the name with ".p7s"; false
// when no signature came back.
bool AddBhSigned(TXdePackageWriter& package, const AnsiString& name, std::string bytes,
                 const std::optional<std::string>& signature) {
  // Tested before the first Add, so a file whose signing failed or was cancelled never enters the
  // package without its ".p7s".
  if (!signature) return false;
  package.Add(name, std::move(bytes));
  package.Add(name + ".p7s", *signature);
  return true;
}

bool SaveBhPackage(const TXdePackageWriter& package, const AnsiString& path) {
  try {
    package.SaveTo(path);
    return true;
  } catch (const std::exception& error) {
    // The message carries both the path and the exception's text; false then tells the exports to
    // skip the mail.
    ShowMessageBox("Balíček "_cp + path + " se nepodařilo uložit.\r\n\r\nChyba: "_cp + AnsiString(error.what()),
                   "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
}

TBankMail BhPackageMail(const AnsiString& subject, const AnsiString& package) {
  TBankMail mail;
  // The mailbox is chosen when the mail is made up, not when the export starts.
  mail.recipient = BhMailboxAddress(BhMailboxAt(BhLocalNow()));
  mail.subject = subject;
  mail.attachments = package;
  mail.body = BhMailBody();
  return mail;
}

// The appraisal's part of a package, signed by the certificate of the thumbprint or, without
// one, by the certificate the user takes.
bool AddBhAppraisalFile(TXdePackageWriter& package, TKXReview& appraisal, const AnsiString& name,
                        const AnsiString& thumbprint) {
  std::optional<std::string> image = AppraisalImageBytes(appraisal);
  if (!image) return false;
  // The signature must be made before the bytes are moved into the package below, since the moved
  // string no longer holds them. Both signing routes return an empty optional on failure, which
  // AddBhSigned turns into false.
  const std::optional<std::string> signature =
      thumbprint.empty() ? SignStreamWithPrompt(*image) : SignDeliveryBytes(thumbprint, *image);
  return AddBhSigned(package, name, std::move(*image), signature);
}

bool AddBhPdf(TXdePackageWriter& package, const AnsiString& pdf, const AnsiString& thumbprint) {
  std::optional<std::string> bytes = ReadDeliveryFile(pdf);
  // An unreadable PDF gives the same false as a failed signature, so the user sees the signing
  // message in both cases.
  if (!bytes) return false;
  const std::optional<std::string> signature =
      thumbprint.empty() ? SignStreamWithPrompt(*bytes) : SignDeliveryBytes(thumbprint, *bytes);
  return AddBhSigned(package, pdf, std::move(*bytes), signature);
}

}  // namespace

TBhMailbox BhMailboxAt(const QDateTime& when) {
  // The limit itself belongs to the new mailbox: 31 December 2020 at 23:59:59 gives Bh, 1 January
  // 2021 at 00:00 gives Moneta.
  return when < QDateTime(QDate(2021, 1, 1), QTime(0, 0)) ? TBhMailbox::Bh : TBhMailbox::Moneta;
}

AnsiString BhMailboxAddress(TBhMailbox mailbox) {
  return RequiredServiceAddress(mailbox == TBhMailbox::Bh ? kBhMailbox.key : kGeMailbox.key);
}

// A contract "12/34-5" of the client "Klient" gives "Klient - 12_34_5 - XDE soubor".
AnsiString BhAppraisalSubject(TKXDataObject& root) {
  return DeliveryClientName(root) + " - " + BhContractText(root) + " - XDE soubor";
}

AnsiString BhProtocolSubject(TKXDataObject& root) { return DeliveryClientName(root) + " - Dohlídka - XDE soubor"_cp; }

void ExportXdeBhOdhad(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  const AnsiString thumbprint = AppraisalSigningThumbprint(progress, appraisal, "GE.Nazev certifikatu");
  // Without this return the empty thumbprint would go on to AddBhAppraisalFile and open the
  // certificate prompt there.
  if (thumbprint.empty()) return;
  // The ".zip" name serves only the failure message; the package itself is saved under the ".xde"
  // name further down.
  std::unique_ptr<TXdePackageWriter> package = OpenBhPackage(progress, BhAppraisalFileName(appraisal, ".zip", true));
  if (!package) return;
  if (!AddBhAppraisalFile(*package, appraisal, BhAppraisalFileName(appraisal, ".pos", true), thumbprint)) {
    progress.Hide();
    ShowBhSigningFailure();
    return;
  }
  progress.Extended("   probíhá sestavení PDF dokumentu ..."_cp);
  const AnsiString pdf = BhAppraisalFileName(appraisal, ".pdf", true);
  TKXDataObject& root = appraisal.GetRootData();
  // The packed ".pos" bytes were taken above, so a change this call makes to the root record can
  // reach the PDF but not that file.
  ClearSimplifiedAppraisal(root);
  if (!services->CreateAppraisalPdf(appraisal, pdf)) {
    progress.Hide();
    ShowBhPdfFailure();
    return;
  }
  // Reads the finished PDF back from disk, so the signature covers the very bytes that go into the
  // package.
  if (!AddBhPdf(*package, pdf, thumbprint)) {
    progress.Hide();
    ShowBhSigningFailure();
    return;
  }
  const AnsiString xde = BhAppraisalFileName(appraisal, ".xde", true);
  progress.Hide();
  if (!SaveBhPackage(*package, xde)) return;
  SendBankMail(*services, BhPackageMail(BhAppraisalSubject(root), xde), PlainMailFailureLead());
}

void ExportXdeBhProtokol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TKXConsistList check;
  CheckBhProtocol(appraisal, protocol, check);
  // Errors found by the check stop the export before a package or PDF is begun.
  if (check.IsError()) {
    ShowMessageBox("Protokol nelze na iPodatelnu odeslat. "_cp + AnsiString(check.AsText()),
                   "Chyba programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // The file names below start with this folder; for an appraisal never saved it is empty and they
  // would lose their place beside it.
  if (AppraisalFolder(appraisal).empty()) {
    ShowMessageBox("Odhad musí být před odesláním protokolu na iPodatelnu uložen."_cp, "Informace programu Taxaro"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  // The review data and the attachments' kinds are set before BuildProtocolPdf, which prints from
  // the same objects.
  services->PrepareReviewData(appraisal);
  MarkAttachmentKinds(protocol, "Prilohy");
  const AnsiString number = protocol.GetString("Cislo protokolu");
  std::unique_ptr<TXdePackageWriter> package = OpenBhPackage(progress, BhProtocolFileName(appraisal, number, ".zip", true));
  if (!package) return;
  const AnsiString pdf = BhProtocolFileName(appraisal, number, ".pdf", true);
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) {
    progress.Hide();
    ShowBhPdfFailure();
    return;
  }
  // The prompt of each signature must not hide behind the progress window.
  progress.Hide();
  // The PDF is signed first, and || stops at the first failure: a user who cancels that prompt is
  // not asked about the appraisal file.
  if (!AddBhPdf(*package, pdf, {}) ||
      !AddBhAppraisalFile(*package, appraisal, BhProtocolFileName(appraisal, number, ".pos", true), {})) {
    ShowBhSigningFailure();
    return;
  }
  const AnsiString xde = BhProtocolFileName(appraisal, number, ".xde", true);
  if (!SaveBhPackage(*package, xde)) return;
  SendBankMail(*services, BhPackageMail(BhProtocolSubject(appraisal.GetRootData()), xde));
}
