/*
 * Checks adding PKCS#12 files to a store folder, listing the store and verifying detached
 * signatures, with openssl as the independent maker of certificates and of some signatures.
 * MakePkcs12 builds a file in the work folder, and Add brings it into the separate store through a
 * callback that plays the user typing passwords. The password that opened a file goes into an
 * in-memory secret store under the certificate's thumbprint. Listing and signing depend on it
 * later.
 */
#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/SharedRsaKey.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cctype>
#include <sys/stat.h>

namespace {

// Certificates made by openssl at test time: PKCS#12 files in a work folder, the store apart.
class CertificateStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The swap comes before the skip because TearDown also runs after a skipped SetUp and restores
    // previous_.
    previous_ = SetSecretStore(&secrets_);
    if (!Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
  }
  void TearDown() override { SetSecretStore(previous_); }

  bool Openssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(work_.Path()));
    openssl.start("openssl", arguments);
    // A program that cannot start, runs longer than 60 seconds, crashes or returns a nonzero code
    // all count as failure.
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  // name.p12 in the work folder for the subject (openssl's "/K=V" form, UTF-8), valid for days
  // (negative: expired that long ago); returns the thumbprint as openssl prints it, colons removed.
  std::string MakePkcs12(const std::string& name, const std::string& subject, int days, const std::string& password) {
    const QString key = QString::fromStdString(name + ".key");
    const QString certificate = QString::fromStdString(name + ".crt");
    // The certificates made here share one key, so signers differ by certificate and thumbprint,
    // not by key.
    work_.Write(name + ".key", SharedRsaKeyPem());
    // The steps run in order and stop at the first failure, which gives an empty thumbprint. The
    // first certificate lasts 2 days whatever positive number is passed. A zero or negative days
    // has it signed again with that number, which puts its end at or before the present.
    const bool made =
        !SharedRsaKeyPem().empty() &&
        Openssl({"req", "-utf8", "-x509", "-key", key, "-out", certificate, "-days", "2", "-subj",
                 QString::fromStdString(subject), "-multivalue-rdn"}) &&
        (days > 0 || Openssl({"x509", "-in", certificate, "-signkey", key, "-days", QString::number(days), "-out",
                              certificate})) &&
        Openssl({"pkcs12", "-export", "-inkey", key, "-in", certificate, "-out", QString::fromStdString(name + ".p12"),
                 "-passout", QString::fromStdString("pass:" + password)}) &&
        Openssl({"x509", "-in", certificate, "-noout", "-fingerprint", "-sha1", "-out",
                 QString::fromStdString(name + ".sha1")});
    if (!made) return {};
    std::string line = ReadFileBytes(work_.File(name + ".sha1"));
    // openssl prints a label, "=" and the bytes with colons between them. Keeping the hex digits
    // after the "=" turns 20 bytes into 40 characters and drops the line end too.
    line = line.substr(line.find('=') + 1);
    std::string thumbprint;
    for (const char c : line)
      if (std::isxdigit(static_cast<unsigned char>(c))) thumbprint += c;
    return thumbprint;
  }

  TAddedCertificate Add(const std::string& name, std::vector<std::string> answers) {
    // Each request takes the next answer from the list. An empty list returns no value, which
    // stands for a cancelled prompt. A request with retry set means the answer before it was
    // wrong, and it is counted.
    return AddPkcs12ToStore(store_.Path(), work_.File(name + ".p12"), [&answers, this](bool retry) {
      retries_ += retry ? 1 : 0;
      if (answers.empty()) return std::optional<AnsiString>();
      const std::string answer = answers.front();
      answers.erase(answers.begin());
      return std::optional<AnsiString>(answer);
    });
  }

  TempDir store_;
  TempDir work_;
  MemorySecretStore secrets_;
  SecretStore* previous_ = nullptr;
  int retries_ = 0;
};

