/*
 * Unpacks a signed package, checks it and leaves either its two documents or an error text beside
 * it. The steps report trouble by throwing, and one outer function turns what it catches into the
 * error file and a false result. The entries, signatures and signers are all checked in memory
 * before the first document is saved.
 */
#include "services/banks/bh/packages/PackageVerification.h"

#include "services/banks/bh/packages/XdePackageReader.h"
#include "platform/crypto/CertificateStore.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <optional>

namespace {

// A failure whose message is the ".err" file's text.
struct PackageVerificationFailure {
  AnsiString message;
};

// The entry is looked up under a name made from the package's own file name, so a package renamed
// after it was written does not yield its entries. The caller supplies the message because each
// entry has its own.
std::string TakePackageEntry(const TZipReader& archive, const AnsiString& packagePath, const char* extension,
                             const AnsiString& missing) {
  std::optional<std::string> bytes = ExtractXdeEntry(archive, XdeSiblingPath(XdeEntryBaseName(packagePath), extension));
  if (!bytes) throw PackageVerificationFailure{missing};
  return std::move(*bytes);
}

// The certificate that signed the content, or the failure when the signature does not match.
TCertificateData PackageSigner(const std::string& signature, const std::string& content) {
  std::optional<TCertificateData> signer = VerifyDetachedSignature(signature, content);
  if (!signer) throw PackageVerificationFailure{"Elektronický podpis neodpovídá"_cp};
  return std::move(*signer);
}

// The order of the steps decides which message is reported: a missing PDF is named before a
// missing signature, and both before a signature that does not match.
void VerifyAndSavePackage(const AnsiString& packagePath) {
  const std::unique_ptr<TZipReader> archive = OpenXdeArchive(ReadXdePackageFile(packagePath));
  const std::string pdf =
      TakePackageEntry(*archive, packagePath, ".pdf", "Nepodařilo se rozbalit PDF soubor s odhadem."_cp);
  const std::string pdfSignature =
      TakePackageEntry(*archive, packagePath, ".pdf.p7s", "Nepodařilo se rozbalit podpis PDF souboru."_cp);
  const std::string pos =
      TakePackageEntry(*archive, packagePath, ".pos", "Nepodařilo se rozbalit POS soubor s odhadem."_cp);
  const std::string posSignature =
      TakePackageEntry(*archive, packagePath, ".pos.p7s", "Nepodařilo se rozbalit podpis POS souboru."_cp);
  const TCertificateData pdfSigner = PackageSigner(pdfSignature, pdf);
  const TCertificateData posSigner = PackageSigner(posSignature, pos);
  // The certificates themselves decide: two issuers may give the same serial number.
  if (pdfSigner.thumbprint != posSigner.thumbprint)
    throw PackageVerificationFailure{"Elektronické podpisy nejsou shodné."_cp};
  // Saved only now, so a failed check writes neither file.
  SaveFileReplacing(XdeSiblingPath(packagePath, ".pdf"), pdf.data(), pdf.size());
  SaveFileReplacing(XdeSiblingPath(packagePath, ".pos"), pos.data(), pos.size());
}

}  // namespace

void WritePackageErrorFile(const AnsiString& packagePath, const AnsiString& message) {
  SaveFileReplacing(XdeSiblingPath(packagePath, ".err"), message);
}

// PackageVerificationFailure has no base class and needs its own handler; the std::exception
// handler would not catch it.
bool VerifyPackage(const AnsiString& packagePath) {
  AnsiString message;
  try {
    VerifyAndSavePackage(packagePath);
    return true;
  } catch (const PackageVerificationFailure& failure) {
    message = failure.message;
  } catch (const Exception& error) {
    message = error.Message();
  } catch (const std::exception&) {
    message = "Neznámá vyjímka"_cp;
  }
  // Stands outside the try, so an exception from writing the error file goes on to the caller.
  WritePackageErrorFile(packagePath, message);
  return false;
}
