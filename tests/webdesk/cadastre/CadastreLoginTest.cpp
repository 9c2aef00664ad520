/*
 * Drives LoginCaptcha through its three log-in types, 0 anonymous, 1 with a name and password and
 * 2 by electronic identity, on a page whose answers the test scripts. The fixture puts that page
 * in place of the browser form and replaces both the wait step and the clock, so timeouts of
 * seconds pass without real waiting. Scripts and waits advance one shared clock, which makes the
 * number of polling rounds predictable. A derived fixture adds a loopback HTTPS server for the
 * CAPTCHA picture, and its tests follow the picture from the download through the dialog to the
 * submitted code. Results are judged by the return code, the recorded scripts and events, and the
 * messages shown.
 */
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/net/HttpsClient.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreLogin.h"
#include "webdesk/cadastre/KnPageSteps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <vector>

namespace {

// A page the test plays: each script is answered by the first rule whose key the script
// contains ("null" when none does), and every script costs 100 ms of the page's clock, as the
// form's script wait does.
class ScriptedKnPage : public TCadastreBrowser {
 public:
  // Records the script and moves the clock before the failure test, so a failing script is counted
  // and costs time too. On failure the answer keeps its old value.
  int ExecuteScriptWait(const QString& script, QString& answer) override {
    scripts.push_back(script);
    clock += 100;
    if (!failingScript.isEmpty() && script.contains(failingScript)) return -2;
    answer = QStringLiteral("null");
    for (const auto& [key, rule] : rules)
      if (script.contains(key)) {
        // The rule is called afresh for each matching script, which lets a test count the calls or
        // change the answer between polling rounds.
        answer = rule();
        break;
      }
    return 0;
  }
  int NavigateWait(const QString&, const QString&) override { return 0; }
  bool StopRequested() const override { return stop; }
  void Log(const QString& line) override { log.push_back(line); }
  void PrepareRun() override {}
  void SetWorkingText(const QString& text) override { workingText = text; }
  bool MainBrowserVisible() const override { return true; }
  void ShowIdentityPrompt() override { events.push_back("prompt"); }
  void EndIdentityPrompt(bool visible) override { events.push_back(visible ? "end visible" : "end hidden"); }
  QString IdentityWaitText() const override { return QStringLiteral("Čeká se na přihlášení eIdentitou."); }
  int LoadCaptcha(TMemoryStream& picture) override {
    // Keeps the bytes even when the load is then reported as failed, so the number of pictures
    // equals the number of load attempts.
    pictures.push_back(picture.Bytes());
    return pictureLoads ? 0 : -1;
  }
  bool AskCaptchaCode() override {
    events.push_back("dialog");
    return confirm;
  }
  QString TypedCaptchaCode() const override { return code; }
  TKnParkedTargets& ParkedTargets() override { return parked; }
  void ClearStopRequest() override { stop = false; }
  void HideForm() override {}
  bool RunManualMode(bool) override { return false; }
  void ShowTitleDeedPanel() override {}
  void SetDeedLabel(TKnDeedLabel, const QString&) override {}
  void ShowMainBrowser() override {}
  void OfferMapStore() override {}
  void AwaitStopRequest() override {}
  bool StoredMap(AnsiString&, QString&) override { return false; }
  void EndMapStore() override {}

  // Answers scripts containing the key.
  void Answer(const QString& key, QString value) {
    rules.emplace_back(key, [value] { return value; });
  }
  // Rules are appended and the first match wins, so a second rule for the same key has no effect
  // here. A test that overrides a key inserts its rule at the front.
  void Answer(const QString& key, std::function<QString()> rule) { rules.emplace_back(key, std::move(rule)); }
  // Counts scripts that contain the key, not occurrences, so a script naming it twice adds one.
  int Count(const QString& key) const {
    int count = 0;
    for (const QString& script : scripts) count += script.contains(key) ? 1 : 0;
    return count;
  }