TEST_F(CertificateStoreTest, AddedFileGivesItsSubjectInX500TextAndOpensslsThumbprint) {
  const std::string thumbprint = MakePkcs12("novak", "/C=CZ/O=Firma, a.s./CN=Jan Novák", 2, "tajne");
  ASSERT_EQ(thumbprint.size(), 40u);
  // The first answer is wrong, so the callback runs twice and only the second call has retry set.
  const TAddedCertificate added = Add("novak", {"spatne", "tajne"});
  ASSERT_TRUE(added.certificate) << added.error;
  EXPECT_EQ(retries_, 1) << "the wrong password was asked again";
  // The organisation is quoted because its value contains a comma, which would otherwise read as
  // the start of the next part.
  EXPECT_EQ(added.certificate->subject, "C=CZ, O=\"Firma, a.s.\", CN=Jan Novák"_cp);
  EXPECT_EQ(added.certificate->issuer, added.certificate->subject);
  EXPECT_EQ(added.certificate->thumbprint, thumbprint);
  EXPECT_EQ(added.certificate->displayName, "Jan Novák"_cp);
  EXPECT_EQ(secrets_.Read(PersonalCertificateSecretKey(thumbprint)), std::optional<AnsiString>("tajne"));

  struct stat info {};
  ASSERT_EQ(::stat(store_.File(thumbprint + ".p12").c_str(), &info), 0);
  // The mask drops the file type bits. The stored file may be read and written by its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::vector<TCertificateData> listed = ReadStoreCertificates(store_.Path());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].thumbprint, thumbprint);
  EXPECT_TRUE(listed[0].hasPrivateKey);
  EXPECT_TRUE(SignDetachedWithPersonalCertificate(store_.Path(), thumbprint, "data")) << "the cadastre signs with it";

  // The password is right this time, so the refusal comes from the thumbprint already being in the
  // store.
  const TAddedCertificate again = Add("novak", {"tajne"});
  EXPECT_FALSE(again.certificate);
  EXPECT_EQ(again.error, "Tento certifikát už je v úložišti certifikátů."_cp);
}

TEST_F(CertificateStoreTest, NamesAreQuotedAndKeyedAsTheSettingsHoldThem) {
  // Each row pairs an openssl subject with the expected text. Values with a quote, a semicolon or
  // a leading blank are quoted, and a quote inside is doubled. Names joined by + stay in one part.
  // ST becomes S and GN becomes G, while postalCode appears as its OID number.
  const struct {
    const char* subject;
    const char* text;
  } cases[] = {
      {"/CN=Alfa+OU=Beta/O=Gama", "CN=Alfa + OU=Beta, O=Gama"},
      {"/CN=Řekl \"ano\"", "CN=\"Řekl \"\"ano\"\"\""},
      {"/L= Brno/ST=Morava/street=Ulice 1", "L=\" Brno\", S=Morava, STREET=Ulice 1"},
      {"/emailAddress=a@b.cz/title=Ing./GN=Jan/SN=Novák/initials=JN", "E=a@b.cz, T=Ing., G=Jan, SN=Novák, I=JN"},
      {"/DC=cz/serialNumber=ICA-1/postalCode=x;y", "DC=cz, SERIALNUMBER=ICA-1, OID.2.5.4.17=\"x;y\""},
  };
  int index = 0;
  for (const auto& item : cases) {
    const std::string name = "n" + std::to_string(index++);
    ASSERT_FALSE(MakePkcs12(name, item.subject, 2, "").empty()) << item.subject;
    // There are no answers to give, so a password prompt would count as cancelled and leave no
    // certificate.
    const TAddedCertificate added = Add(name, {});
    ASSERT_TRUE(added.certificate) << item.subject << ": " << added.error;
    EXPECT_EQ(added.certificate->subject, cp1250::FromUtf8(item.text)) << item.subject;
  }
  EXPECT_EQ(retries_, 0) << "a file without a password is taken without asking";
  EXPECT_EQ(ReadStoreCertificates(store_.Path()).size(), std::size(cases));
}

