/*
 * Reads and fills a folder of PKCS#12 files whose passwords lie in the secret store, and checks
 * detached CMS signatures. Reading and adding share one path: bounded read, decoding, then
 * KeyCertificate, which opens the file and accepts it when key and certificate belong together.
 * The file name links a stored file to its password, so the name written when adding must be the
 * one StoredPassword recognises when reading. Signature checking does not touch the folder and
 * shares the conversion to TCertificateData.
 */
#include "platform/crypto/CertificateStore.h"

#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/DurableFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxPkcs12Size = 1024 * 1024;

using Pkcs12Pointer = std::unique_ptr<PKCS12, decltype(&PKCS12_free)>;

std::optional<std::string> ReadSmallFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPkcs12Size) return std::nullopt;
  // The size reported above can be out of date, as with a file still being written. Asking for one
  // byte more than the limit shows an oversized file without reading all of it.
  const QByteArray bytes = file.read(kMaxPkcs12Size + 1);
  if (bytes.size() > kMaxPkcs12Size) return std::nullopt;
  return bytes.toStdString();
}

Pkcs12Pointer DecodePkcs12(const std::string& bytes) {
  // d2i_PKCS12 moves the pointer it is given past the bytes it has read, so it gets this local
  // copy.
  const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
  return Pkcs12Pointer(d2i_PKCS12(nullptr, &data, long(bytes.size())), PKCS12_free);
}

std::string CertificateDer(X509* certificate) {
  unsigned char* der = nullptr;
  // With a null der OpenSSL allocates the buffer itself; it is released with OPENSSL_free once the
  // bytes are copied.
  const int length = i2d_X509(certificate, &der);
  if (length <= 0 || !der) return {};
  std::string bytes(reinterpret_cast<const char*>(der), std::size_t(length));
  OPENSSL_free(der);
  return bytes;
}

// The certificate with the private key of an opened file; nothing when the password is wrong
// or the file holds no such pair.
std::optional<TCertificateData> KeyCertificate(PKCS12* pkcs12, const std::string& password) {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  STACK_OF(X509)* chain = nullptr;
  if (!PKCS12_parse(pkcs12, password.c_str(), &key, &certificate, &chain)) return std::nullopt;
  // The parsed objects belong to the caller. They get owners before the checks below, so that each
  // early return frees them; the chain is not needed and goes at once.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> keyOwner(key, EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> certificateOwner(certificate, X509_free);
  sk_X509_pop_free(chain, X509_free);
  // Parsing also succeeds for a file without a key or without a certificate, so both are checked,
  // and then that they form a pair.
  if (!key || !certificate || X509_check_private_key(certificate, key) != 1) return std::nullopt;
  std::optional<TCertificateData> data = ReadCertificateData(CertificateDer(certificate));
  if (data) data->hasPrivateKey = true;
  return data;
}

bool IsThumbprintName(const QString& baseName) {
  // A SHA-1 digest has 20 bytes, written as 40 hexadecimal digits. Lower-case letters do not count
  // as such a name.
  return baseName.size() == 40 &&
         std::all_of(baseName.begin(), baseName.end(), [](QChar c) { return c.isDigit() || (c >= 'A' && c <= 'F'); });
}

std::string StoredPassword(const QString& fileName) {
  // Only the last suffix is cut off: "AB.C.p12" gives "AB.C".
  const QString base = QFileInfo(fileName).completeBaseName();
  if (!IsThumbprintName(base)) return {};
  return CurrentSecretStore().Read(PersonalCertificateSecretKey(base.toStdString())).value_or(AnsiString());
}

QStringList StoreFiles(const QDir& store) {
  return store.entryList({"*.p12", "*.pfx", "*.P12", "*.PFX"}, QDir::Files, QDir::Name);
}

bool WritePrivateFile(const std::string& path, const std::string& bytes) {
  filesys::DurableFile file;
  if (file.Open(path, 0600) != 0) return false;
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than offered, so the loop goes on from the first byte not yet
    // written.
    const ssize_t step = ::write(file.Descriptor(), bytes.data() + written, bytes.size() - written);
    if (step <= 0) return false;
    written += std::size_t(step);
  }
  file.SetPermissions(0600);
  // The file counts as written only when the commit succeeds; each failure above returns without
  // it.
  return file.Commit(false) == 0;
}

}  // namespace

std::vector<TCertificateData> ReadStoreCertificates(const AnsiString& folder) {
  std::vector<TCertificateData> certificates;
  const QDir store(QString::fromStdString(NativePath(folder)));
  for (const QString& name : StoreFiles(store)) {
    const std::optional<std::string> bytes = ReadSmallFile(store.filePath(name));
    if (!bytes) continue;
    const Pkcs12Pointer pkcs12 = DecodePkcs12(*bytes);
    if (!pkcs12) continue;
    if (std::optional<TCertificateData> certificate = KeyCertificate(pkcs12.get(), StoredPassword(name)))
      certificates.push_back(std::move(*certificate));
  }
  return certificates;
}