  // Kept in a vector because the order decides which rule answers when a script contains several
  // keys.
  std::vector<std::pair<QString, std::function<QString()>>> rules;
  std::vector<QString> scripts;
  std::vector<QString> log;
  std::vector<QString> events;
  QString workingText;
  std::vector<std::string> pictures;
  bool pictureLoads = true;
  QString failingScript;
  QString code;
  bool confirm = true;
  bool stop = false;
  // Milliseconds, advanced by 100 for each script and by the length of each wait step.
  long long clock = 0;
  TKnParkedTargets parked;
};

class CadastreLoginTest : public testing::Test {
 protected:
  // Each setter returns what it replaced, and the three values are kept for the destructor. The
  // installed functions refer to this fixture, so they must not outlive it.
  CadastreLoginTest()
      : previousAccess_(SetCadastreBrowserAccess([this](bool) { return &page; })),
        previousStep_(SetWaitStepForTests([this](int ms) {
          waits.push_back(ms);
          page.clock += ms;
        })),
        previousClock_(SetKnClockForTests([this] { return page.clock; })) {}
  // Undoes the replacements before the page and the waits are destroyed. DebugMode is reset here
  // as well, so a test may turn it on without affecting the next one.
  ~CadastreLoginTest() override {
    SetKnClockForTests(previousClock_);
    SetWaitStepForTests(previousStep_);
    SetCadastreBrowserAccess(previousAccess_);
    DebugMode = false;
  }

  ScriptedKnPage page;
  MessageSink messages;
  std::vector<int> waits;
  TCadastreBrowserAccess previousAccess_;
  TWaitStep previousStep_;
  TKnClock previousClock_;
};

TEST_F(CadastreLoginTest, WithoutTheFormThereIsNothingToLogInto) {
  // The returned access can be dropped, because the fixture already holds the one to restore.
  SetCadastreBrowserAccess([](bool) { return nullptr; });
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), -1);
}

TEST_F(CadastreLoginTest, AnAnonymousPageWithoutCaptchaIsUsableAfterOneScript) {
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), 0);
  // The page has no rules, so the lookup of the CAPTCHA frame answers "null", and that alone makes
  // the page usable.
  ASSERT_EQ(page.scripts.size(), 1u);
  EXPECT_EQ(page.scripts[0], "result = document.getElementById('iframeCAPTCHA').id;");
  EXPECT_EQ(page.log, (std::vector<QString>{"LoginCaptcha - start", "LoginCaptcha - test na CaptchaID",
                                            "LoginCaptcha - CaptchaID nenalezena"}));
}

TEST_F(CadastreLoginTest, ALoggedInPageIsLeftAloneWhateverTheType) {
  page.Answer("icon-logout", "1");
  for (const std::int32_t type : {1, 2}) {
    page.scripts.clear();
    EXPECT_EQ(LoginCaptcha(type, "user", "secret"), 0);
    EXPECT_EQ(page.scripts,
              std::vector<QString>{"result = document.getElementsByClassName('icon-logout').length;"});
  }
  EXPECT_TRUE(page.events.empty());
}

