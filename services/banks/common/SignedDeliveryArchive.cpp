/*
 * Packs a bank's signed outputs into a ZIP held in memory and ends the run when a step fails. The
 * pack functions have an output written under the shared stem, read it back, sign its bytes and
 * add file and signature together. The first failure hides the progress, tells the user and
 * deletes the file at the archive's path, so a caller given false only has to return. Save comes
 * last: until then no entry of this run is on disk under that path.
 */
#include "services/banks/common/SignedDeliveryArchive.h"

#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <exception>
#include <optional>

TSignedDeliveryArchive::TSignedDeliveryArchive(AnsiString path, AnsiString password)
    : path_(std::move(path)), zip_(std::move(password)) {}

bool TSignedDeliveryArchive::AddSignedFile(const AnsiString& path, const AnsiString& thumbprint) {
  // The file is read once, so that the signature covers exactly the bytes that are stored. Nothing
  // is added before both steps succeed, which keeps a file without its signature out of the
  // archive, and the bytes are moved away only after signing has used them.
  std::optional<std::string> bytes = ReadDeliveryFile(path);
  if (!bytes) return false;
  const std::optional<std::string> signature = SignDeliveryBytes(thumbprint, *bytes);
  if (!signature) return false;
  zip_.Add(path, std::move(*bytes));
  zip_.Add(path + ".p7s", *signature);
  return true;
}

bool TSignedDeliveryArchive::Save() {
  try {
    zip_.SaveTo(path_);
    return true;
  } catch (const std::exception& error) {
    ShowDeliveryArchiveFailure(path_, error.what());
    return false;
  }
}

void TSignedDeliveryArchive::Discard() const { filesys::DeleteFile(path_); }

void FailDeliverySigning(TBankProgress& progress, const TSignedDeliveryArchive& archive) {
  progress.Hide();
  ShowMessageBox(SigningFailedText("Zkontrolujte, prosím, zda je Váš certifikát platný."_cp), "Chyba", MB_OK);
  archive.Discard();
}

void FailDeliveryOutput(TBankProgress& progress, const TSignedDeliveryArchive& archive, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  archive.Discard();
}

namespace {

// Ends the run itself, whether the file could not be read or could not be signed, so that callers
// pass the false on without a second message.
bool PackSignedDeliveryFile(TBankProgress& progress, TSignedDeliveryArchive& archive, const AnsiString& path,
                            const AnsiString& thumbprint) {
  if (archive.AddSignedFile(path, thumbprint)) return true;
  FailDeliverySigning(progress, archive);
  return false;
}

}  // namespace

bool PackSignedAppraisal(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                         TSignedDeliveryArchive& archive, const AnsiString& stem, const AnsiString& thumbprint,
                         const std::optional<std::string>& image, const char* xmlVersion) {
  if (!image) {
    FailDeliverySigning(progress, archive);
    return false;
  }
  archive.Add(stem + ".pos", *image);
  progress.Extended("   vytváří se XML soubor ..."_cp);
  const AnsiString xml = stem + ".xml";
  if (!services.ExportAppraisalXml(appraisal, xml, xmlVersion)) {
    FailDeliveryOutput(progress, archive, "Nelze vytvořit výstup do XML souboru."_cp);
    return false;
  }
  if (!PackSignedDeliveryFile(progress, archive, xml, thumbprint)) return false;
  progress.Extended("   probíhá sestavení PDF dokumentu ..."_cp);
  // The setting is changed only now, with the image already handed in and the XML already written,
  // so of this run's outputs it can affect the PDF alone.
  ClearSimplifiedAppraisal(appraisal.GetRootData());
  const AnsiString pdf = stem + ".pdf";
  if (!services.CreateAppraisalPdf(appraisal, pdf)) {
    FailDeliveryOutput(progress, archive, "Nelze vytvořit výstup do PDF souboru"_cp);
    return false;
  }
  return PackSignedDeliveryFile(progress, archive, pdf, thumbprint);
}

bool PackSignedProtocol(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                        TKXDataObject& protocol, TSignedDeliveryArchive& archive, const AnsiString& stem,
                        const AnsiString& thumbprint) {
  const AnsiString pdf = stem + ".pdf";
  if (!services.BuildProtocolPdf(protocol, appraisal, pdf)) {
    FailDeliveryOutput(progress, archive, "Nelze vytvořit výstup do PDF souboru"_cp);
    return false;
  }
  return PackSignedDeliveryFile(progress, archive, pdf, thumbprint);
}
