/*
 * Supplies the parts of a signed delivery: the certificate's thumbprint, the bytes to sign, the
 * detached signature, the client's name and the messages for failures. A bank's writer first gets
 * a thumbprint and then passes it with the bytes to SignDeliveryBytes. The byte functions report a
 * failure as an empty optional and show nothing, whereas the two thumbprint functions that take
 * the progress tell the user themselves and return an empty text.
 */
#include "services/banks/common/SignedDelivery.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/DocumentFileSaving.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <exception>

// An empty result stands alike for a store that did not open, a setting that names nobody and a
// certificate not found; the error text is not passed on.
AnsiString BankSigningThumbprint(const char* certificateSetting, TEmptyCertificateSetting empty) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  const AnsiString subject = banks ? AnsiString(banks->GetString(certificateSetting)) : AnsiString();
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  if (!store) return {};
  AnsiString error;
  // Unless the bank lets the store choose, an empty setting names nobody: it must not fall back
  // to whatever the store holds.
  const bool nobody = subject.empty() && empty == TEmptyCertificateSetting::NamesNobody;
  const AnsiString thumbprint =
      nobody ? AnsiString() : SigningCertificateThumbprint(store.get(), subject, nullptr, nullptr, true, error);
  // The store is closed only after the search, which works on it; the thumbprint is a text of its
  // own and outlasts it.
  ClosePersonalCertStore(store);
  return thumbprint;
}

// An empty signature counts as a failure too, so a caller that gets a value has bytes to attach.
std::optional<std::string> SignDeliveryBytes(const AnsiString& thumbprint, const std::string& bytes) {
  try {
    std::optional<std::string> signature = SignDetachedWithPersonalCertificate(PersonalCertificateFolder(), thumbprint, bytes);
    if (!signature || signature->empty()) return std::nullopt;
    return signature;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Builds the document's image in memory instead of reading a file from disk. The qualified call
// takes TKXDocument's own file name even if a derived class overrides GetFileName.
std::optional<std::string> AppraisalImageBytes(TKXReview& appraisal) {
  try {
    TMemoryStream image;
    BuildDocumentImage(appraisal, image, appraisal.TKXDocument::GetFileName());
    return std::string(image.Memory(), std::size_t(image.GetSize()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Reads the whole file into memory; one that cannot be loaded gives an empty optional instead of
// an exception.
std::optional<std::string> ReadDeliveryFile(const AnsiString& path) {
  try {
    TMemoryStream file;
    file.LoadFromFile(path);
    return std::string(file.Memory(), std::size_t(file.GetSize()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

AnsiString DeliveryClientName(TKXDataObject& root) { return DeliveryPartyName(root, "Objednatel"); }

// The party is the name of a title page record: "Objednatel" reads "Titulni
// strana.Objednatel.Spolecnost" first and, only if that is empty, "Jmeno" and "Prijmeni".
AnsiString DeliveryPartyName(TKXDataObject& root, const char* party) {
  const AnsiString path = AnsiString("Titulni strana.") + party + ".";
  const AnsiString company = root.GetString((path + "Spolecnost").c_str());
  if (!company.empty()) return company;
  const AnsiString first = root.GetString((path + "Jmeno").c_str());
  const AnsiString surname = root.GetString((path + "Prijmeni").c_str());
  // A missing part leaves no stray blank at the subject's start or before its separator.
  if (first.empty() || surname.empty()) return first + surname;
  return first + " " + surname;
}

// Clears the mark only where the root has it as a bool; a root without such an item is left as it
// is.
void ClearSimplifiedAppraisal(TKXDataObject& root) {
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
}

// The advice follows on a line of its own and is the caller's, since the next step differs by
// delivery.
AnsiString SigningFailedText(const char* advice) {
  return "Výstup se nepodařilo dokončit, kvůli problémům s elektronickým podpisem.\r\n"_cp + AnsiString(advice);
}

// An empty return means the user has been told already, so the caller can stop without a message
// of its own. The progress is hidden before the box appears.
AnsiString FoundSigningThumbprint(TBankProgress& progress, const char* certificateSetting,
                                  TEmptyCertificateSetting empty) {
  progress.Extended("   hledá se certifikát pro podepsání odhadu ..."_cp);
  AnsiString thumbprint = BankSigningThumbprint(certificateSetting, empty);
  if (thumbprint.empty()) {
    progress.Hide();
    ShowMessageBox("Nepodařilo se nalézt digitální certifikát pro podpis odhadu."_cp, "Upozornění"_cp,
                   MB_OK | MB_ICONINFORMATION);
  }
  return thumbprint;
}

// The folder is tested first, so for an appraisal without one no certificate store is opened and
// only the message about the appraisal appears.
AnsiString AppraisalSigningThumbprint(TBankProgress& progress, TKXReview& appraisal, const char* certificateSetting,
                                      TEmptyCertificateSetting empty) {
  if (AppraisalFolder(appraisal).empty()) {
    progress.Hide();
    ShowMessageBox("Odhad nelze převést do formátu PDF. Není aktivní žádný odhad."_cp, "Upozornění"_cp,
                   MB_OK | MB_ICONWARNING);
    return {};
  }
  return FoundSigningThumbprint(progress, certificateSetting, empty);
}

// Only reports: it neither removes the archive nor stops the delivery, which stays with the
// caller. The cause is appended as given, after the general advice.
void ShowDeliveryArchiveFailure(const AnsiString& archive, const char* cause) {
  ShowMessageBox("Nepodařilo se založit exportní soubor "_cp + archive +
                     ". Zkontrolujte, zda dané umístění je správné nebo zda soubor již existuje a není otevřen v "
                     "jiném programu.\r\n\r\n"_cp +
                     "Volání funkce OpenArchive skončilo s chybou: "_cp + AnsiString(cause),
                 "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
}
