/*
 * Runs the cadastre search, log-in, CAPTCHA, title deed and map store in the browser control
 * against a small site on a local HTTPS server. The suite sets up trust, transport, site address
 * and the unchanging pages once; each test then serves the two search pages with its own settings
 * before it starts a run. The entry points block until the run is over, so the user's part is
 * played by timers that poll the global form and dialog. Outcomes are read from return codes,
 * message boxes, scripts on the page shown and the server's list of requests.
 */
#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreNavigation.h"
#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/cadastre/forms/FCaptcha.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"
#include "Shots.h"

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
// ResolveLV and GetMapaKN hand out memory that the tests give back through FreeLV and FreeMapaKN.
// The text from WebDeskScript is not given back.
webdesk_abi::WebDeskScript WebDeskScript;
webdesk_abi::ResolveLV ResolveLV;
webdesk_abi::FreeLV FreeLV;
webdesk_abi::GetMapaKN GetMapaKN;
webdesk_abi::FreeMapaKN FreeMapaKN;
}

namespace {

// A file that cannot be opened gives an empty text and no failure here; it shows when a page is
// served or filled in.
std::string CadastreSiteFile(const char* name) {
  QFile file(QString::fromUtf8(TAXARO_FIXTURES_DIR "/webdesk/cadastre/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Nothing here reads the code out of the picture. The right answer comes from captchaCode in the
// site settings, and the drawing serves the fetch and the screenshots.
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
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes.toStdString();
}

// The map picture the map server sends.
std::string MapPng() {
  // Drawn anew on each call, both to serve the picture and to compare the stored one, so it must
  // give the same bytes every time: fixed size and colours, and no text that would depend on
  // fonts.
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(QColor(250, 246, 230));
  QPainter painter(&image);
  painter.setPen(QColor(200, 30, 30));
  painter.drawRect(10, 8, 40, 30);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The whole screen, windows over windows as the user sees them, where the platform has one to
// show (a trial on a display; the offscreen platform has none).
void SaveScreen(const QString& name) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    SaveShot(screen->grabWindow(0), QStringLiteral("webdesk-kn-site-screen-%1.png").arg(name));
}

// The mini cadastre viewing application on the loopback server, whose certificate the engine
// accepts through the test hook and the downloads through the test authority. Each test opens
// the pages with its own site settings.
class KnFixtureSiteTest : public LocalHttpsServerSuite {
 protected:
  // The server has to run first, because the certificate files and the site's address come from
  // it. The forms and pages follow once the connections are redirected.
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    const std::string caFile = server_->CaFile();
    // The server's certificate lies beside the authority's file, so the last part of that path is
    // replaced: /tmp/t/ca.crt would give /tmp/t/server.crt.
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    // The list is captured by value because the hook outlives this function. It accepts a chain
    // only if its first certificate is the one served; if the file could not be read, the list is
    // empty and nothing is accepted.
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    // Covers the requests the program makes itself, outside the engine; the old transport is kept
    // for the end of the suite.
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(caFile));
    // From here on the addresses of the cadastre viewer are built on the local server.
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, server_->Url(""));
    InstallCadastreForms();
    const std::string script = "text/javascript; charset=utf-8";
    // These pages are the same for the whole suite. The two search pages are missing here because
    // they depend on a test's settings.
    server_->ServePage("/site.js", {CadastreSiteFile("site.js"), 200, script});
    server_->ServePage("/CaptchaFrame.aspx", {CadastreSiteFile("CaptchaFrame.html"), 200, kHtml});
    server_->ServePage("/captcha/image.jpg", {CaptchaJpeg("AB12"), 200, "image/jpeg"});
    // Four addresses share one page, since the tests look at whether a parcel page was asked for
    // and not at which one came back.
    for (const char* parcel : {"/Parcela/1559.html", "/Parcela/1560.html", "/Parcela/1561.html", "/Parcela/1562.html"})
      server_->ServePage(parcel, {CadastreSiteFile("Parcela.html"), 200, kHtml});
    server_->ServePage("/Jednotka/1559-12.html", {CadastreSiteFile("Jednotka.html"), 200, kHtml});
    server_->ServePage("/Stavba/1559.html", {CadastreSiteFile("Stavba.html"), 200, kHtml});
    server_->ServePage("/marushka/default.aspx", {CadastreSiteFile("Marushka.html"), 200, kHtml});
    server_->ServePage("/mapa/kn.png", {MapPng(), 200, "image/png"});
  }
  // The form and the dialog live from test to test, so they are deleted here, before the site
  // address, transport and trust hook they work with are taken away. The server stops last.
  static void TearDownTestSuite() {
    delete FWebDeskKN;
    delete FCaptcha;
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, "");
    SetHttpsTransport(previousTransport_);
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }
  // The skip leaves this method at once and the test body does not run. The server is shared by
  // the suite, so its list of requests is emptied for tests that count them.
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
  }
  void TearDown() override { DebugMode = false; }

  // Both search pages with these settings of the site (a JavaScript object's members).
  static void OpenSite(const std::string& settings) {
    // The settings become the members of an object: "noLoginButtons: true" turns into
    // window.siteConfig = {noLoginButtons: true};.
    const std::string config = "window.siteConfig = {" + settings + "};";
    // Both pages get the same settings, so a test need not care which search it starts. Serving a
    // path again replaces its page, which tests that call this several times rely on.
    for (const auto& [path, file] : {std::pair{kKnTitleDeedSearchPath, "VyberLV.html"},
                                     std::pair{kKnParcelSearchPath, "InformaceO.html"}}) {
      std::string page = CadastreSiteFile(file);
      // 15 is the length of the marker being replaced. In an empty or unmarked page find gives
      // npos, and replace then throws, so a missing fixture ends the test here.
      page.replace(page.find("/*SITE-CONFIG*/"), 15, config);
      server_->ServePage(path, {page, 200, kHtml});
    }
  }

  // A script's result on the page shown.
  static QString PageValue(const char* script) {
    // Needs a form with a page loaded, so a search comes first. Values arrive as text whatever
    // their type: a checked box gives "true" and a count gives "1". A failed script is reported
    // with its source, and the test goes on.
    QString result;
    EXPECT_EQ(FWebDeskKN->ExecuteScriptWait(QString::fromLatin1(script), result), 0) << script;
    return result;
  }

  // Counts the program's own downloads, known by their User-Agent; a request by the engine for the
  // same address does not count. The target has to match with its query.
  static int Fetches(const std::string& target) {
    int count = 0;
    for (const LocalHttpsServer::Request& request : server_->Requests())
      count += request.target == target && request.Header("User-Agent") == "imaged" ? 1 : 0;
    return count;
  }

  static inline const std::string kHtml = "text/html; charset=utf-8";
  // Static because the suite's set-up and tear-down, which store and restore it, are static too.
  static inline std::shared_ptr<HttpsTransport> previousTransport_;
  MessageSink messages;
};

