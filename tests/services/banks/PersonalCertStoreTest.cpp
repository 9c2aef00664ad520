/*
 * Checks how a signing certificate is found by subject, issuer and validity, when the user is
 * asked to choose, and that signatures made with it verify. The first fixture works on a list in
 * memory with a fixed time and replaces the chooser by one that counts its calls and answers from
 * choice_. The second builds on it, but points the data folder at a temporary one and fills the
 * real store with certificates made by the openssl program. Both put global settings in place in
 * SetUp and must take them back in TearDown, as the chooser, the secret store and the environment
 * outlive a test.
 */
#include "services/banks/certificates/PersonalCertStore.h"

#include "platform/crypto/CertificateStore.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/SharedRsaKey.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Validity periods are written relative to this fixed moment, so the edge cases do not depend on
// when the tests run.
const rtl_clock::TimePoint kNow = std::chrono::system_clock::from_time_t(1750000000);

// The private key flag is set on each one, so the certificates in these tests differ only in
// subject, issuer, thumbprint and validity.
TCertificateData Certificate(const AnsiString& subject, const AnsiString& thumbprint, rtl_clock::TimePoint notBefore,
                             rtl_clock::TimePoint notAfter, const AnsiString& issuer = "CN=Autorita") {
  TCertificateData data;
  data.subject = subject;
  data.issuer = issuer;
  data.thumbprint = thumbprint;
  data.notBefore = notBefore;
  data.notAfter = notAfter;
  data.hasPrivateKey = true;
  return data;
}

// A store in memory, "now" fixed and a chooser that records what it was shown.
class PersonalCertStoreSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda holds a pointer to this fixture, so TearDown has to put the previous chooser back
    // before the object is gone.
    previous_ = SetCertificateChooser([this](const TPersonalCertStore& store, TIssuerList include,
                                             TIssuerList exclude, bool onlyValid) -> std::optional<TCertificateData> {
      ++chooserShown_;
      // The same filters are applied as in the search, so choice_ is an index into the qualifying
      // certificates and not into the whole store.
      const std::vector<TCertificateData> shown = QualifyingCertificates(store, include, exclude, onlyValid);
      if (choice_ < 0 || std::size_t(choice_) >= shown.size()) return std::nullopt;
      return shown[std::size_t(choice_)];
    });
  }
  void TearDown() override { SetCertificateChooser(previous_); }

  rtl_clock::FixedTime time_{kNow};
  TPersonalCertStore store_;
  TCertificateChooser previous_;
  int chooserShown_ = 0;
  // A negative value, or one past the end of the list, stands for a chooser closed without a
  // choice.
  int choice_ = -1;
};

TEST_F(PersonalCertStoreSearch, NamedSubjectIsFoundExactlyAndOnlyWhileValid) {
  const AnsiString novak = "C=CZ, O=\"Firma, a.s.\", CN=Jan Novák"_cp;
  store_.certificates = {Certificate(novak, "01", kNow - 400 * 24h, kNow - 24h),
                         Certificate(novak, "02", kNow - 24h, kNow + 24h)};
  // A marker text: a successful search must leave the caller's error as it was, and any write to
  // it would show.
  AnsiString error = "beze zmeny";
  std::optional<TCertificateData> found = FindCertificateBySubject(&store_, novak, nullptr, nullptr, true, error);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->thumbprint, "02") << "the expired namesake first in the store does not hide the valid one";
  EXPECT_EQ(error, "beze zmeny");

  // Removes the valid certificate and leaves the expired one. It still matches the subject, so the
  // message speaks of expiry and not of a missing certificate.
  store_.certificates.pop_back();
  EXPECT_FALSE(FindCertificateBySubject(&store_, novak, nullptr, nullptr, true, error));
  EXPECT_EQ(error, "Požadovaný certifikát [C=CZ, O=\"Firma, a.s.\", CN=Jan Novák] není platný. Jeho platnost "
                   "pravděpodobně vypršela. Zajistěte si prodloužení či vystavení nového certifikátu."_cp);
  EXPECT_TRUE(FindCertificateBySubject(&store_, novak, nullptr, nullptr, false, error)) << "validity not asked";

  // The subject is compared character by character: a lower-case c, or the missing spaces after
  // the commas, already makes it a different name. The message quotes the subject as it was asked
  // for.
  for (const AnsiString& other : {AnsiString("c=CZ, O=\"Firma, a.s.\", CN=Jan Novák"_cp),
                                  AnsiString("C=CZ,O=\"Firma, a.s.\",CN=Jan Novák"_cp)}) {
    EXPECT_FALSE(FindCertificateBySubject(&store_, other, nullptr, nullptr, true, error));
    EXPECT_EQ(error, "Požadovaný certifikát ["_cp + other +
                         "] nebyl nalezen. Pravděpodobně byl z uložiště certifikátů Windows odstraněn."_cp);
  }

  // NotBefore equal to now to the tick is not yet valid.
  store_.certificates = {Certificate("CN=Zitra", "03", kNow, kNow + 24h)};
  EXPECT_FALSE(FindCertificateBySubject(&store_, "CN=Zitra", nullptr, nullptr, true, error));
  EXPECT_EQ(SigningCertificateThumbprint(&store_, "CN=Zitra", nullptr, nullptr, true, error), "");
  EXPECT_EQ(error, "Nebyl vybrán žádný certifikát"_cp) << "replaces the expiry message";
  // A named subject that is missing or not valid ends in an error and does not fall back to the
  // chooser.
  EXPECT_EQ(chooserShown_, 0);
}

