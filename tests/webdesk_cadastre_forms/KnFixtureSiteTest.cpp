/*
 * Runs the cadastre navigation with the real browser control against a small imitation of the
 * cadastre viewer on a local HTTPS server. A test writes its site settings into the search pages
 * with OpenSite, calls a KnNavigate function, which blocks until the run is over, and then reads
 * the fields of the page left open through PageValue. Whatever has to happen during the run, such
 * as typing a CAPTCHA code or looking at the panels, is done by timers set up before the call. Two
 * ways of trust are needed, one for the engine's pages and one for the pictures downloaded outside
 * it.
 */
#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreNavigation.h"
#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/cadastre/forms/FCaptcha.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSslCertificate>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

extern "C" {
webdesk_abi::WebDeskScript WebDeskScript;
}

namespace {

// Gives an empty string when the file cannot be opened, so a missing fixture shows up later, as an
// empty page or as a failed search for the settings marker.
std::string CadastreSiteFile(const char* name) {
  QFile file(QString::fromUtf8(TAXARO_FIXTURES_DIR "/webdesk/cadastre/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Draws a picture for the dialog to show. The tests do not read it: they type codes from a list,
// and the code that the site accepts is set separately in its settings, so the two have to be kept
// alike by hand.
std::string CaptchaJpeg(const char* code) {
  QImage image(180, 50, QImage::Format_RGB32);
  image.fill(QColor(240, 236, 220));
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPixelSize(30);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(60, 60, 140));
  painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(code));
  // The painter has to let go of the image before it is encoded.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes.toStdString();
}

// The whole screen, windows over windows as the user sees them, where the platform has one to
// show (a trial on a display; the offscreen platform has none).
void SaveScreen(const QString& name) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    screen->grabWindow(0).save(QStringLiteral("/tmp/webdesk-kn-site-screen-%1.png").arg(name));
}

// The mini cadastre viewing application on the loopback server, whose certificate the engine
// accepts through the test hook and the downloads through the test authority. Each test opens
// the pages with its own site settings.
class KnFixtureSiteTest : public LocalHttpsServerSuite {
 protected:
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    const std::string caFile = server_->CaFile();
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    // The transport is shared by the whole process, so the former one is kept and put back in
    // TearDownTestSuite. This one trusts the test authority, which the certificate hook above does
    // not do for downloads.
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(caFile));
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, server_->Url(""));
    InstallCadastreForms();
    const std::string script = "text/javascript; charset=utf-8";
    server_->ServePage("/site.js", {CadastreSiteFile("site.js"), 200, script});
    server_->ServePage("/CaptchaFrame.aspx", {CadastreSiteFile("CaptchaFrame.html"), 200, kHtml});
    server_->ServePage("/captcha/image.jpg", {CaptchaJpeg("AB12"), 200, "image/jpeg"});
  }
  static void TearDownTestSuite() {
    // The forms are deleted while the server, the transport and the hook still stand, and the
    // server itself goes last.
    delete FWebDeskKN;
    delete FCaptcha;
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, "");
    SetHttpsTransport(previousTransport_);
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
  }
  // One test switches DebugMode on; clearing it here also covers the case where that test stops at
  // a failed assertion.
  void TearDown() override { DebugMode = false; }

  // Both search pages with these settings of the site (a JavaScript object's members).
  static void OpenSite(const std::string& settings) {
    // The settings are pasted as they are: "parcels: ['7']" becomes window.siteConfig = {parcels:
    // ['7']}; and an empty string gives an empty object.
    const std::string config = "window.siteConfig = {" + settings + "};";
    // Both pages are served anew, so a test can call OpenSite again and go on with different
    // settings.
    for (const auto& [path, file] : {std::pair{kKnTitleDeedSearchPath, "VyberLV.html"},
                                     std::pair{kKnParcelSearchPath, "InformaceO.html"}}) {
      std::string page = CadastreSiteFile(file);
      // The marker is 15 characters long. A page without it makes find return npos and replace
      // throw std::out_of_range, so the fixtures have to keep the marker exactly as written here.
      page.replace(page.find("/*SITE-CONFIG*/"), 15, config);
      server_->ServePage(path, {page, 200, kHtml});
    }
  }

  // A script's result on the page shown.
  static QString PageValue(const char* script) {
    // The script must put its value into the variable result. Booleans and numbers come back as
    // text too, for example "true" or "1".
    QString result;
    EXPECT_EQ(FWebDeskKN->ExecuteScriptWait(QString::fromLatin1(script), result), 0) << script;
    return result;
  }

  static int Fetches(const std::string& target) {
    int count = 0;
    // The browser control loads the same picture for the page itself. The User-Agent "imaged"
    // marks the separate download for the dialog, and just those requests are counted.
    for (const LocalHttpsServer::Request& request : server_->Requests())
      count += request.target == target && request.Header("User-Agent") == "imaged" ? 1 : 0;
    return count;
  }

  static inline const std::string kHtml = "text/html; charset=utf-8";
  static inline std::shared_ptr<HttpsTransport> previousTransport_;
  MessageSink messages;
};