// Types the next code into the CAPTCHA dialog each time it shows, after looking at it; an
// empty code, or none left, closes the dialog.
class CaptchaAnswerer {
 public:
  // The dialog blocks the search, but its event loop keeps this timer ticking. The handler refers
  // to this object, so the object has to stay alive for as long as dialogs are to be answered.
  explicit CaptchaAnswerer(QStringList codes) : codes_(std::move(codes)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // FCaptcha is null until a dialog has been made, and it is hidden between two pictures; both
      // just mean waiting for the next tick.
      if (!FCaptcha || !FCaptcha->isVisible()) return;
      // Counts the dialogs met, including one that is then closed without a code.
      ++shown;
      SaveShot(FCaptcha->grab(), QStringLiteral("webdesk-kn-site-captcha-%1.png").arg(shown));
      if (QTest::qWaitForWindowExposed(FCaptcha, 2000)) {
        QTest::qWait(200);
        SaveScreen(QStringLiteral("captcha-%1").arg(shown));
      }
      // Codes are used up in order, so {"XXXX", "AB12"} gives a wrong try and then the right one.
      // With none left the dialog is closed, which keeps a run from asking for ever.
      const QString code = codes_.isEmpty() ? QString() : codes_.takeFirst();
      if (code.isEmpty()) {
        FCaptcha->close();
        return;
      }
      FCaptcha->CaptchaEdit->setText(code);
      QTest::keyClick(FCaptcha->CaptchaEdit, Qt::Key_Return);
    });
    timer_.start(30);
  }
  int shown = 0;

 private:
  QStringList codes_;
  QTimer timer_;
};