TEST_F(PersonalCertStoreSearch, EmptySubjectTakesTheOnlyOneOrAsksTheChooser) {
  store_.certificates = {Certificate("CN=Prosly", "01", kNow - 48h, kNow - 24h),
                         Certificate("CN=Jediny", "02", kNow - 24h, kNow + 24h)};
  AnsiString error = "beze zmeny";
  // Two certificates are in the store, but the expired one does not qualify, so a single one is
  // left and is taken without asking.
  std::optional<TCertificateData> found = FindCertificateBySubject(&store_, "", nullptr, nullptr, true, error);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->thumbprint, "02");
  EXPECT_EQ(chooserShown_, 0);

  store_.certificates.push_back(Certificate("CN=Druhy", "03", kNow - 24h, kNow + 24h, "CN=Jina autorita"));
  // Two certificates now qualify, 02 and 03 in store order, so index 1 picks 03.
  choice_ = 1;
  found = FindCertificateBySubject(&store_, "", nullptr, nullptr, true, error);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->thumbprint, "03");
  EXPECT_EQ(chooserShown_, 1);
  choice_ = -1;
  EXPECT_FALSE(FindCertificateBySubject(&store_, "", nullptr, nullptr, true, error)) << "chooser closed";

  // The issuer lists narrow the choice to one, and a thumbprint is searched again without them.
  const char* const include[] = {"CN=Jina autorita", nullptr};
  const char* const exclude[] = {"CN=Jina autorita", nullptr};
  const char* const nobody[] = {"CN=Nikdo", nullptr};
  EXPECT_EQ(FindCertificateBySubject(&store_, "", include, nullptr, true, error)->thumbprint, "03");
  EXPECT_EQ(FindCertificateBySubject(&store_, "", nullptr, exclude, true, error)->thumbprint, "02");
  EXPECT_EQ(FindCertificateBySubject(&store_, "", include, exclude, true, error)->thumbprint, "03")
      << "the include list wins";
  // The list names an issuer that no certificate here has, yet the named subject still gives its
  // thumbprint.
  EXPECT_EQ(SigningCertificateThumbprint(&store_, "CN=Druhy", nobody, nullptr, true, error), "03");

  store_.certificates.clear();
  EXPECT_FALSE(FindCertificateBySubject(&store_, "", nullptr, nullptr, true, error));
  EXPECT_EQ(error, "beze zmeny") << "nothing qualifying leaves the error alone";
  EXPECT_TRUE(IsInList("CN=Nikdo", nobody));
  EXPECT_FALSE(IsInList("CN=nikdo", nobody));
  EXPECT_FALSE(IsInList("CN=Nikdo", nullptr));
  // Two upper-case digits per byte, with leading zeros kept: 0x00 gives 00 and 0x0F gives 0F.
  const unsigned char bytes[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(CertificateThumbprintHex(bytes, 4), "000FA5FF");
}