TEST_F(CadastreLoginTest, MissingLogInElementsAreGivenFiveChecksHalfASecondApart) {
  EXPECT_EQ(LoginCaptcha(1, "user", "secret"), -5);
  // Five checks have four pauses of 500 ms between them. With the first 100 ms that makes 2100 ms,
  // or 21 steps.
  EXPECT_EQ(page.Count("dpSubmitBtn"), 5);
  EXPECT_EQ(page.Count("icon-user-solid"), 1);
  // The waits run in steps of 100 ms: one pause of 100 ms, then four of 500 ms.
  EXPECT_EQ(waits, std::vector<int>(1 + 4 * 5, 100));

  page.scripts.clear();
  // The key includes ".id", so it answers the lookup of the button but not the script that clicks
  // it.
  page.Answer("getElementById('dpSubmitBtn').id", "dpSubmitBtn");
  // The code tells how far the log-in came: -5 when the button is missing, -8 when the button was
  // clicked but the name field did not appear.
  EXPECT_EQ(LoginCaptcha(1, "user", "secret"), -8);
  EXPECT_EQ(page.Count("document.getElementById('dpSubmitBtn').click();"), 1);
  EXPECT_EQ(page.Count("getElementById('j_username').id"), 5);

  page.scripts.clear();
  EXPECT_EQ(LoginCaptcha(2, nullptr, nullptr), -5);
  EXPECT_EQ(page.Count("niaSubmitBtn"), 5);
  // The identity prompt waits for the button to be found, so a missing button leaves no prompt
  // behind.
  EXPECT_TRUE(page.events.empty());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(CadastreLoginTest, CredentialsGoIntoThePageAsLiteralsAndARefusalIsTold) {
  page.Answer("getElementById('dpSubmitBtn').id", "dpSubmitBtn");
  page.Answer("getElementById('j_username').id", "j_username");
  page.Answer("'hlaska chyba'", "1");
  EXPECT_EQ(LoginCaptcha(1, "O'Brien\\x", "pa'ss\\\"\n"), -100);
  // One polling round of two scripts follows the filling script, which is therefore the third from
  // the end.
  const QString fill = page.scripts[page.scripts.size() - 3];
  // The apostrophe, backslash, double quote and line break are each escaped inside the literal.
  // The name and password are filled and the button clicked in one script.
  EXPECT_EQ(fill,
            R"(var x = document.getElementById('j_username');x.value = 'O\'Brien\\x';)"
            R"(var y = document.getElementById('j_password');y.value = 'pa\'ss\\\"\n';)"
            "var prihlas = document.getElementById('buttonLogIn');prihlas.click();");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Chybně zadané uživatelské jméno nebo heslo pro přihlášení do aplikace Nahlížení do Katastru nemovitostí.\n"
            "Nastaveno v menu Volby / Nastavení / na kartě Internetové služby."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // The mask 0xF0 keeps the icon bits of the message box flags and drops the buttons.
  EXPECT_EQ(messages.Shown()[0].flags & 0xF0u, unsigned(MB_ICONWARNING));
  // The password is in no log line.
  for (const QString& line : page.log) EXPECT_FALSE(line.contains("pa'ss"));
}

TEST_F(CadastreLoginTest, ALogInThatStaysSilentFailsAfterSixSeconds) {
  page.Answer("getElementById('dpSubmitBtn').id", "dpSubmitBtn");
  page.Answer("getElementById('j_username').id", "j_username");
  bool loggedInLater = false;
  page.Answer("icon-logout", [&] { return QString(loggedInLater ? "1" : "0"); });
  // A null password is accepted. The result is -100 as for a refusal, so just the message text
  // tells the two apart.
  EXPECT_EQ(LoginCaptcha(1, "user", nullptr), -100);
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Nepodařilo se přihlášení do aplikace Nahlížení do Katastru nemovitostí.\n"
            "Nastaveno v menu Volby / Nastavení / na kartě Internetové služby."_cp);
  // Two scripts of 100 ms a round: about thirty rounds in six seconds.
  EXPECT_GE(page.Count("'hlaska chyba'"), 29);
  EXPECT_LE(page.Count("'hlaska chyba'"), 31);

  // One that answers within the time logs in, and no CAPTCHA test follows.
  page.scripts.clear();
  int rounds = 0;
  // Goes in front because the older rule for the same key would answer first. Five checks get "0"
  // and the sixth "1"; the first of them is the test made before the log-in starts.
  page.rules.insert(page.rules.begin(), {"icon-logout", [&] { return QString(++rounds > 5 ? "1" : "0"); }});
  EXPECT_EQ(LoginCaptcha(1, "user", nullptr), 0);
  EXPECT_EQ(page.Count("iframeCAPTCHA"), 0);
}