// The third argument of KnNavigateLV chooses the log-in in these tests: 0 for none, 1 for name and
// password, 2 for identity.
TEST_F(KnFixtureSiteTest, TheTitleDeedIsSearchedInItsArea) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234']");
  // Log lines reach the memo in debug mode alone, and the last check of this test reads them.
  DebugMode = true;
  bool lookedAtWork = false;
  QTimer look;
  // The search blocks, so its progress window is looked at from a timer. It skips ticks until a
  // page is loaded, and the flag makes it look once.
  QObject::connect(&look, &QTimer::timeout, [&] {
    // Once the search page is there, under the progress of the run.
    if (lookedAtWork || !FWebDeskKN || !FWebDeskKN->isVisible() || FWebDeskKN->Navigating ||
        FWebDeskKN->EdgeBrowser1->LocationURL().isEmpty())
      return;
    SaveShot(FWebDeskKN->grab(), "webdesk-kn-site-working.png");
    SaveScreen("working");
    lookedAtWork = true;
  });
  look.start(50);
  // Every script's result replaces the memo's text, and a log line is added below it.
  QStringList memoLines;
  // Asked for ahead of the search so that the memo can be listened to from the first log line; the
  // search then works on the same form.
  TFWebDeskKN& form = static_cast<TFWebDeskKN&>(PrepareCadastreRun());
  // The form outlives this test, while the handler writes to a local list. This object is the
  // context of the connection, so its end cuts the connection.
  QObject listening;
  // Keeps the last line of each state of the memo: a script's result "null" with "Test na LV"
  // below it gives "Test na LV".
  QObject::connect(form.ResultMemo, &QPlainTextEdit::textChanged, &listening, [&] {
    memoLines << form.ResultMemo->toPlainText().section(QLatin1Char('\n'), -1);
  });
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(lookedAtWork);
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_txtKU').value;"),
            "727181");
  EXPECT_EQ(PageValue("result = document.getElementById('ctl00_bodyPlaceHolder_txtLV').value;"), "1234");
  // Read from the page itself, which shows that the search was carried out and not just filled in.
  EXPECT_EQ(PageValue("result = document.getElementById('vysledek').textContent;"), "List vlastnictví 1234");
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(FWebDeskKN->isVisible());
  for (const char* line : {"Test Captcha NavigateLV 1", "LoginCaptcha - CaptchaID nenalezena", "Změna KU",
                           "Test na LV", "Test správnosti", "Test Captcha NavigateLV 2", "LoginCaptcha - ok"})
    EXPECT_TRUE(memoLines.contains(QString::fromUtf8(line))) << line;
}