// The real store in a fresh data folder, with certificates made by openssl.
class PersonalCertStoreFiles : public PersonalCertStoreSearch {
 protected:
  // The base part installs the chooser first; the data folder and the secret store are redirected
  // afterwards, before a test opens the store. TearDown goes back in the opposite order.
  void SetUp() override {
    PersonalCertStoreSearch::SetUp();
    previousData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data_.Path()));
    previousSecrets_ = SetSecretStore(&secrets_);
  }
  void TearDown() override {
    SetSecretStore(previousSecrets_);
    qputenv("XDG_DATA_HOME", previousData_);
    PersonalCertStoreSearch::TearDown();
  }

  // Runs in the work folder, so the arguments can use bare file names. A program that does not
  // start, takes over a minute, crashes or returns a non-zero code counts as failure.
  bool Openssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(work_.Path()));
    openssl.start("openssl", arguments);
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  // Writes the shared key, has openssl issue a self-signed certificate for it, packs both into a
  // PKCS #12 file and imports that into the store. Each step reads the output of the one before,
  // so the first failure stops the chain and gives nullopt. The callback supplies the password the
  // export used.
  std::optional<TCertificateData> AddCertificate(const std::string& name) {
    work_.Write(name + ".key", SharedRsaKeyPem());
    if (SharedRsaKeyPem().empty() ||
        !Openssl({"req", "-x509", "-key", QString::fromStdString(name + ".key"), "-out",
                  QString::fromStdString(name + ".crt"), "-days", "2", "-subj",
                  QString::fromStdString("/CN=" + name)}) ||
        !Openssl({"pkcs12", "-export", "-inkey", QString::fromStdString(name + ".key"), "-in",
                  QString::fromStdString(name + ".crt"), "-out", QString::fromStdString(name + ".p12"), "-passout",
                  "pass:heslo"}))
      return std::nullopt;
    return AddPkcs12ToStore(PersonalCertificateFolder(), work_.File(name + ".p12"),
                            [](bool) { return std::optional<AnsiString>("heslo"); })
        .certificate;
  }

  TempDir data_;
  TempDir work_;
  MemorySecretStore secrets_;
  SecretStore* previousSecrets_ = nullptr;
  QByteArray previousData_;
};

TEST_F(PersonalCertStoreFiles, SignsWithTheOnlyCertificateSilentlyAndPicksThroughTheChooser) {
  if (!Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
  // openssl dates certificates by the machine's clock. Measured against the fixed time, one issued
  // for two days could fall outside its validity, so the fixed source is replaced here.
  rtl_clock::SetSource({});
  AnsiString thumbprint = "beze zmeny";
  EXPECT_EQ(PickCertificate(nullptr, nullptr, true, &thumbprint), "");
  EXPECT_EQ(chooserShown_, 1) << "shown over an empty store, where a file is added";
  EXPECT_EQ(thumbprint, "beze zmeny");

  const std::optional<TCertificateData> first = AddCertificate("Znalec");
  ASSERT_TRUE(first);
  // The length is given because the text contains a zero byte, at which a plain C string would
  // end: 7 letters, the zero, CR and LF make 10.
  const std::string content = std::string("posudek\0\r\n", 10);
  const std::optional<std::string> signature = SignStreamWithPrompt(content);
  ASSERT_TRUE(signature);
  EXPECT_EQ(chooserShown_, 1) << "one certificate with its key is taken without asking";
  work_.Write("obsah.bin", content);
  work_.Write("obsah.p7s", *signature);
  // The signature is detached, so the content is passed separately. -binary keeps the CR LF as it
  // is, and -noverify skips only the check of the signer's certificate, which is self-signed;
  // signature and content are still checked.
  EXPECT_TRUE(Openssl({"cms", "-verify", "-binary", "-inform", "DER", "-noverify", "-in", "obsah.p7s", "-content",
                       "obsah.bin", "-out", "overeno.bin"}));
  // The Base64 form is decoded and verified by the program's own function, whose signer must have
  // the thumbprint of the imported certificate.
  const std::optional<AnsiString> base64 = SignStreamWithPromptBase64(content);
  ASSERT_TRUE(base64);
  EXPECT_EQ(VerifyDetachedSignature(QByteArray::fromBase64(QByteArray::fromStdString(*base64)).toStdString(), content)
                ->thumbprint,
            first->thumbprint);

  const std::optional<TCertificateData> second = AddCertificate("Druhy");
  ASSERT_TRUE(second);
  choice_ = -1;
  EXPECT_FALSE(SignStreamWithPrompt(content)) << "two certificates and the chooser closed";
  EXPECT_EQ(chooserShown_, 2);
  choice_ = 0;
  // The thumbprints change from run to run, so which certificate comes first is worked out here:
  // the smaller thumbprint is the one that index 0 must pick.
  const TCertificateData& firstInStore = first->thumbprint < second->thumbprint ? *first : *second;
  EXPECT_EQ(PickCertificate(nullptr, nullptr, true, &thumbprint), firstInStore.subject) << "ordered by file name";
  EXPECT_EQ(thumbprint, firstInStore.thumbprint);
}

}  // namespace
