/*
 * Finds the personal certificate with a given thumbprint in a folder of PKCS#12 files and signs
 * with its key or hands out its file. A request normalises the thumbprint, reads the password
 * stored under it, and tries that password on the files in name order until one opens to the
 * wanted certificate. That certificate must be valid at the moment of the call. Nothing is cached:
 * each request reads the secret store and the folder anew, and private keys are freed when it
 * ends.
 */
#include "platform/crypto/PersonalCertificates.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/secrets/SecretStore.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>

#include <cctype>
#include <memory>

namespace {

// Owns what PKCS12_parse hands out. The chain has a deleter of its own because its certificates
// must be freed along with the stack.
struct TPkcs12Content {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
  std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> chain{
      nullptr, [](STACK_OF(X509)* stack) { sk_X509_pop_free(stack, X509_free); }};
};

// The thumbprint as the store's keys write it; empty when it is no hexadecimal text.
std::string NormalisedThumbprint(const AnsiString& thumbprint) {
  std::string hex;
  for (const char c : thumbprint) {
    if (c == ' ') continue;
    // The cast matters: isxdigit is undefined for a negative char, which a letter beyond ASCII can
    // be. One such character makes the whole result empty, while "ab 12" gives "AB12". The length
    // is not checked; a text that is too short simply matches no certificate.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
    hex += char(std::toupper(static_cast<unsigned char>(c)));
  }
  return hex;
}

// Writes the digest in the same form as NormalisedThumbprint, upper case without blanks, so that
// the two can be compared as plain strings. A byte 0x3F gives "3F": the high half first, then the
// low one. Empty when the digest fails.
std::string CertificateThumbprint(X509* certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!X509_digest(certificate, EVP_sha1(), digest, &length)) return {};
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 0xF];
  }
  return hex;
}

std::optional<QByteArray> ReadPkcs12File(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024) return std::nullopt;
  return file.readAll();
}

// Gives nothing when the bytes are no PKCS#12, the password does not open them, or the key or the
// certificate is missing. Callers can therefore use both pointers unchecked; the chain may be
// null.
std::optional<TPkcs12Content> ParsePkcs12(const QByteArray& bytes, const std::string& password) {
  const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  std::unique_ptr<PKCS12, decltype(&PKCS12_free)> pkcs12(d2i_PKCS12(nullptr, &data, long(bytes.size())), PKCS12_free);
  if (!pkcs12) return std::nullopt;
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  STACK_OF(X509)* chain = nullptr;
  if (!PKCS12_parse(pkcs12.get(), password.c_str(), &key, &certificate, &chain)) return std::nullopt;
  TPkcs12Content content;
  // All three are taken over before the check, so that an incomplete file's objects are freed too.
  content.key.reset(key);
  content.certificate.reset(certificate);
  content.chain.reset(chain);
  if (!content.key || !content.certificate) return std::nullopt;
  return content;
}

std::optional<TPkcs12Content> OpenPkcs12(const QString& path, const std::string& password) {
  const std::optional<QByteArray> bytes = ReadPkcs12File(path);
  if (!bytes) return std::nullopt;
  return ParsePkcs12(*bytes, password);
}

bool CertificateValidNow(X509* certificate) {
  // X509_cmp_current_time returns a negative number for a past time, a positive one for a future
  // time and 0 for a date it cannot read. Comparing strictly with 0 makes an unreadable date count
  // as not valid.
  return X509_cmp_current_time(X509_get0_notBefore(certificate)) < 0 &&
         X509_cmp_current_time(X509_get0_notAfter(certificate)) > 0;
}

std::optional<std::string> SignDetachedCms(const TPkcs12Content& signer, const std::string& content) {
  std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(content.data(), int(content.size())), BIO_free);
  if (!input) return std::nullopt;
  std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
      CMS_sign(signer.certificate.get(), signer.key.get(), signer.chain.get(), input.get(), CMS_DETACHED | CMS_BINARY),
      CMS_ContentInfo_free);
  if (!cms) return std::nullopt;
  unsigned char* der = nullptr;
  const int length = i2d_CMS_ContentInfo(cms.get(), &der);
  if (length <= 0 || !der) return std::nullopt;
  std::string signature(reinterpret_cast<const char*>(der), std::size_t(length));
  OPENSSL_free(der);
  return signature;
}