// Both cases return 1, so the return code does not tell them apart. An unknown area also shows a
// message, while an unknown title deed stays silent.
TEST_F(KnFixtureSiteTest, AnUnknownAreaOrTitleDeedIsNotFound) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234']");
  EXPECT_EQ(KnNavigateLV(999999, 1234, 0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vybrané katastrální území nenalezeno"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // A title deed the search does not find: no message.
  EXPECT_EQ(KnNavigateLV(727181, 77, 0, nullptr, nullptr), 1);
  // Still the one message from the search before.
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// The parcel search tries the numbering the page starts with, then the other kind, and reports a
// failure after both.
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

// The page asks for the code before the search. XXXX is refused and brings a new picture and a
// second dialog; AB12 lets the search go on to its result.
TEST_F(KnFixtureSiteTest, TheCaptchaPictureIsFetchedAndTheRightCodeRemovesTheFrame) {
  OpenSite("captcha: 'start', captchaCode: 'AB12'");
  CaptchaAnswerer answerer({"XXXX", "AB12"});
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  EXPECT_EQ(answerer.shown, 2);
  // The picture came from root + "/" + its source, once for each dialog.
  EXPECT_EQ(Fetches("/captcha/image.jpg?n=1"), 1);
  EXPECT_EQ(Fetches("/captcha/image.jpg?n=2"), 1);
  EXPECT_EQ(PageValue("result = document.getElementById('iframeCAPTCHA') === null;"), "true");
  EXPECT_EQ(PageValue("result = document.getElementById('vysledek').textContent;"), "List vlastnictví 1234");
}

// Here the frame appears once the search has been sent, so the check before the search finds
// nothing and the one after it has to deal with the dialog.
TEST_F(KnFixtureSiteTest, ACaptchaAfterTheSearchIsHandledByTheSecondCheck) {
  OpenSite("captcha: 'search', captchaCode: 'AB12'");
  {
    // The inner block ends this answerer before the next one is made; otherwise two timers would
    // act on the same dialog.
    CaptchaAnswerer answerer({"AB12"});
    EXPECT_EQ(KnNavigateParcel(727181, "2150", "12", 0, nullptr, nullptr), 0);
    EXPECT_EQ(answerer.shown, 1);
  }
  // The dialog closed without a code.
  CaptchaAnswerer answerer({""});
  // Closing the dialog gives 1 and the message for a wrong code.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně zadaný kód"_cp);
}

// The name and password contain quotes and backslashes. They have to pass through a script into
// the page's fields and match there character by character.
TEST_F(KnFixtureSiteTest, ThePasswordLogInFillsTheFormVerbatim) {
  // In this raw string the page's script resolves the escapes: the user is O'Brien\x and the
  // password pa"ss'\, the same texts the C++ literals below give.
  OpenSite(R"(account: {user: "O'Brien\\x", password: "pa\"ss'\\"})");
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "O'Brien\\x", "pa\"ss'\\"), 0);
  // PageValue returns the text with the outer quotes gone but the JSON escape kept, so the single
  // backslash in the field shows up doubled.
  EXPECT_EQ(PageValue("result = document.getElementById('j_username').value;"), R"(O'Brien\\x)");
  EXPECT_EQ(PageValue("result = document.getElementsByClassName('icon-logout').length;"), "1");
  // The password never shows in the script panel.
  EXPECT_FALSE(FWebDeskKN->ResultMemo->toPlainText().contains("pa\\\"ss"));

  OpenSite(R"(account: {user: "novak", password: "right"})");
  // A refused log-in has its own code, -100, and a message that tells the user where the name and
  // password are set.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "novak", "wrong"), -100);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Chybně zadané uživatelské jméno nebo heslo pro přihlášení do aplikace Nahlížení do Katastru nemovitostí.\n"
            "Nastaveno v menu Volby / Nastavení / na kartě Internetové služby."_cp);

  OpenSite("noLoginButtons: true");
  // -5 stands for a page that offers no way to log in, so the name and password are not tried.
  EXPECT_EQ(KnNavigateLV(727181, 1234, 1, "novak", "right"), -5);
}

// Nothing in the test ends the identity wait: the page completes the log-in itself, and the form
// has to notice and go on with the search. The timer looks at the prompt while it is up.
TEST_F(KnFixtureSiteTest, TheIdentityLogInHandsThePageToTheUser) {
  OpenSite("identityMs: 1500");
  bool prompted = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (prompted || !FWebDeskKN || !FWebDeskKN->MsgPanel->isVisible()) return;
    EXPECT_FALSE(FWebDeskKN->WorkingPanel->isVisible());
    EXPECT_TRUE(FWebDeskKN->EdgeBrowser1->isVisible());
    SaveShot(FWebDeskKN->grab(), "webdesk-kn-site-identity.png");
    prompted = true;
  });
  look.start(50);
  EXPECT_EQ(KnNavigateLV(727181, 1234, 2, nullptr, nullptr), 0);
  EXPECT_TRUE(prompted);
  // After the log-in the page is hidden again and the progress panel is back, as before the
  // prompt.
  EXPECT_FALSE(FWebDeskKN->MsgPanel->isVisible());
  EXPECT_TRUE(FWebDeskKN->WorkingPanel->isVisible());
  EXPECT_FALSE(FWebDeskKN->EdgeBrowser1->isVisible());
}

TEST_F(KnFixtureSiteTest, WebDeskScriptAnswersTheValueOfThePage) {
  OpenSite("");
  // WebDeskScript works on the form and page that a run has left behind, so a search has to
  // succeed first.
  ASSERT_EQ(KnNavigateLV(727181, 1234, 0, nullptr, nullptr), 0);
  char* answer = WebDeskScript("result = 'abc';", 0);
  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(answer, "abc");
  // A script that throws still gives an answer, the text "null"; this is not the null pointer that
  // stands for a missing form.
  EXPECT_STREQ(WebDeskScript("throw new Error('x');", 0), "null");
}