// Types the next code into the CAPTCHA dialog each time it shows, after looking at it; an
// empty code, or none left, closes the dialog.
class CaptchaAnswerer {
 public:
  // Has to exist before the KnNavigate call, which does not return while the dialog waits for an
  // answer. It works for as long as the object lives.
  explicit CaptchaAnswerer(QStringList codes) : codes_(std::move(codes)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (!FCaptcha || !FCaptcha->isVisible()) return;
      // Counts the dialogs seen, including those closed without a code, so a test can check how
      // often the user was asked.
      ++shown;
      FCaptcha->grab().save(QStringLiteral("/tmp/webdesk-kn-site-captcha-%1.png").arg(shown));
      // The dialog needs a moment to be painted before the screen is worth saving; if it is not
      // exposed within two seconds, the screen picture is left out and the code is typed all the
      // same.
      if (QTest::qWaitForWindowExposed(FCaptcha, 2000)) {
        QTest::qWait(200);
        SaveScreen(QStringLiteral("captcha-%1").arg(shown));
      }
      const QString code = codes_.isEmpty() ? QString() : codes_.takeFirst();
      if (code.isEmpty()) {
        FCaptcha->close();
        return;
      }
      FCaptcha->CaptchaEdit->setText(code);
      // Enter in the field confirms the code, as a user would do it.
      QTest::keyClick(FCaptcha->CaptchaEdit, Qt::Key_Return);
    });
    timer_.start(30);
  }
  int shown = 0;

 private:
  QStringList codes_;
  QTimer timer_;
};

TEST_F(KnFixtureSiteTest, TheTitleDeedIsSearchedInItsArea) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234']");
  DebugMode = true;
  bool lookedAtWork = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    // Once the search page is there, under the progress of the run.
    if (lookedAtWork || !FWebDeskKN || !FWebDeskKN->isVisible() || FWebDeskKN->Navigating ||
        FWebDeskKN->EdgeBrowser1->LocationURL().isEmpty())
      return;
    FWebDeskKN->grab().save("/tmp/webdesk-kn-site-working.png");
    SaveScreen("working");
    lookedAtWork = true;
  });
  look.start(50);
  // Every script's result replaces the memo's text, and a log line is added below it.
  QStringList memoLines;
  // The form is fetched before the run so that its memo can be listened to from the first script
  // on.
  TFWebDeskKN& form = static_cast<TFWebDeskKN&>(PrepareCadastreRun());
  // The form outlives the test, so the connection needs an object that ends it. This one is
  // declared after memoLines and is therefore destroyed before it, and no later change of the memo
  // can reach a list that is gone.
  QObject listening;
  QObject::connect(form.ResultMemo, &QPlainTextEdit::textChanged, &listening, [&] {
    // Keeps the last line of the memo at each change: the text "1", a line break and "Změna KU"
    // give "Změna KU". Reading the memo after the run would show just what the last script left.
    memoLines << form.ResultMemo->toPlainText().section(QLatin1Char('\n'), -1);
  });
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(lookedAtWork);
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_txtKU').value;"),
            "727181");
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtLV').value;"), "1234");
  EXPECT_EQ(PageValue("result = document.getElementById('vysledek').textContent;"), "List vlastnictví 1234");
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(FWebDeskKN->isVisible());
  // The lines are looked up without regard to their order. The first check finds no CAPTCHA
  // element, while the second, after the search, ends with ok.
  for (const char* line : {"Test Captcha NavigateLV 1", "LoginCaptcha - CaptchaID nenalezena", "Změna KU",
                           "Test na LV", "Test správnosti", "Test Captcha NavigateLV 2", "LoginCaptcha - ok"})
    EXPECT_TRUE(memoLines.contains(QString::fromUtf8(line))) << line;
}