TEST_F(CertificateStoreTest, RefusesDamagedFilesAndKeepsNothingWhenCancelled) {
  work_.Write("rozbity.p12", "neni pkcs12");
  // With no answers a prompt would end as a cancellation, whose error is empty. The message shows
  // that the damage is found without asking.
  EXPECT_EQ(Add("rozbity", {}).error, "Soubor není platným souborem certifikátu (PKCS#12)."_cp);
  EXPECT_EQ(Add("chybi", {}).error, "Soubor certifikátu nelze přečíst."_cp);
  ASSERT_FALSE(MakePkcs12("zrusen", "/CN=Zrušen", 2, "heslo").empty());
  // A cancelled prompt gives neither a certificate nor an error, so callers must check both to
  // tell it from a failure.
  const TAddedCertificate cancelled = Add("zrusen", {});
  EXPECT_FALSE(cancelled.certificate);
  EXPECT_TRUE(cancelled.error.empty());
  EXPECT_TRUE(ReadStoreCertificates(store_.Path()).empty());
  // Written straight into the folder, past Add, so no password for it reaches the secret store.
  store_.Write("cizi.p12", ReadFileBytes(work_.File("zrusen.p12")));
  EXPECT_TRUE(ReadStoreCertificates(store_.Path()).empty()) << "a foreign file without its password is passed over";
}

TEST_F(CertificateStoreTest, VerifiesADetachedSignatureAndReturnsItsSigner) {
  const std::string thumbprint = MakePkcs12("podpis", "/CN=Podepisující", 2, "x");
  ASSERT_TRUE(Add("podpis", {"x"}).certificate);
  // The length is given because the text contains a zero byte: 5 + 1 + 7 = 13. Without it the
  // string would end after "obsah".
  const std::string content = std::string("obsah\0balicku", 13);
  const std::optional<std::string> signature = SignDetachedWithPersonalCertificate(store_.Path(), thumbprint, content);
  ASSERT_TRUE(signature);
  const std::optional<TCertificateData> signer = VerifyDetachedSignature(*signature, content);
  ASSERT_TRUE(signer);
  EXPECT_EQ(signer->thumbprint, thumbprint);
  EXPECT_FALSE(VerifyDetachedSignature(*signature, content + "!"));
  // Half a signature and an empty one must be refused by the return value, not by an exception.
  EXPECT_FALSE(VerifyDetachedSignature(signature->substr(0, signature->size() / 2), content));
  EXPECT_FALSE(VerifyDetachedSignature("", content));

  // Two signers are refused: the package names one appraiser.
  ASSERT_FALSE(MakePkcs12("druhy", "/CN=Druhý", 2, "").empty());
  work_.Write("obsah.bin", content);
  // openssl signs the same content with both certificates in one file, so each signature in it is
  // good and the number of signers is what gets it refused.
  ASSERT_TRUE(Openssl({"cms", "-sign", "-binary", "-outform", "DER", "-in", "obsah.bin", "-signer", "podpis.crt",
                       "-inkey", "podpis.key", "-signer", "druhy.crt", "-inkey", "druhy.key", "-out", "dva.p7s"}));
  EXPECT_FALSE(VerifyDetachedSignature(ReadFileBytes(work_.File("dva.p7s")), content));
  ASSERT_TRUE(Openssl({"cms", "-sign", "-binary", "-outform", "DER", "-in", "obsah.bin", "-signer", "druhy.crt",
                       "-inkey", "druhy.key", "-out", "jeden.p7s"}));
  // One signer made the same way is accepted, although "druhy" was never added to the store.
  const std::optional<TCertificateData> other = VerifyDetachedSignature(ReadFileBytes(work_.File("jeden.p7s")), content);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->displayName, "Druhý"_cp);
}

TEST_F(CertificateStoreTest, ValidityIsStrictAtBothEnds) {
  ASSERT_FALSE(MakePkcs12("cas", "/CN=Cas", 2, "").empty());
  const TAddedCertificate added = Add("cas", {});
  ASSERT_TRUE(added.certificate);
  const TCertificateData& data = *added.certificate;
  // The first second itself does not count as valid, but the next one does. The last second is
  // outside as well.
  EXPECT_FALSE(CertificateValidAt(data, data.notBefore));
  EXPECT_TRUE(CertificateValidAt(data, data.notBefore + std::chrono::seconds(1)));
  EXPECT_FALSE(CertificateValidAt(data, data.notAfter));
  // Made with -days 2, so the span is exactly 2 × 24 = 48 hours.
  EXPECT_EQ(data.notAfter - data.notBefore, std::chrono::hours(48));
}

}  // namespace
