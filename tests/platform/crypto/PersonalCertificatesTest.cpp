/*
 * Checks signing with a certificate chosen by thumbprint from a folder of PKCS#12 files, and
 * handing such a file with its password to a TLS client. MakeCertificate puts the file straight
 * into the store folder but leaves the password to the test, which writes it to the secret store
 * under the thumbprint's key. A test can so leave it missing, wrong or right. openssl makes the
 * certificates and also verifies the signatures, so the code is not measured against itself.
 */
#include "platform/crypto/PersonalCertificates.h"

#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/SharedRsaKey.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Certificates made by openssl for the test: a store folder with PKCS#12 files and a work folder.
class PersonalCertificatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done before the possible skip, so that TearDown has a real previous_ to restore in either
    // case.
    previous_ = SetSecretStore(&secrets_);
    if (!Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
  }
  void TearDown() override { SetSecretStore(previous_); }

  bool Openssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(work_.Path()));
    openssl.start("openssl", arguments);
    // False covers a missing program, a timeout, a crash and a nonzero exit alike, so a test
    // expecting false cannot tell them apart.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  // A self-signed certificate valid for days (negative: expired that long ago) in the store as
  // name.p12 under the password; returns its SHA-1 thumbprint in lower case.
  std::string MakeCertificate(const std::string& name, int days, const std::string& password) {
    const QString key = QString::fromStdString(name + ".key");
    const QString certificate = QString::fromStdString(name + ".crt");
    work_.Write(name + ".key", SharedRsaKeyPem());
    // The first failing step ends the chain and the result is an empty string. For an expired
    // certificate the 2-day one is signed again with the negative number: -1 puts its end one day
    // back.
    const bool made =
        !SharedRsaKeyPem().empty() &&
        Openssl({"req", "-x509", "-key", key, "-out", certificate, "-days", "2", "-subj",
                 QString::fromStdString("/CN=" + name)}) &&
        (days > 0 || Openssl({"x509", "-in", certificate, "-signkey", key, "-days", QString::number(days), "-out",
                              certificate})) &&
        Openssl({"pkcs12", "-export", "-inkey", key, "-in", certificate, "-out",
                 QString::fromStdString(store_.File(name + ".p12")), "-passout",
                 QString::fromStdString("pass:" + password)}) &&
        Openssl({"x509", "-in", certificate, "-noout", "-fingerprint", "-sha1", "-out",
                 QString::fromStdString(name + ".sha1")});
    if (!made) return {};
    std::string line = ReadFileBytes(work_.File(name + ".sha1"));
    // The text before "=" is cut off first, because letters such as the A in SHA1 would pass the
    // hex digit test below.
    line = line.substr(line.find('=') + 1);
    std::string thumbprint;
    for (const char c : line)
      if (std::isxdigit(static_cast<unsigned char>(c))) thumbprint += char(std::tolower(static_cast<unsigned char>(c)));
    return thumbprint;
  }

  TempDir store_;
  TempDir work_;
  MemorySecretStore secrets_;
  SecretStore* previous_ = nullptr;
};

TEST_F(PersonalCertificatesTest, SignsDetachedDerThatOpensslVerifiesAgainstTheData) {
  // A second file whose password is never stored. The right one has to be found by thumbprint,
  // past a file that cannot be opened.
  MakeCertificate("jiny", 2, "jine-heslo");
  const std::string thumbprint = MakeCertificate("znalec", 2, "tajne heslo");
  ASSERT_EQ(thumbprint.size(), 40u);
  secrets_.Write(PersonalCertificateSecretKey(thumbprint), "tajne heslo");
  // The zero byte is added as a string of its own, since a literal would end there. It shows that
  // the content is signed by length.
  const std::string content = "Znalecky posudek c. 4711\r\n" + std::string(1, '\0') + "konec obsahu";
  const std::optional<std::string> signature = SignDetachedWithPersonalCertificate(store_.Path(), thumbprint, content);
  ASSERT_TRUE(signature.has_value());
  EXPECT_EQ(signature->find("Znalecky posudek"), std::string::npos) << "the content stays out of the signature";
  // 0x30 is the DER tag of a sequence, with which a CMS structure starts. Base64 of that byte
  // would begin with M.
  EXPECT_EQ(static_cast<unsigned char>((*signature)[0]), 0x30) << "DER, not Base64";
  work_.Write("data.bin", content);
  work_.Write("data.p7s", *signature);
  // -noverify leaves out the check of the certificate's issuer, which a self-signed one would
  // fail. The signature over the data is still checked, as the changed content shows next.
  EXPECT_TRUE(Openssl({"cms", "-verify", "-inform", "DER", "-binary", "-noverify", "-in", "data.p7s", "-content",
                       "data.bin", "-out", "verified.bin"}));
  work_.Write("changed.bin", content + "!");
  EXPECT_FALSE(Openssl({"cms", "-verify", "-inform", "DER", "-binary", "-noverify", "-in", "data.p7s", "-content",
                        "changed.bin", "-out", "verified.bin"}));

  // The thumbprint matches in any case and with blanks between the bytes.
  std::string upper = thumbprint;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  EXPECT_TRUE(SignDetachedWithPersonalCertificate(store_.Path(), upper.substr(0, 2) + " " + upper.substr(2), content));
  // The helper returned the thumbprint in lower case, yet the key carries it in upper case.
  // Secrets are therefore found whichever case a caller uses.
  EXPECT_EQ(PersonalCertificateSecretKey(thumbprint), "Certifikaty/" + upper);
}