TEST_F(KnFixtureSiteTest, AnUnknownAreaOrTitleDeedIsNotFound) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234']");
  // An unknown area and an unknown title deed both give 1, so the result alone does not tell them
  // apart; the area is the one that brings a message.
  EXPECT_EQ(KnNavigateLV(999999, 1234, 0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vybrané katastrální území nenalezeno"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // A title deed the search does not find: no message.
  EXPECT_EQ(KnNavigateLV(727181, 77, 0, nullptr, nullptr), 1);
  EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(KnFixtureSiteTest, TheParcelIsSearchedUnderEitherNumberingKind) {
  OpenSite("parcels: ['2150/12'], buildingParcels: ['7']");
  EXPECT_EQ(KnNavigateParcel(727181, "2150", "12", 0, nullptr, nullptr), 0);
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtParcis').value;"), "2150");
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtParpod').value;"), "12");
  EXPECT_EQ(PageValue("result = document.getElementById('vysledek').textContent;"), "Parcela 2150/12");
  // Found only with the first numbering kind ticked, and without a subdivision.
  EXPECT_EQ(KnNavigateParcel(727181, "7", nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtParpod').value;"), "");
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_druhCislovani_0').checked;"), "true");
  EXPECT_TRUE(messages.Shown().empty());
  // Found under neither; a quote in the number stays in the field.
  EXPECT_EQ(KnNavigateParcel(727181, "21'50", "1", 0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vybraný pozemek nenalezen"_cp);
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtParcis').value;"), "21'50");
}

TEST_F(KnFixtureSiteTest, TheCaptchaPictureIsFetchedAndTheRightCodeRemovesTheFrame) {
  OpenSite("captcha: 'start', captchaCode: 'AB12'");
  // The wrong code comes first, so the dialog has to return with a fresh picture, numbered n=2,
  // before the right one is typed.
  CaptchaAnswerer answerer({"XXXX", "AB12"});
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  EXPECT_EQ(answerer.shown, 2);
  // The picture came from root + "/" + its source, once for each dialog.
  EXPECT_EQ(Fetches("/captcha/image.jpg?n=1"), 1);
  EXPECT_EQ(Fetches("/captcha/image.jpg?n=2"), 1);
  EXPECT_EQ(PageValue("result = document.getElementById('iframeCAPTCHA') === null;"), "true");
  EXPECT_EQ(PageValue("result = document.getElementById('vysledek').textContent;"), "List vlastnictví 1234");
}

TEST_F(KnFixtureSiteTest, ACaptchaAfterTheSearchIsHandledByTheSecondCheck) {
  OpenSite("captcha: 'search', captchaCode: 'AB12'");
  {
    // The block ends this answerer before the next one starts. With its list used up it would
    // close the second dialog itself and compete with the other timer.
    CaptchaAnswerer answerer({"AB12"});
    EXPECT_EQ(KnNavigateParcel(727181, "2150", "12", 0, nullptr, nullptr), 0);
    EXPECT_EQ(answerer.shown, 1);
  }
  // The dialog closed without a code.
  CaptchaAnswerer answerer({""});
  // Closing the dialog counts as a wrong code: the run ends with 1 and the message, although the
  // title deed exists.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně zadaný kód"_cp);
}

TEST_F(KnFixtureSiteTest, ThePasswordLogInFillsTheFormVerbatim) {
  // In the raw string the doubled backslash is a JavaScript escape, so the account is O'Brien\x,
  // the same value that the C++ literal below passes.
  OpenSite(R"(account: {user: "O'Brien\\x", password: "pa\"ss'\\"})");
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "O'Brien\\x", "pa\"ss'\\"), 0);
  // The field holds one backslash, as the accepted log-in shows, but the value read back has two:
  // this form cuts the quotes off the JSON answer and leaves the escapes inside.
  EXPECT_EQ(PageValue("result = document.getElementById('j_username').value;"), R"(O'Brien\\x)");
  EXPECT_EQ(PageValue("result = document.getElementsByClassName('icon-logout').length;"), "1");
  // The password never shows in the script panel.
  EXPECT_FALSE(FWebDeskKN->ResultMemo->toPlainText().contains("pa\\\"ss"));

  OpenSite(R"(account: {user: "novak", password: "right"})");
  // Rejected credentials give -100 with a message, while a page without log-in buttons, below,
  // gives -5.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "novak", "wrong"), -100);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Chybně zadané uživatelské jméno nebo heslo pro přihlášení do aplikace Nahlížení do Katastru nemovitostí.\n"
            "Nastaveno v menu Volby / Nastavení / na kartě Internetové služby."_cp);

  OpenSite("noLoginButtons: true");
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "novak", "right"), -5);
}

TEST_F(KnFixtureSiteTest, TheIdentityLogInHandsThePageToTheUser) {
  OpenSite("identityMs: 1500");
  bool prompted = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    // The message panel marks the time when the user has to act on the page. The browser must then
    // be visible and the working panel hidden, and after the run it is the other way round.
    if (prompted || !FWebDeskKN || !FWebDeskKN->MsgPanel->isVisible()) return;
    EXPECT_FALSE(FWebDeskKN->WorkingPanel->isVisible());
    EXPECT_TRUE(FWebDeskKN->EdgeBrowser1->isVisible());
    FWebDeskKN->grab().save("/tmp/webdesk-kn-site-identity.png");
    prompted = true;
  });
  look.start(50);
  // The third argument picks the log-in: 0 for none, 1 for a name and a password, 2 for the
  // identity service, which needs no credentials here because the user enters them on the page.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 2, nullptr, nullptr), 0);
  EXPECT_TRUE(prompted);
  EXPECT_FALSE(FWebDeskKN->MsgPanel->isVisible());
  EXPECT_TRUE(FWebDeskKN->WorkingPanel->isVisible());
  EXPECT_FALSE(FWebDeskKN->EdgeBrowser1->isVisible());
}

TEST_F(KnFixtureSiteTest, WebDeskScriptAnswersTheValueOfThePage) {
  OpenSite("");
  // WebDeskScript works on the page that this call leaves open, so the navigation is asserted
  // before it.
  ASSERT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  char* answer = WebDeskScript("result = 'abc';", 0);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "abc");
  // A script that throws gives the text "null", not a null pointer, so a caller has to compare the
  // string.
  EXPECT_STREQ(WebDeskScript("throw new Error('x');", 0), "null");
}

}  // namespace