// The deed comes from several pages: the deed's own page gives the owners and parcels, and the
// unit and building pages it leads to fill in the rest.
TEST_F(KnFixtureSiteTest, TheWholeTitleDeedIsReadWithItsUnitAndBuildingPages) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234']");
  bool lookedAtPanel = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    // The progress text is caught between two stages, with the owners counted and the one unit not
    // yet processed. That moment is short, so the timer ticks every 20 ms.
    if (lookedAtPanel || !FWebDeskKN || !FWebDeskKN->LVInfoPanel->isVisible() ||
        !FWebDeskKN->IdentLabelJednotkyResult->text().startsWith(QStringLiteral("zpracováno 0 z 1")))
      return;
    EXPECT_EQ(FWebDeskKN->IdentLabelKUResult->text(), "727181");
    EXPECT_EQ(FWebDeskKN->IdentLabelVlastniciResult->text(), QStringLiteral("načteno 5 položek"));
    SaveShot(FWebDeskKN->grab(), "webdesk-kn-site-deed.png");
    lookedAtPanel = true;
  });
  look.start(20);
  TLVItemResult* deed = nullptr;
  ASSERT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 0);
  ASSERT_NE(deed, nullptr);
  EXPECT_TRUE(lookedAtPanel);
  EXPECT_FALSE(FWebDeskKN->isVisible());
  EXPECT_TRUE(messages.Shown().empty());

  ASSERT_NE(deed->Vlastnici[0], nullptr);
  EXPECT_STREQ(deed->Vlastnici[0]->Nazev, "SJM Novák Jan a Nováková Eva, Praha"_cp);
  EXPECT_STREQ(deed->Vlastnici[0]->Partner1, "Novák Jan, Na Valech 5, Praha"_cp);
  EXPECT_STREQ(deed->Vlastnici[0]->Partner2, "Nováková Eva, Na Valech 5, Praha"_cp);
  EXPECT_STREQ(deed->Vlastnici[1]->Nazev, "Obec Kuřim, Jungmannova 968"_cp);
  // The lists have no count: a null entry ends them, so a reader walks on until it meets one.
  EXPECT_EQ(deed->Vlastnici[2], nullptr);
  // The separator is a backslash followed by the letter t, two characters, and not a tab.
  EXPECT_TRUE(QByteArray(deed->Pozemky[0]->ParcelniCislo).startsWith("st. 1559\\t412"));
  EXPECT_NE(deed->Pozemky[1], nullptr);
  TLVJednotkaItem* unit = deed->Jednotky[0];
  ASSERT_NE(unit, nullptr);
  EXPECT_STREQ(unit->PodilSpolecneCasti, "652/10000");
  EXPECT_STREQ(unit->ZpusobVyuziti, "byt");
  EXPECT_STREQ(unit->Budova, "Smíchov, č.p. 1559"_cp);
  EXPECT_EQ(unit->KodCastiObce, 400301);
  EXPECT_EQ(unit->KodKU, 730955);
  EXPECT_EQ(unit->CisloLV, 1500);
  TLVStavbaItem* building = deed->Stavby[0];
  ASSERT_NE(building, nullptr);
  EXPECT_STREQ(building->Nazev, "Smíchov, č.p. 1559"_cp);
  EXPECT_STREQ(building->Pozemky[0]->ParcelniCislo, "st. 1559");
  EXPECT_STREQ(building->Pozemky[1]->ParcelniCislo, "st. 1561");
  EXPECT_EQ(building->Pozemky[2], nullptr);
  EXPECT_TRUE(QByteArray(deed->PravaStavby[0]->Nazev).startsWith("Právo stavby do 31.12.2090"_cp));
  // Without the details no parcel page is asked for; the unit's and its building's are.
  int parcelPages = 0;
  // rfind with position 0 can match at the start alone, so this counts the targets that begin with
  // /Parcela/.
  for (const LocalHttpsServer::Request& request : server_->Requests())
    parcelPages += request.target.rfind("/Parcela/", 0) == 0 ? 1 : 0;
  EXPECT_EQ(parcelPages, 0);
  EXPECT_EQ(FreeLV(deed), 0);
}

