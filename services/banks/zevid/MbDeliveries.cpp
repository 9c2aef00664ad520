/*
 * Delivers zEvid's appraisals and protocols by mail, either as a signed ZIP package or, for an
 * appraisal, as plain PDF and XML files. The signed senders settle the certificate first, then
 * name the package, pack the documents, save it and mail it, and they stop at the first step that
 * fails. The unsigned sender skips certificate and package and attaches the two files directly.
 * MbMail composes the message for all three.
 */
#include "services/banks/zevid/MbDeliveries.h"

#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/common/SignedDeliveryArchive.h"
#include "services/banks/zevid/MbFileNames.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"
#include "appraisal/review/model/Posudek.h"
#include "services/banks/zevid/ZEvidMailboxes.h"

#include <optional>
#include <string>

namespace {

// The package argument becomes the attachment list unchanged: one ZIP path from the signed
// senders, or "a.pdf;a.xml;" from the unsigned one.
TBankMail MbMail(TKXReview& appraisal, const char* subjectSuffix, const AnsiString& package) {
  TBankMail mail;
  mail.recipient = MbAppraisalMailbox();
  mail.subject = DeliveryClientName(appraisal.GetRootData()) + subjectSuffix;
  mail.attachments = package;
  mail.body = "Automatický e-mail z programu Taxaro"_cp;
  return mail;
}

// The package carries the appraisal file as it lies on disk beside the report and the data made
// from memory: unsaved changes are saved first, or nothing is sent. True when the file holds
// what the appraisal holds.
bool SavedBeforeMbPackage(TBankServices& services, TKXReview& appraisal) {
  // A read-only appraisal passes without a question, as one already written does.
  if (appraisal.IsWritten() || appraisal.IsReadOnly()) return true;
  // Anything but an explicit yes, closing the box included, counts as a refusal and stops the
  // delivery.
  if (ShowMessageBox("Odhad obsahuje neuložené změny. Do balíčku pro banku se odhad vkládá tak, jak je "
                     "uložen, proto jej před odesláním je nutné uložit.\r\n\r\nChcete odhad uložit nyní?"_cp,
                     "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  // A failed save gives false too, so the caller does not pack an outdated file.
  return services.SaveAppraisal(appraisal);
}

// An empty setting leaves the choice to the store: its only valid certificate, or the chooser.
AnsiString MbThumbprint(TBankProgress& progress) {
  return FoundSigningThumbprint(progress, "zEvid.Nazev certifikatu", TEmptyCertificateSetting::OffersStore);
}

void FailMbOutput(TBankProgress& progress, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

AnsiString MbAppraisalMailbox() { return RequiredServiceAddress(kZEvidMailbox.key); }

const char* MbPackagePasswordKey() { return "Banky/zEvid/Heslo baliku"; }

AnsiString MbPackagePassword() { return CurrentSecretStore().Read(MbPackagePasswordKey()).value_or("9kwRmz4"); }

void SendMbAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  // The question is put only to an appraisal that has a folder, and before the progress window
  // opens, so that the two are not on the screen together.
  if (!AppraisalFolder(appraisal).empty() && !SavedBeforeMbPackage(*services, appraisal)) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  // The certificate is settled before any document is made, so a user who has none or cancels the
  // choice does not wait for the export.
  const AnsiString thumbprint = AppraisalSigningThumbprint(progress, appraisal, "zEvid.Nazev certifikatu",
                                                           TEmptyCertificateSetting::OffersStore);
  if (thumbprint.empty()) return;
  // The empty extension gives the common stem: the package adds ".zip" to it, and the packing
  // derives its names from it as well.
  const AnsiString stem = MbAppraisalFileName(appraisal, {}, true);
  TSignedDeliveryArchive package(stem + ".zip", MbPackagePassword());
  // Reads the file's bytes from disk, after the save above, so that they include the changes just
  // saved. The qualified call picks TKXDocument's own GetFileName even if the review class has one
  // of its own.
  const std::optional<std::string> image = ReadDeliveryFile(AnsiString(appraisal.TKXDocument::GetFileName()));
  if (!PackSignedAppraisal(*services, progress, appraisal, package, stem, thumbprint, image, "2.0.21")) return;
  // Packing is done, and the window goes before the save and the mail route can show messages of
  // their own.
  progress.Hide();
  // Only a package that was saved is mailed, since the mail refers to it by its path.
  if (!package.Save()) return;
  SendBankMail(*services, MbMail(appraisal, " - Odhad - ZIP soubor", package.Path()), PlainMailFailureLead());
}

void SendMbProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  // Follows the starting check, so the user is not asked to choose a certificate for a protocol
  // that cannot be sent.
  const AnsiString thumbprint = MbThumbprint(progress);
  if (thumbprint.empty()) return;
  // The protocol's number goes into the stem, which sets the packages of an appraisal's different
  // protocols apart.
  const AnsiString stem = MbProtocolFileName(appraisal, protocol.GetString("Cislo protokolu"), {}, true);
  TSignedDeliveryArchive package(stem + ".zip", MbPackagePassword());
  if (!PackSignedProtocol(*services, progress, appraisal, protocol, package, stem, thumbprint)) return;
  progress.Hide();
  if (!package.Save()) return;
  // Unlike the appraisal's mail, this one passes no lead text for a failure and leaves
  // SendBankMail its default.
  SendBankMail(*services, MbMail(appraisal, " - Dohlídka - ZIP soubor"_cp, package.Path()));
}

void SendMbAppraisalUnsigned(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  // Takes the place of the save question in the signed delivery; when it refuses, no file is
  // written.
  if (!AppraisalSavedForPdf(progress, appraisal)) return;
  const AnsiString pdf = MbAppraisalFileName(appraisal, ".pdf", true);
  // Before both exports, so that the PDF and the XML start from the same root data.
  ClearSimplifiedAppraisal(appraisal.GetRootData());
  if (!services->CreateAppraisalPdf(appraisal, pdf)) return FailMbOutput(progress, "Nelze vytvořit výstup do PDF souboru"_cp);
  const AnsiString xml = MbAppraisalFileName(appraisal, ".xml", true);
  // The unsigned XML is exported as "2.0.19", while the signed package uses "2.0.21"; the two are
  // set separately.
  if (!services->ExportAppraisalXml(appraisal, xml, "2.0.19"))
    return FailMbOutput(progress, "Nelze vytvořit výstup do XML souboru."_cp);
  progress.Hide();
  SendBankMail(*services, MbMail(appraisal, " - Odhad", pdf + ";" + xml + ";"), PlainMailFailureLead());
}
