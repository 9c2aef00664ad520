/*
 * Sends appraisals and protocols to a loopback proxy with faked program services, and checks the
 * result box, the messages, the files in the folder and the proxy's calls. The fixture prepares an
 * appraisal that can be sent, and each test spoils or replaces one part of it. Where a result box
 * is expected, the watch must be armed before the sending, since the box is modal and holds up the
 * call. Tests that loop over cases share one fixture, so they clear the recorded results and undo
 * their changes between cases.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/forms/CSOBMessage.h"
#include "services/banks/forms/CsobSending.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/CsobProxyFake.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/services/banks/forms/CsobResultWatch.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

namespace {

using banktest::AppendRecord;
using CsobNames = std::vector<std::string>;

// The program's services with a step of the test's own after the report's PDF and the XML are
// written, as a user or the system might change things meanwhile.
class CsobBankServices : public banktest::FakeBankServices {
 public:
  bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
    // The file is written first, so the step finds the state in which the sending is about to go
    // on; the result is passed on unchanged.
    const bool written = FakeBankServices::CreateAppraisalPdf(appraisal, path);
    if (afterPdf) afterPdf();
    return written;
  }
  bool ExportAppraisalXml(TKXReview& appraisal, const AnsiString& path, const char* version) override {
    const bool written = FakeBankServices::ExportAppraisalXml(appraisal, path, version);
    if (afterXml) afterXml();
    return written;
  }
  // Empty by default, which means no extra step. The signature test also reaches these members by
  // reference to set one per case.
  std::function<void()> afterPdf;
  std::function<void()> afterXml;
};

// Every value the bar of a sending's window takes while the window shows the upload's step, from
// the value the bar stood at when the upload first moved it: each change is recorded as it is
// made, none is sampled.
class CsobUploadBar : public QObject {
 public:
  // The window is created inside the sending, so no test can connect to its bar beforehand. A
  // filter on the application sees the window's Show event and connects then, which is why this
  // object must exist before the sending starts.
  CsobUploadBar() { QCoreApplication::instance()->installEventFilter(this); }
  ~CsobUploadBar() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::vector<int> values;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* window = event->type() == QEvent::Show ? qobject_cast<TFCSOBMessage*>(object) : nullptr;
    // A window shown again is not connected twice, or its values would be recorded double. As a
    // QPointer, watched_ turns null when its window is deleted, so a later window at the same
    // address still counts as new.
    if (!window || window == watched_) return false;
    watched_ = window;
    // The lambda keeps its own copy and updates it at every change, also in the earlier steps. At
    // the first change of the upload it therefore holds the value the bar had just before, 25 in
    // the test below.
    int before = window->ProgressBar1->value();
    QObject::connect(window->ProgressBar1, &QProgressBar::valueChanged, this, [this, window, before](int value) mutable {
      // The step is known only by its text, which has to match to the letter for a value to be
      // recorded.
      if (window->Label2->text() == "Krok 6/6: probíhá odesílání odhadu na server ČSOB") {
        // True only for the first value of the upload, so the picture is taken once.
        if (values.empty()) {
          SaveShot(window->grab(), "csob-message-uploading.png");
          values.push_back(before);
        }
        values.push_back(value);
      }
      before = value;
    });
    // The event is only watched and goes on to its receiver.
    return false;
  }

 private:
  QPointer<TFCSOBMessage> watched_;
};

// A saved appraisal of methodology 23 of appraiser 55 in Ústí nad Labem, the appraiser's
// certificate in the personal store, the program's services faked and the proxy on the
// loopback server.
class CsobSendingTest : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // A skip returns from this SetUp only; a derived SetUp goes on unless it asks IsSkipped
    // itself.
    if (!proxy.Running()) GTEST_SKIP() << "no loopback server";
    const std::optional<AnsiString> added = certificates.Add("Odhadce", "20200101000000Z", "20991231000000Z");
    if (!added) GTEST_SKIP() << "no certificate";
    // Kept for the test that stores thumbprints in the settings.
    thumbprint = *added;
    Root().SetDword("Titulni strana.Metodika", 23);
    Root().SetWord("Titulni strana.Typ nemovitosti", 71);
    // The place chosen on the identification of a property in one area.
    Root().SetByte("Listy vlastnictvi.LV mode", 0);
    Root().SetDword("Listy vlastnictvi.KU code", 774600);
    Root().SetString("Listy vlastnictvi.Obec TXT", "Ústí nad Labem"_cp);
    Title().SetString("Cislo odhadu", "12/24/7");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "55");
    // No thumbprint is stored here, so the certificate is looked up by this name unless a test
    // sets one.
    OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", "CN=Odhadce");
    // Only the path is set and no file is written, so the folder is empty until a sending puts
    // something there.
    review->SetFileName(TKXString(folder.File("odhad.pos").c_str()));
    // The two texts differ, so a package with its documents swapped would be noticed.
    services.pdfText = "%PDF-1.4 posudek " + std::string(2000, 'p');
    services.xmlText = "<Odhad verze=\"2.0.26\">" + std::string(500, 'x') + "</Odhad>";
  }

  void CloseResultWhenShown(const char* picture) { results.CloseWhenShown(picture); }

  void RemoveFolderFiles() const {
    for (const std::string& name : FolderFiles()) QFile::remove(QString::fromStdString(folder.File(name)));
  }

  // The sink collects messages over the whole test, so a case notes the count before it starts and
  // asks for the rest: with 2 noted and 3 shown, only the last comes back. The count must not
  // exceed the number shown.
  std::vector<std::string> MessagesSince(std::size_t count) const {
    const std::vector<std::string> all = MessageTexts();
    return std::vector<std::string>(all.begin() + std::ptrdiff_t(count), all.end());
  }

  // The folder's files, without the appraisal itself.
  CsobNames FolderFiles() const {
    CsobNames names;
    // Sorted by name, so files with one stem come as .pdf, .xml, .zip, the order in which the
    // tests list them.
    for (const QString& name : QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files, QDir::Name))
      names.push_back(name.toStdString());
    return names;
  }

  // Gives the first package by name, or an empty string if there is none, which the tests use to
  // show that no package was left.
  std::string PackagePath() const {
    for (const std::string& name : FolderFiles())
      if (name.size() > 4 && name.substr(name.size() - 4) == ".zip") return folder.File(name);
    return {};
  }

  // Checks a detached signature with openssl, a second implementation beside the program's own.
  // Both parts go through files in the folder, which are removed again so that later listings do
  // not contain them. An openssl that does not start or finish gives false, just like a bad
  // signature.
  bool VerifiesWithOpenssl(const std::string& content, const std::string& signature) const {
    folder.Write("overeni.bin", content);
    folder.Write("overeni.p7s", signature);
    QProcess openssl;
    // The content is taken byte for byte, without changes to line ends, and the signer's
    // certificate is checked against the test's own authority whatever its purpose.
    openssl.start("openssl", {"cms", "-verify", "-inform", "DER", "-binary", "-in",
                              QString::fromStdString(folder.File("overeni.p7s")), "-content",
                              QString::fromStdString(folder.File("overeni.bin")), "-CAfile",
                              QString::fromStdString(certificates.Work().File("ca.crt")), "-purpose", "any", "-out",
                              "/dev/null"});
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    const bool verified = openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
                          openssl.exitCode() == 0;
    QFile::remove(QString::fromStdString(folder.File("overeni.bin")));
    QFile::remove(QString::fromStdString(folder.File("overeni.p7s")));
    return verified;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    // Text and caption are joined, so one comparison covers both.
    for (const MessageBoxRequest& request : messages.Shown()) texts.push_back(request.text + " | " + request.caption);
    return texts;
  }

  TempDir folder;
  banktest::SigningCertificates certificates;
  CsobBankServices services;
  banktest::CsobProxyFake proxy;
  MessageSink messages;
  QWidget owner;
  AnsiString thumbprint;
  // Needs the owner and is itself what the next member refers to, so the order of these three
  // matters.
  banksformstest::CsobResultWatch results{owner};
  std::vector<banksformstest::TCsobResultShown>& shown = results.shown;
};

TEST_F(CsobSendingTest, AnAppraisalGoesAsASignedPackageUploadedToTheProxy) {
  CloseResultWhenShown("csob-message-sent.png");
  SendCsobAppraisal(review.get(), &owner);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].headline, "Odhad byl úspěšně odeslán na server ČSOB.");
  EXPECT_EQ(shown[0].text, "Pro pokračování stiskněte tlačítko OK.");
  EXPECT_FALSE(shown[0].barVisible);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(proxy.Operations(), (CsobNames{"CreatePodani", "UploadFile", "FinalizePodani"}));

  const std::string package = PackagePath();
  ASSERT_FALSE(package.empty());
  // Takes off the folder and its slash in front and ".zip" behind. The 5 is that slash plus the
  // four characters: a folder of 10 and a path of 45 characters leave a stem of 30.
  const std::string stem = package.substr(folder.Path().size() + 1, package.size() - folder.Path().size() - 5);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(stem.rfind("55_BD_Usti_nad_Labem_", 0), 0u) << stem;
  EXPECT_EQ(FolderFiles(), (CsobNames{stem + ".pdf", stem + ".xml", stem + ".zip"}));
  // The order counts too: the appraisal is prepared, then comes the PDF and then the XML in its
  // version.
  EXPECT_EQ(services.calls, (CsobNames{"prepare", "pdf " + folder.File(stem + ".pdf"),
                                   "xml " + folder.File(stem + ".xml") + " 2.0.26"}));

  const TZipReader zip(ReadFileBytes(NativePath(package)));
  ASSERT_EQ(zip.EntryCount(), 4);
  EXPECT_EQ((CsobNames{zip.EntryName(0), zip.EntryName(1), zip.EntryName(2), zip.EntryName(3)}),
            (CsobNames{stem + ".pdf", stem + ".pdf.p7s", stem + ".xml", stem + ".xml.p7s"}));
  EXPECT_EQ(zip.Extract(0, 1 << 20), services.pdfText);
  EXPECT_EQ(zip.Extract(2, 1 << 20), services.xmlText);
  EXPECT_TRUE(VerifiesWithOpenssl(zip.Extract(0, 1 << 20), zip.Extract(1, 1 << 20)));
  EXPECT_TRUE(VerifiesWithOpenssl(zip.Extract(2, 1 << 20), zip.Extract(3, 1 << 20)));
  // The XML with the PDF's signature must fail; otherwise the two checks above would prove
  // nothing.
  EXPECT_FALSE(VerifiesWithOpenssl(zip.Extract(2, 1 << 20), zip.Extract(1, 1 << 20)));

  // The proxy received exactly the package on disk, under its bare name.
  const auto calls = proxy.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].Parameter("sFileName"), stem + ".zip");
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(calls[1].Parameter("sFileData"))).toStdString(),
            ReadFileBytes(NativePath(package)));
  // The full report is what the bank receives.
  EXPECT_EQ(methodology->shortKind, std::string("Odhad"));
}

TEST_F(CsobSendingTest, AFailedUploadShowsTheProxysErrorText) {
  struct Case {
    const char* operation;
    LocalHttpsServer::Page page;
    const char* text;
  } cases[] = {
      {"FinalizePodani", banktest::CsobProxyFake::Reply("FinalizePodani", "false"), "Funkce FinalizePodani selhala"},
      // A fault's text is shown as it stands, never as markup.
      {"CreatePodani", banktest::CsobProxyFake::Fault("SOAP-ENV:Server", "Uživatel &lt;b&gt;55&lt;/b&gt; nemá přístup"),
       "Volání funkce CreatePodání se nezdařilo. \n\nChyba:\nSOAP-ENV:Server: Uživatel <b>55</b> nemá přístup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // The whole set is replaced, so the failing answer of the case before does not linger.
    proxy.pages = {{c.operation, c.page}};
    // Results add up over the cases and the watch stops after one box, so both are set up afresh
    // each time.
    shown.clear();
    CloseResultWhenShown("csob-message-failed.png");
    SendCsobAppraisal(review.get(), &owner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].headline, "Odhad se nepodařilo odeslat na server ČSOB.");
    // The escaped angle brackets in the fault are decoded once and then stay visible as characters
    // in the text.
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_FALSE(shown[0].barVisible);
  }
}

TEST_F(CsobSendingTest, TheBarFollowsTheUploadInTheWindow) {
  // The proxy takes its time to answer the upload, so that the window is seen while it runs.
  LocalHttpsServer::Page slow = banktest::CsobProxyFake::Reply("UploadFile", "true");
  // The wait of 400 ms begins after the request has arrived, which keeps the bar at its full value
  // for a while.
  slow.delayMs = 400;
  proxy.pages = {{"UploadFile", slow}};
  CsobUploadBar bar;
  CloseResultWhenShown("csob-message-sent.png");
  SendCsobAppraisal(review.get(), &owner);
  // The whole request is sent before the proxy answers: the bar climbs from where the steps before
  // left it and stands full while it waits, until the finalization sets it back to 95.
  const std::vector<int>& barsWhileUploading = bar.values;
  const auto full = std::find(barsWhileUploading.begin(), barsWhileUploading.end(), 100);
  // Must hold before the next lines: with no 100 recorded, full + 1 would lie beyond the end.
  ASSERT_NE(full, barsWhileUploading.end());
  EXPECT_EQ(barsWhileUploading.front(), 25);
  // The range ends with the first 100; the later step back to 95 would break the order and is left
  // out.
  EXPECT_TRUE(std::is_sorted(barsWhileUploading.begin(), full + 1));
  ASSERT_EQ(shown.size(), 1u);
}

TEST_F(CsobSendingTest, TheStoredThumbprintFindsTheCertificateBeforeItsName) {
  // In turn: no thumbprint, so the name decides; a right thumbprint beside a wrong name; a right
  // one in lower case with spaces in front and no name; an unknown one, where the name still
  // helps; and two cases where neither finds a certificate, so nothing is sent.
  struct Case {
    const char* name;
    std::string stored;
    bool sent;
  } cases[] = {
      {"CN=Odhadce", "", true},
      {"CN=Nikdo", std::string(thumbprint), true},
      {"", "  " + QString::fromStdString(thumbprint).toLower().toStdString(), true},
      {"CN=Odhadce", std::string(40, 'A'), true},
      {"CN=Nikdo", std::string(40, 'A'), false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    // The inner brackets make a std::string first; two plain character pointers could not be
    // added.
    SCOPED_TRACE(c.name + (" " + c.stored));
    OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", c.name);
    OptionGroup(ogBanky)->SetString("HB.Miniatura certifikatu", c.stored.c_str());
    shown.clear();
    CloseResultWhenShown("csob-message-certificate.png");
    SendCsobAppraisal(review.get(), &owner);
    // Without a certificate the sending stops with a message box, before there is any result to
    // show.
    EXPECT_EQ(shown.size(), c.sent ? 1u : 0u);
    if (!c.sent)
      EXPECT_EQ(MessageTexts().back(), "Nepodařilo se nalézt digitální certifikát pro podpis odhadu. | Upozornění"_cp);
  }
}

TEST_F(CsobSendingTest, StopsBeforeTheUploadLeaveNoPackage) {
  // The cases differ in how far the sending gets. A missing certificate is noticed before any file
  // is made, a failed XML leaves the PDF behind, and a failed PDF leaves nothing and adds no
  // message here.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::vector<std::string> messages;
    CsobNames files;  // beside the appraisal afterwards, by extension
  } cases[] = {
      {"no certificate", [] { OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", "CN=Nikdo"); },
       {"Nepodařilo se nalézt digitální certifikát pro podpis odhadu. | Upozornění"_cp}, {}},
      {"no XML", [this] { services.xmlWritten = false; },
       {"Odhad nelze na iPodatelnu odeslat. \r\nNepodařilo se vytvořit XML soubor | Chyba programu Taxaro"_cp},
       {".pdf"}},
      {"no PDF", [this] { services.pdfWritten = false; }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = messages.Shown().size();
    c.spoil();
    SendCsobAppraisal(review.get(), &owner);
    EXPECT_EQ(MessagesSince(before), c.messages);
    CsobNames extensions;
    // Only the extension is compared, as the stem ends in digits that the test does not know.
    for (const std::string& name : FolderFiles()) extensions.push_back(name.substr(name.rfind('.')));
    EXPECT_EQ(extensions, c.files);
    EXPECT_TRUE(proxy.Calls().empty());
    // The progress window must be gone from its owner as well, not merely hidden.
    EXPECT_EQ(owner.findChild<TFCSOBMessage*>(), nullptr);
    // A PDF left by one case would be counted in the next one, so the folder is emptied and every
    // setting put back.
    RemoveFolderFiles();
    OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", "CN=Odhadce");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "55");
    services.xmlWritten = true;
    services.pdfWritten = true;
  }
}

TEST_F(CsobSendingTest, APersonalNumberThatIsNoWholeNumberIsNeverSentAsAnotherUser) {
  // A reader that stops at the first odd character would turn "5 5" into user 5 and "55a" into
  // user 55; all three values must be refused instead.
  for (const char* personal : {"5 5", "", "55a"}) {
    SCOPED_TRACE(personal);
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", personal);
    shown.clear();
    CloseResultWhenShown("csob-message-personal-number.png");
    SendCsobAppraisal(review.get(), &owner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].headline, "Odhad se nepodařilo odeslat na server ČSOB.");
    EXPECT_EQ(shown[0].text,
              "V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB Hypoteční banku. "
              "Program není pravděpodobně správně nainstalován.");
    EXPECT_TRUE(proxy.Calls().empty());
  }
}

TEST_F(CsobSendingTest, AFailedSignatureEndsTheSendingWithoutAPackage) {
  struct Case {
    const char* name;
    // A reference to the hook itself, so setting it through the case changes the services that the
    // sending uses.
    std::function<void()>& after;
    const char* text;
  } cases[] = {
      {"PDF", services.afterPdf, "Nepodařilo se podepsat PDF soubor."},
      {"XML", services.afterXml, "Nepodařilo se podepsat XML soubor."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The certificate is gone from the store once it was found.
    c.after = [] { QDir(QString::fromStdString(NativePath(PersonalCertificateFolder()))).removeRecursively(); };
    shown.clear();
    CloseResultWhenShown("csob-message-unsigned.png");
    SendCsobAppraisal(review.get(), &owner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].headline, "Odhad se nepodařilo odeslat na server ČSOB.");
    EXPECT_EQ(shown[0].text, c.text);
    // These failures come before the upload and leave the bar in view, unlike a refusal by the
    // proxy, after which it is hidden.
    EXPECT_TRUE(shown[0].barVisible);
    EXPECT_TRUE(PackagePath().empty());
    EXPECT_TRUE(proxy.Calls().empty());
    // Left in place, the PDF's step would also empty the store in the second case, and that case
    // would fail at the PDF instead of the XML.
    c.after = nullptr;
    // The store was deleted by the step above, so the next case needs a new certificate, and the
    // settings have to name it.
    ASSERT_TRUE(certificates.Add("Odhadce2", "20200101000000Z", "20991231000000Z"));
    OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", "CN=Odhadce2");
  }
}

TEST_F(CsobSendingTest, AnAppraisalNeverSavedIsNotSentAndNothingIsShown) {
  review->SetFileName(TKXString());
  // An empty path and a null appraisal both end the sending quietly: no message, no call to the
  // services and none to the proxy.
  SendCsobAppraisal(review.get(), &owner);
  SendCsobAppraisal(nullptr, &owner);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(services.calls.empty());
  EXPECT_TRUE(proxy.Calls().empty());
}

// A protocol of the appraisal that passes its pre-check.
class CsobProtocolSendingTest : public CsobSendingTest {
 protected:
  void SetUp() override {
    CsobSendingTest::SetUp();
    // The skip in the base SetUp has only returned from there, so without this line the setup
    // would carry on with an unfinished fixture.
    if (IsSkipped()) return;
    // The record belongs to the appraisal's data; the fixture keeps just a pointer to it.
    protocol = &AppendRecord(Root(), "Protokoly");
    protocol->SetString("HB Klientske cislo", "4711");
    protocol->SetString("Datum prohlidky P", "3.5.2024");
    protocol->SetString("Datum vyhotoveni P", "3.5.2024");
    protocol->SetDouble("Obvykla cena", 1500000.0);
  }
  TKXDataObject* protocol = nullptr;
};

TEST_F(CsobProtocolSendingTest, AProtocolFailingItsPreCheckOrOfAnUnsavedAppraisalIsNotSent) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* message;
  } cases[] = {
      {"no client number", [this] { protocol->SetString("HB Klientske cislo", ""); },
       "Protokol nelze na iPodatelnu odeslat. "},
      {"unsaved", [this] { review->SetFileName(TKXString()); },
       "Odhad musí být před odesláním protokolu na iPodatelnu uložen. | Informace programu Taxaro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = messages.Shown().size();
    c.spoil();
    SendCsobProtocol(review.get(), *protocol, &owner);
    const std::vector<std::string> told = MessagesSince(before);
    ASSERT_EQ(told.size(), 1u);
    // Only the start is compared, so the first case leaves open what follows its opening sentence.
    // The expected text is converted because the messages are in code page 1250.
    EXPECT_EQ(told[0].rfind(cp1250::FromUtf8(c.message), 0), 0u) << told[0];
    // Both refusals come before any work: no service is called and no file is made.
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(FolderFiles().empty());
    // Both values are restored whichever one the case has spoiled.
    protocol->SetString("HB Klientske cislo", "4711");
    review->SetFileName(TKXString(folder.File("odhad.pos").c_str()));
  }
}

TEST_F(CsobProtocolSendingTest, ACancelledCertificateChoiceStopsBeforeTheXml) {
  // A second certificate beside the one from SetUp gives the user something to choose from.
  ASSERT_TRUE(certificates.Add("Druhy", "20200101000000Z", "20991231000000Z"));
  int asked = 0;
  // Stands in for the chooser window and answers as if it had been closed without a choice. The
  // earlier chooser is put back right after the sending.
  const TCertificateChooser previous = SetCertificateChooser(
      [&asked](const TPersonalCertStore&, TIssuerList, TIssuerList, bool) {
        ++asked;
        return std::optional<TCertificateData>();
      });
  CloseResultWhenShown("csob-message-protocol.png");
  SendCsobProtocol(review.get(), *protocol, &owner);
  SetCertificateChooser(previous);
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].headline, "Protokol se nepodařilo odeslat na server ČSOB.");
  // A cancelled choice is reported in the same words as a failed signature.
  EXPECT_EQ(shown[0].text, "Nepodařilo se podepsat PDF soubor.");
  // The protocol's PDF is the only thing requested, so the sending stopped before the XML; that
  // PDF is also the one file left in the folder.
  ASSERT_EQ(services.calls.size(), 1u);
  EXPECT_TRUE(std::regex_match(services.calls[0], std::regex("protocol .*/55_BD_Usti_nad_Labem_P_[0-9A-F]{8}\\.pdf")))
      << services.calls[0];
  EXPECT_EQ(FolderFiles().size(), 1u);
  EXPECT_TRUE(proxy.Calls().empty());
  EXPECT_EQ(methodology->shortKind, std::string("Protokol HB"));
}

}  // namespace
