/*
 * Signs a memory stream through TFKatastr with a certificate made on the spot, then has the
 * openssl tool verify the result against the document. The certificate file goes into a temporary
 * data folder and its password into an in-memory secret store, and both must be in place before
 * the signing call. The test is skipped when openssl cannot produce the certificate.
 */
#include "services/cadastre/Katastr.h"

#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/Stream.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cctype>

namespace {

// Returns false when the tool does not start, runs for over a minute, crashes or exits with an
// error, so one result covers all the reasons to skip.
bool RunSigningOpenssl(const std::string& folder, const QStringList& arguments) {
  QProcess openssl;
  openssl.setWorkingDirectory(QString::fromStdString(folder));
  openssl.start("openssl", arguments);
  return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

// The bank exports' signature of a document: the user's certificate in the data folder, its
// password in the secret store.
TEST(KatastrSigningTest, SignsTheWholeStreamDetachedAndKeepsItsPosition) {
  TempDir home;
  const ScopedEnv dataHome("XDG_DATA_HOME", home.Path());
  const std::string store = home.Path() + "/Taxaro/Certifikaty";
  home.Write("Taxaro/Certifikaty/.keep", "");
  // A P-256 key: the signing takes any key kind, the crypto library's own tests sign with RSA, and
  // openssl makes this key in a hundredth of the time of an RSA one.
  const bool made =
      RunSigningOpenssl(home.Path(), {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                                      "-keyout", "k.pem", "-out", "c.pem", "-days", "2", "-subj", "/CN=Znalec"}) &&
      RunSigningOpenssl(home.Path(), {"pkcs12", "-export", "-inkey", "k.pem", "-in", "c.pem", "-out",
                                      QString::fromStdString(store + "/znalec.pfx"), "-passout", "pass:heslo"}) &&
      RunSigningOpenssl(home.Path(), {"x509", "-in", "c.pem", "-noout", "-fingerprint", "-sha1", "-out", "c.sha1"});
  if (!made) GTEST_SKIP() << "openssl cannot run here";
  std::string thumbprint;
  const std::string line = ReadFileBytes(home.File("c.sha1"));
  // The fingerprint follows the equals sign as pairs of hex digits with colons. Keeping only the
  // hex digits drops the colons and the line end and leaves the 40 digits of a SHA-1 thumbprint.
  for (const char c : line.substr(line.find('=') + 1))
    if (std::isxdigit(static_cast<unsigned char>(c))) thumbprint += c;
  MemorySecretStore secrets;
  // The store is a local object, so the previous one is put back at the end of the test.
  SecretStore* previous = SetSecretStore(&secrets);
  secrets.Write(PersonalCertificateSecretKey(thumbprint), "heslo");

  TFKatastr module(TWsdpSettings{"https://127.0.0.1:1", "", "", ""});
  TMemoryStream content;
  const std::string document = "%PDF-1.4 posudek";
  content.Write(document.data(), document.size());
  // The stream stands at its end before the signing, yet the signature must cover it from the
  // start and leave the position as it was.
  ASSERT_EQ(content.GetPosition(), std::int64_t(document.size()));
  std::unique_ptr<TMemoryStream> signature = module.SignStreamByCertificate(&content, thumbprint);
  ASSERT_NE(signature, nullptr);
  EXPECT_EQ(signature->GetPosition(), 0);
  EXPECT_EQ(content.GetPosition(), std::int64_t(document.size()));
  EXPECT_EQ(signature->Bytes().find("posudek"), std::string::npos);
  home.Write("doc.pdf", document);
  home.Write("doc.p7s", signature->Bytes());
  // The certificate is self-signed, so -noverify skips the check of its chain; the signature
  // itself is still checked against doc.pdf.
  EXPECT_TRUE(RunSigningOpenssl(home.Path(), {"cms", "-verify", "-inform", "DER", "-binary", "-noverify", "-in",
                                              "doc.p7s", "-content", "doc.pdf", "-out", "out.bin"}));

  // A thumbprint without a matching certificate and a null stream both give a null result.
  EXPECT_EQ(module.SignStreamByCertificate(&content, std::string(40, '0')), nullptr);
  EXPECT_EQ(module.SignStreamByCertificate(nullptr, thumbprint), nullptr);
  SetSecretStore(previous);
}

}  // namespace