// The picture goes from the page's download into a file under HOME and from there into memory
// handed to the caller, so HOME is pointed at a folder of the test before the run.
TEST_F(KnFixtureSiteTest, TheMapIsReadiedAndTheStoredPictureHandedOver) {
  TempDir home;
  ScopedEnv homeVariable("HOME", home.Path());
  ScopedEnv configVariable("XDG_CONFIG_HOME", home.File("config"));
  bool lookedAtMap = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (lookedAtMap || !FWebDeskKN || !FWebDeskKN->StoreMapButton->isVisible()) return;
    // Set before the click, because the click runs the store with its waits, and this timer would
    // tick again inside them.
    lookedAtMap = true;
    EXPECT_TRUE(FWebDeskKN->StoreMapMemo->isVisible());
    EXPECT_FALSE(FWebDeskKN->WorkingImage->isVisible());
    EXPECT_FALSE(FWebDeskKN->LVInfoPanel->isVisible());
    SaveShot(FWebDeskKN->grab(), "webdesk-kn-site-map.png");
    SaveScreen("map");
    QTest::mouseClick(FWebDeskKN->StoreMapButton, Qt::LeftButton);
  });
  look.start(50);
  void* data = nullptr;
  std::int32_t size = 0;
  char* name = nullptr;
  // The run waits without a limit until the map is stored, so it returns because of the click in
  // the timer. The "123456" passed here has to turn up as MarQParam0 in the request checked below.
  ASSERT_EQ(GetMapaKN(&data, &size, &name, nullptr, "123456", false, false, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(lookedAtMap);
  bool asked = false;
  for (const LocalHttpsServer::Request& request : server_->Requests())
    asked = asked || request.target ==
                         "/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08&MarQParam0=123456&MarQParamCount=1"
                         "&MarWindowName=Marushka";
  EXPECT_TRUE(asked);
  // Compared by size and not as a C string, since a PNG contains zero bytes.
  EXPECT_EQ(std::string(static_cast<const char*>(data), std::size_t(size)), MapPng());
  EXPECT_EQ(std::string(name), home.File("Downloads/txa_kn.png"));
  EXPECT_EQ(PageValue("result = document.getElementById('scale').textContent;"), "1 : 500");
  // The data and the name were handed out together and go back in one call.
  EXPECT_EQ(FreeMapaKN(data, name), 0);
}

// The area 999999 is unknown to the page, so the automatic search fails and ResolveLV opens the
// manual window. The deed is then read from the page the timer brings up by hand.
TEST_F(KnFixtureSiteTest, AFailedSearchIsFinishedByHandInTheManualWindow) {
  OpenSite("areas: ['727181'], titleDeeds: ['1234'], revealMs: 50");
  // The user picks the area and the title deed on the page, then presses the read button.
  int step = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    // Ticks count only while the read button is visible, so the steps start with the manual
    // window, however long the failed search took.
    if (!FWebDeskKN || !FWebDeskKN->isVisible() || !FWebDeskKN->VytezitButton->isVisible()) return;
    TEdgeBrowser* page = FWebDeskKN->EdgeBrowser1;
    // One step is a tick of 100 ms. The actions at 3, 8 and 13 are thus about half a second apart,
    // which gives the page time to react to each.
    switch (step++) {
      case 3:
        // Looked at once the page has been drawn in the window again.
        EXPECT_FALSE(FWebDeskKN->LVInfoPanel->isVisible());
        SaveShot(FWebDeskKN->grab(), "webdesk-kn-site-manual.png");
        SaveScreen("manual");
        // Sent straight to the control and not through ExecuteScriptWait, as nothing is needed
        // from the result.
        page->ExecuteScript(
            "document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_txtKU').value = '727181';"
            "document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_btnKU').click();");
        return;
      case 8:
        page->ExecuteScript("document.getElementById('ctl00_bodyPlaceHolder_txtLV').value = '1234';"
                            "document.getElementById('ctl00_bodyPlaceHolder_btnVyhledat').click();");
        return;
      // With a deed parked and its reader present, the click reads the page and closes the window,
      // which lets ResolveLV return.
      case 13: QTest::mouseClick(FWebDeskKN->VytezitButton, Qt::LeftButton); return;
      default: return;
    }
  });
  user.start(100);
  TLVItemResult* deed = nullptr;
  ASSERT_EQ(ResolveLV(&deed, 999999, 1234, false, 0, nullptr, nullptr), 0);
  // The counter reaches 14 in the tick that presses the read button, so the deed did come by the
  // manual way.
  EXPECT_GE(step, 14);
  // The first message comes from the failed search and the second from the switch to manual mode.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Vybrané katastrální území nenalezeno"_cp);
  ASSERT_NE(deed, nullptr);
  ASSERT_NE(deed->Jednotky, nullptr);
  // The unit's share comes from its own page, so the manual way reads the linked pages as the
  // automatic one does.
  EXPECT_STREQ(deed->Jednotky[0]->PodilSpolecneCasti, "652/10000");
  EXPECT_EQ(FreeLV(deed), 0);
}

}  // namespace