// The checks come first and the changes last: the file is read and decoded, its password found,
// its certificate compared with those of the store, and only then are the folder, the secret and
// the file written. A refusal before that point leaves the store as it was.
TAddedCertificate AddPkcs12ToStore(const AnsiString& folder, const AnsiString& file, const TPkcs12PasswordPrompt& ask) {
  const std::optional<std::string> bytes = ReadSmallFile(QString::fromStdString(NativePath(file)));
  if (!bytes) return {std::nullopt, "Soubor certifikátu nelze přečíst."_cp};
  const Pkcs12Pointer pkcs12 = DecodePkcs12(*bytes);
  if (!pkcs12) return {std::nullopt, "Soubor není platným souborem certifikátu (PKCS#12)."_cp};
  std::string password;
  bool retry = false;
  // The first round tries the empty password, so the user is asked only when that fails. PKCS#12
  // files encode an empty password in two ways, as an empty string or as none at all, hence the
  // second check with null. A file without a MAC skips the loop and is opened with the empty
  // password.
  while (PKCS12_mac_present(pkcs12.get()) && !PKCS12_verify_mac(pkcs12.get(), password.c_str(), int(password.size())) &&
         !(password.empty() && PKCS12_verify_mac(pkcs12.get(), nullptr, 0))) {
    // A missing prompt function counts as cancelling, which returns neither certificate nor error.
    const std::optional<AnsiString> given = ask ? ask(retry) : std::nullopt;
    if (!given) return {};
    password = *given;
    retry = true;
  }
  std::optional<TCertificateData> certificate = KeyCertificate(pkcs12.get(), password);
  if (!certificate) return {std::nullopt, "Soubor neobsahuje certifikát se soukromým klíčem."_cp};
  // Stored files that do not open are not in this list and so are not compared.
  for (const TCertificateData& stored : ReadStoreCertificates(folder))
    if (stored.thumbprint == certificate->thumbprint)
      return {std::nullopt, "Tento certifikát už je v úložišti certifikátů."_cp};
  const std::string storeFolder = NativePath(folder);
  // A new user's data folder may not exist yet; the store folder is the user's own.
  if (!QDir().exists(QString::fromStdString(storeFolder)) && QDir().mkpath(QString::fromStdString(storeFolder)))
    ::chmod(storeFolder.c_str(), 0700);
  // The password is stored before the file, so that the file does not appear in the folder while
  // its password is still missing. If writing the file fails, the password is removed again.
  if (!CurrentSecretStore().Write(PersonalCertificateSecretKey(certificate->thumbprint), password))
    return {std::nullopt, "Heslo certifikátu nelze uložit: "_cp + CurrentSecretStore().LastError()};
  if (!WritePrivateFile(storeFolder + "/" + certificate->thumbprint + ".p12", *bytes)) {
    CurrentSecretStore().Remove(PersonalCertificateSecretKey(certificate->thumbprint));
    return {std::nullopt, "Certifikát nelze uložit do úložiště certifikátů."_cp};
  }
  return {std::move(certificate), {}};
}

std::optional<TCertificateData> VerifyDetachedSignature(const std::string& signature, const std::string& content) {
  const unsigned char* data = reinterpret_cast<const unsigned char*>(signature.data());
  std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
      d2i_CMS_ContentInfo(nullptr, &data, long(signature.size())), CMS_ContentInfo_free);
  // CMS has other content types, such as enveloped data; only signed data has signers to check.
  if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) return std::nullopt;
  STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(cms.get());
  if (!signers || sk_CMS_SignerInfo_num(signers) != 1) return std::nullopt;
  // The content goes in behind a pass-through filter: given a memory BIO itself, CMS_verify
  // copies it into one of its own, which it leaks when the signature's content cannot be
  // opened (a signature that carries content of its own, an unknown digest).
  std::unique_ptr<BIO, decltype(&BIO_free_all)> input(BIO_new(BIO_f_null()), BIO_free_all);
  // This BIO reads the content in place without copying it, so content must outlive the check.
  BIO* memory = BIO_new_mem_buf(content.data(), int(content.size()));
  if (!input || !memory) {
    BIO_free(memory);
    return std::nullopt;
  }
  // From here the filter's owner frees both BIOs through BIO_free_all; before the push, memory had
  // to be freed by hand.
  BIO_push(input.get(), memory);
  // CMS_BINARY takes the content byte for byte, with no conversion of line ends. No extra
  // certificates are passed, so the signer's must come from the signature itself.
  if (CMS_verify(cms.get(), nullptr, nullptr, input.get(), nullptr, CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1)
    return std::nullopt;
  // The signers are known only after CMS_verify has matched them to certificates. The stack is the
  // caller's to free, but the certificates in it still belong to cms, hence sk_X509_free and not
  // sk_X509_pop_free.
  STACK_OF(X509)* signerCertificates = CMS_get0_signers(cms.get());
  if (!signerCertificates || sk_X509_num(signerCertificates) != 1) {
    sk_X509_free(signerCertificates);
    return std::nullopt;
  }
  const std::string der = CertificateDer(sk_X509_value(signerCertificates, 0));
  sk_X509_free(signerCertificates);
  return ReadCertificateData(der);
}