TEST_F(CadastreLoginTest, TheIdentityLogInWaitsForTheUserThenTestsTheCaptcha) {
  page.Answer("getElementById('niaSubmitBtn').id", "niaSubmitBtn");
  int checks = 0;
  // Four checks answer "0" and the fifth "1". The opening logged-in test takes the first, so the
  // page becomes logged in during the wait for the user.
  page.Answer("icon-logout", [&] { return QString(++checks > 4 ? "1" : "0"); });
  EXPECT_EQ(LoginCaptcha(2, nullptr, nullptr), 0);
  EXPECT_EQ(page.workingText, "Probíhá přihlášení do aplikace Nahlížení do KN ...");
  EXPECT_EQ(page.events, (std::vector<QString>{"prompt", "end visible"}));
  EXPECT_EQ(page.Count("niabuton.click()"), 1);
  EXPECT_EQ(page.scripts.back(), "result = document.getElementById('iframeCAPTCHA').id;");

  // "Zrušit" during the wait; a close of the program meanwhile is told what the wait is for. The
  // wait is recorded on the program's application object, which this test program lacks.
  int argc = 1;
  // The application object keeps references to argc and argv, so these are declared before it and
  // outlive it.
  char name[] = "test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> application;
  // Qt allows one application object at a time, so one is made just when the process has none.
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
  page.events.clear();
  checks = -1000;
  int rounds = 0;
  QString said;
  page.rules.insert(page.rules.begin(), {"icon-logout", [&] {
                                           // The script runs inside the wait, which is the moment
                                           // when the recorded text can be read.
                                           said = InnermostLocalLoopWait();
                                           if (++rounds == 3) page.stop = true;
                                           return QString("0");
                                         }});
  EXPECT_EQ(LoginCaptcha(2, nullptr, nullptr), 2);
  // After a stop the result is 2 and the prompt is not ended through EndIdentityPrompt, unlike
  // after a successful log-in.
  EXPECT_EQ(page.events, std::vector<QString>{"prompt"});
  EXPECT_EQ(said, "Čeká se na přihlášení eIdentitou.");
  // The recorded text is taken back when the wait ends, also when a stop ended it.
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty());
}

TEST_F(CadastreLoginTest, ACaptchaIsAskedUntilTheFrameGoesAndItsCodeIsALiteral) {
  int frames = 2;
  page.Answer("result = document.getElementById('iframeCAPTCHA').id;", [&] {
    return frames-- > 0 ? QString("iframeCAPTCHA") : QString("null");
  });
  // A picture outside the site is never fetched.
  page.Answer("getAttribute('src')", "https://evil.example/c.jpg");
  // An address refused before any download gives the same code and message as a download that
  // fails.
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), -20);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nepodařilo se načíst CAPTCHA obrázek."_cp);
  EXPECT_TRUE(page.events.empty());

  // A frame whose picture never gets a source counts as none after eleven attempts.
  page.rules.pop_back();
  page.scripts.clear();
  waits.clear();
  // One lookup finds the frame and the next does not. The counter went down during the first call,
  // so it has to be set again.
  frames = 1;
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), 0);
  EXPECT_EQ(page.Count("getAttribute('src')"), 11);
  // Eleven attempts have ten pauses between them, each 200 ms in two steps of 100 ms, hence 20
  // entries.
  EXPECT_EQ(waits, std::vector<int>(10 * 2, 100));
  EXPECT_TRUE(page.events.empty());
}

TEST_F(CadastreLoginTest, AFailingScriptEndsTheLogInWhereverItRuns) {
  // Each key belongs to the first script of its type: the frame lookup for type 0, the logged-in
  // test for types 1 and 2.
  page.failingScript = "iframeCAPTCHA";
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), -10);
  page.failingScript = "icon-logout";
  EXPECT_EQ(LoginCaptcha(1, "a", "b"), -10);
  EXPECT_EQ(LoginCaptcha(2, "a", "b"), -10);
  EXPECT_TRUE(messages.Shown().empty());
}