// The key and certificate of the folder's file whose certificate has the thumbprint; nothing
// when none has it or the certificate is not valid now.
std::optional<TPkcs12Content> OpenValidPersonalPkcs12(const AnsiString& folder, const AnsiString& thumbprint) {
  const std::string wanted = NormalisedThumbprint(thumbprint);
  if (wanted.empty()) return std::nullopt;
  // The one password belongs to the wanted certificate, whatever its file is called. Files with
  // other passwords fail to open and are passed over; without a stored password the empty one is
  // tried.
  const std::string password =
      CurrentSecretStore().Read(PersonalCertificateSecretKey(thumbprint)).value_or(AnsiString());
  const QDir store(QString::fromStdString(NativePath(folder)));
  const QStringList files = store.entryList({"*.p12", "*.pfx", "*.P12", "*.PFX"}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    std::optional<TPkcs12Content> opened = OpenPkcs12(store.filePath(name), password);
    // A file may open with this password and still hold another certificate, so the thumbprint
    // decides.
    if (!opened || CertificateThumbprint(opened->certificate.get()) != wanted) continue;
    // An expired certificate no longer vouches for anything: it signs nothing unasked.
    if (!CertificateValidNow(opened->certificate.get())) return std::nullopt;
    return opened;
  }
  return std::nullopt;
}

}  // namespace

AnsiString PersonalCertificateFolder() {
  return filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppData) + "/Certifikaty";
}

AnsiString PersonalCertificateSecretKey(const AnsiString& thumbprint) {
  // "ab cd" gives "Certifikaty/ABCD". A text that is not hexadecimal leaves the bare prefix, which
  // is why the lookups here refuse such a thumbprint before they read the password.
  return "Certifikaty/" + NormalisedThumbprint(thumbprint);
}

std::optional<std::string> SignDetachedWithPersonalCertificate(const AnsiString& folder, const AnsiString& thumbprint,
                                                               const std::string& content) {
  const std::optional<TPkcs12Content> signer = OpenValidPersonalPkcs12(folder, thumbprint);
  if (!signer) return std::nullopt;
  return SignDetachedCms(*signer, content);
}

std::optional<std::string> SignRsaSha1WithPersonalCertificate(const AnsiString& folder, const AnsiString& thumbprint,
                                                              const std::string& content) {
  const std::optional<TPkcs12Content> signer = OpenValidPersonalPkcs12(folder, thumbprint);
  // A key restricted to RSA-PSS has a type of its own and is refused as well, since it cannot make
  // a PKCS #1 v1.5 signature.
  if (!signer || EVP_PKEY_get_base_id(signer->key.get()) != EVP_PKEY_RSA) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // No padding is set, because PKCS #1 v1.5 is OpenSSL's default for a plain RSA key.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, signer->key.get()) != 1)
    return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  std::size_t length = 0;
  // With a null buffer this call signs nothing and gives the largest size the signature can have.
  // The second call signs and sets length to the size used, to which the string is then cut.
  if (EVP_DigestSign(context.get(), nullptr, &length, bytes, content.size()) != 1) return std::nullopt;
  std::string signature(length, '\0');
  if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, bytes,
                     content.size()) != 1)
    return std::nullopt;
  signature.resize(length);
  return signature;
}

std::optional<TPersonalPkcs12> PersonalCertificatePkcs12(const AnsiString& folder, const AnsiString& thumbprint) {
  const std::string wanted = NormalisedThumbprint(thumbprint);
  if (wanted.empty()) return std::nullopt;
  const AnsiString password = CurrentSecretStore().Read(PersonalCertificateSecretKey(thumbprint)).value_or(AnsiString());
  const QDir store(QString::fromStdString(NativePath(folder)));
  const QStringList files = store.entryList({"*.p12", "*.pfx", "*.P12", "*.PFX"}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    // The bytes are kept beside the parsed content because the result is the file as it stands,
    // still encrypted under the password returned with it.
    const std::optional<QByteArray> bytes = ReadPkcs12File(store.filePath(name));
    if (!bytes) continue;
    const std::optional<TPkcs12Content> opened = ParsePkcs12(*bytes, password);
    if (!opened || CertificateThumbprint(opened->certificate.get()) != wanted) continue;
    if (!CertificateValidNow(opened->certificate.get())) return std::nullopt;
    return TPersonalPkcs12{bytes->toStdString(), password};
  }
  return std::nullopt;
}
