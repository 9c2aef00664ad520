/*
 * Collects files with their signatures in a zip archive and writes it out only on Save. The two
 * failure functions end a delivery: they hide the progress, tell the user and delete the archive's
 * file.
 */
#include "banks/common/SignedDeliveryArchive.h"

#include "banks/common/BankServices.h"
#include "banks/common/SignedDelivery.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>
#include <optional>

TSignedDeliveryArchive::TSignedDeliveryArchive(AnsiString path, AnsiString password)
    : path_(std::move(path)), zip_(std::move(password)) {}

bool TSignedDeliveryArchive::AddSignedFile(const AnsiString& path, const AnsiString& thumbprint) {
  std::optional<std::string> bytes = ReadDeliveryFile(path);
  if (!bytes) return false;
  // Signing comes before either entry is added, so a failure leaves no unsigned file in the
  // archive. It must also precede the Add below, which moves the bytes away.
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
  // Hidden before the message box, which would otherwise wait for the user with the progress still
  // showing.
  progress.Hide();
  ShowMessageBox(SigningFailedText("Zkontrolujte, prosím, zda je Váš certifikát platný."_cp), "Chyba", MB_OK);
  archive.Discard();
}

void FailDeliveryOutput(TBankProgress& progress, const TSignedDeliveryArchive& archive, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  archive.Discard();
}