// The picture comes from the site, played by a loopback server.
class CadastreCaptchaDownloadTest : public CadastreLoginTest {
 protected:
  // One server lasts for the whole suite, so served files and recorded requests carry over from
  // test to test. SetUp serves the picture again, and the test that counts requests clears them
  // first.
  static void SetUpTestSuite() { server_ = new LocalHttpsServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    // The transport is given the server's own CA file, so the certificate check also passes
    // against the loopback server.
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
    // A picture is accepted from the site's root alone, so the root has to be the loopback server
    // before the log-in runs.
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, server_->Url(""));
    server_->Serve("/captcha/image.jpg", "PICTURE");
    page.Answer("result = document.getElementById('iframeCAPTCHA').id;", [this] {
      return frames-- > 0 ? QString("iframeCAPTCHA") : QString("null");
    });
    page.Answer("getAttribute('src')", "captcha/image.jpg?n=1");
  }
  void TearDown() override {
    SetOutsideSiteRoot(OutsideSite::CadastreViewer, "");
    SetHttpsTransport(previousTransport_);
  }

  static LocalHttpsServer* server_;
  std::shared_ptr<HttpsTransport> previousTransport_;
  // With 1 the first lookup finds the frame and the second does not, so the log-in asks for one
  // code.
  int frames = 1;
};

LocalHttpsServer* CadastreCaptchaDownloadTest::server_ = nullptr;

TEST_F(CadastreCaptchaDownloadTest, TheCodeOfTheConfirmedDialogIsSubmittedAsALiteral) {
  server_->ClearRequests();
  page.code = "a'b";
  // Two lookups find the frame, so the picture, the dialog and the submission each happen twice.
  // The third finds none and the result is 0.
  frames = 2;
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), 0);
  EXPECT_EQ(page.events, (std::vector<QString>{"dialog", "dialog"}));
  EXPECT_EQ(page.pictures, (std::vector<std::string>{"PICTURE", "PICTURE"}));
  EXPECT_EQ(page.Count("var ed = idoc.getElementById('txtC');ed.value = 'a\\'b';var btnOK"), 2);
  const std::vector<LocalHttpsServer::Request> requests = server_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/captcha/image.jpg?n=1");
  EXPECT_EQ(requests[0].Header("User-Agent"), "imaged");
  // The 7 is the size of the downloaded picture, the seven bytes of "PICTURE".
  EXPECT_EQ(std::count(page.log.begin(), page.log.end(), "LoginCaptcha - staženo CaptchaImage 7"), 2);
  EXPECT_EQ(page.log.back(), "LoginCaptcha - CaptchaID nenalezena");
}

TEST_F(CadastreCaptchaDownloadTest, AnUnconfirmedDialogIsAWrongCode) {
  page.confirm = false;
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně zadaný kód"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
}

TEST_F(CadastreCaptchaDownloadTest, APictureThatDoesNotLoadIsFetchedAgainAndDumpedInDebugMode) {
  DebugMode = true;
  page.pictureLoads = false;
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), 0);
  // A picture that does not load is fetched up to eleven times, and in debug mode each failed load
  // shows the received bytes in its own message.
  EXPECT_EQ(page.pictures.size(), 11u);
  ASSERT_EQ(messages.Shown().size(), 11u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně načtený CAPTCHA obrázek. PICTURE"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba - výpis dat"_cp);
  // The dialog is shown all the same.
  EXPECT_EQ(page.events, std::vector<QString>{"dialog"});
  EXPECT_NE(std::find(page.log.begin(), page.log.end(), "LoginCaptcha - ShowCaptcha nedopadlo"), page.log.end());
}

TEST_F(CadastreCaptchaDownloadTest, APictureThatCannotBeFetchedEndsTheLogIn) {
  server_->Serve("/captcha/image.jpg", "gone", 404);
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), -20);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Nepodařilo se načíst CAPTCHA obrázek."_cp);
  // One byte over the limit is enough to turn a successful download into the same failure as a
  // 404.
  server_->Serve("/captcha/image.jpg", std::string(kCaptchaPictureLimit + 1, 'x'));
  // The first call used up the single frame. Without this the lookup would answer "null" and the
  // call would return 0 without fetching anything.
  frames = 1;
  EXPECT_EQ(LoginCaptcha(0, nullptr, nullptr), -20);
  EXPECT_TRUE(page.events.empty());
}

}  // namespace