TEST_F(PersonalCertificatesTest, SignsNothingWithoutAUsableValidCertificate) {
  const std::string valid = MakeCertificate("platny", 2, "heslo");
  const std::string expired = MakeCertificate("prosly", -1, "heslo2");
  ASSERT_FALSE(valid.empty());
  ASSERT_FALSE(expired.empty());
  // The expired certificate gets its right password, so that its dates are the reason for the
  // refusal.
  secrets_.Write(PersonalCertificateSecretKey(expired), "heslo2");
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(store_.Path(), expired, "data")) << "expired";
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(store_.Path(), valid, "data")) << "no password stored";
  secrets_.Write(PersonalCertificateSecretKey(valid), "spatne");
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(store_.Path(), valid, "data")) << "wrong password";
  // The same call succeeds once the password is right, which ties the two refusals above to the
  // password alone.
  secrets_.Write(PersonalCertificateSecretKey(valid), "heslo");
  EXPECT_TRUE(SignDetachedWithPersonalCertificate(store_.Path(), valid, "data"));
  // Forty hex digits are a well-formed thumbprint that matches no file. The next case is not
  // hexadecimal at all.
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(store_.Path(), std::string(40, 'a'), "data")) << "unknown";
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(store_.Path(), "neni-hex", "data"));
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(work_.File("chybi"), valid, "data")) << "no store folder";
  // The work folder now serves as the store. Its one .p12 file is damaged, since MakeCertificate
  // writes the good ones to store_, so signing has to return nothing instead of failing on it.
  work_.Write("rozbity.p12", "neni pkcs12");
  EXPECT_FALSE(SignDetachedWithPersonalCertificate(work_.Path(), valid, "data"));
}

TEST_F(PersonalCertificatesTest, HandsAValidCertificatesFileWithItsPasswordToATlsClient) {
  MakeCertificate("jiny", 2, "jine-heslo");
  const std::string valid = MakeCertificate("klient", 2, "heslo");
  const std::string expired = MakeCertificate("prosly", -1, "heslo2");
  ASSERT_FALSE(valid.empty());
  secrets_.Write(PersonalCertificateSecretKey(valid), "heslo");
  secrets_.Write(PersonalCertificateSecretKey(expired), "heslo2");
  const std::optional<TPersonalPkcs12> found = PersonalCertificatePkcs12(store_.Path(), valid);
  ASSERT_TRUE(found);
  // The file is handed over byte for byte, still under its own password, so the client needs both
  // fields.
  EXPECT_EQ(found->bytes, ReadFileBytes(store_.File("klient.p12")));
  EXPECT_EQ(found->password, "heslo");
  EXPECT_FALSE(PersonalCertificatePkcs12(store_.Path(), expired)) << "expired";
  EXPECT_FALSE(PersonalCertificatePkcs12(store_.Path(), std::string(40, 'a'))) << "unknown";
  // A wrong password gives no result at all, so the password is tried on the file before the two
  // are handed out together.
  secrets_.Write(PersonalCertificateSecretKey(valid), "spatne");
  EXPECT_FALSE(PersonalCertificatePkcs12(store_.Path(), valid)) << "wrong password";
}

}  // namespace
