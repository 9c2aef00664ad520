/*
 * Logs the user in to the cadastre viewer by running scripts in the page of the cadastre form, and
 * takes the user through the page's CAPTCHA. LoginCaptcha chooses the way: the password log-in
 * gives the final result by itself, while a completed identity log-in, or a log-in type that is
 * neither of the two, goes on to KnPassCaptcha. The steps share one TKnPageSteps over the form,
 * and a script failure in them surfaces as EKnScriptFailed, answered as -10. The CAPTCHA picture
 * is fetched outside the page, after CaptchaPictureAddress has checked where its address leads.
 */
#include "webdesk/cadastre/CadastreLogin.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/HttpDownload.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const QString kKnLogoutIconCount = QStringLiteral("result = document.getElementsByClassName('icon-logout').length;");
const QString kKnOpenLoginChoice =
    QStringLiteral("var lbuton = document.getElementsByClassName('icon-user-solid')[0];lbuton.click();");
const QString kKnIdentityButtonId = QStringLiteral("result = document.getElementById('niaSubmitBtn').id;");
const QString kKnIdentityButtonClick =
    QStringLiteral("var niabuton = document.getElementById('niaSubmitBtn');niabuton.click();");
const QString kKnPasswordButtonId = QStringLiteral("result = document.getElementById('dpSubmitBtn').id;");
const QString kKnPasswordButtonClick = QStringLiteral("document.getElementById('dpSubmitBtn').click();");
const QString kKnUserFieldId = QStringLiteral("result = document.getElementById('j_username').id;");
const QString kKnLoginErrorCount = QStringLiteral("document.getElementsByClassName('hlaska chyba').length;");
const QString kKnCaptchaFrameId = QStringLiteral("result = document.getElementById('iframeCAPTCHA').id;");
const QString kKnCaptchaSource = QStringLiteral(
    "var ifr = document.getElementById('iframeCAPTCHA');var idoc = ifr.contentDocument;"
    "var cap = idoc.getElementById('telerikC_CaptchaImageUP');result = cap.getAttribute('src');");

// Five checks with a pause between them give an element at most 2 s of pauses to appear.
constexpr int kKnLoginButtonChecks = 5;
constexpr int kKnLoginCheckPauseMs = 500;
constexpr long long kKnPasswordLoginLimitMs = 6000;
constexpr int kKnCaptchaAttempts = 11;
// The downloaded bytes that the debug box shows of a picture that does not load.
constexpr std::size_t kKnCaptchaDumpLimit = 2000;

// The message of a refused or unfinished log-in, with the line that tells where the account
// is set.
void ShowKnLoginFailure(const char* firstLine) {
  ShowMessageBox(AnsiString(firstLine) + "\n" + "Nastaveno v menu Volby / Nastavení / na kartě Internetové služby."_cp,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
}

// A logout icon in the page is the sign of being logged in.
bool KnLoggedIn(TKnPageSteps& steps) { return CountOfResult(steps.Run(kKnLogoutIconCount)) != 0; }

// Up to five checks 500 ms apart of the element the script names.
bool KnLoginElementAppears(TKnPageSteps& steps, const QString& idScript) {
  for (int check = 1;; ++check) {
    if (!ElementMissing(steps.Run(idScript))) return true;
    if (check == kKnLoginButtonChecks) return false;
    steps.Wait(kKnLoginCheckPauseMs);
  }
}

// The script that fills the log-in form and submits it. It is built in one string of its own,
// reserved large enough never to move, so that wiping it wipes every copy of the password.
QString KnLoginFormScript(const QString& user, const QString& password) {
  QString script;
  script.reserve(200 + 6 * (user.size() + password.size()) + 8);
  script += QLatin1String("var x = document.getElementById('j_username');x.value = ");
  script += JsStringLiteral(user);
  script += QLatin1String(";var y = document.getElementById('j_password');y.value = ");
  const TWipedText passwordLiteral(JsStringLiteral(password));
  script += passwordLiteral.Text();
  script += QLatin1String(";var prihlas = document.getElementById('buttonLogIn');prihlas.click();");
  return script;
}

std::int32_t KnPasswordLogin(TKnPageSteps& steps, const char* user, const char* password) {
  // An existing log-in is accepted as it is, and the given name and password are not used.
  if (KnLoggedIn(steps)) return 0;
  steps.Run(kKnOpenLoginChoice);
  steps.WaitAndPump(100);
  if (!KnLoginElementAppears(steps, kKnPasswordButtonId)) return -5;
  steps.Run(kKnPasswordButtonClick);
  steps.WaitAndPump(100);
  if (!KnLoginElementAppears(steps, kKnUserFieldId)) return -8;
  {
    // The inner block ends both holders as soon as the script has run, before the wait for the
    // page's answer begins.
    const TWipedText secret(TextOfCaller(password));
    const TWipedText script(KnLoginFormScript(TextOfCaller(user), secret.Text()));
    steps.Run(script.Text());
  }
  steps.WaitAndPump(100);
  const long long started = KnTickCount();
  // Success is tested first, then the page's error message, then the time. A log-in that shows up
  // in the pass where the limit runs out therefore still counts.
  for (;;) {
    if (KnLoggedIn(steps)) return 0;
    if (CountOfResult(steps.Run(kKnLoginErrorCount)) != 0) {
      ShowKnLoginFailure(
          "Chybně zadané uživatelské jméno nebo heslo pro přihlášení do aplikace Nahlížení do Katastru nemovitostí."_cp);
      return -100;
    }
    // The time is looked at between passes and does not interrupt one, so the wait can last
    // somewhat longer than the 6000 ms.
    if (KnTickCount() - started > kKnPasswordLoginLimitMs) {
      ShowKnLoginFailure("Nepodařilo se přihlášení do aplikace Nahlížení do Katastru nemovitostí."_cp);
      return -100;
    }
  }
}

// The log-in with the electronic identity, which the user finishes in the page: nothing when
// the user has just logged in there (the CAPTCHA test follows), else the result: 0 logged in
// before, 2 stopped, -5 no button for it.
std::optional<std::int32_t> KnIdentityLogin(TKnPageSteps& steps, bool mainBrowserVisible) {
  TCadastreBrowser& browser = steps.Browser();
  browser.SetWorkingText(QStringLiteral("Probíhá přihlášení do aplikace Nahlížení do KN ..."));
  if (KnLoggedIn(steps)) return 0;
  steps.Run(kKnOpenLoginChoice);
  steps.WaitAndPump(100);
  // Without the button the user is not asked for anything, as the prompt is shown after the click.
  if (!KnLoginElementAppears(steps, kKnIdentityButtonId)) return -5;
  steps.Run(kKnIdentityButtonClick);
  browser.ShowIdentityPrompt();
  // Held until the function is left, by a return or an exception, so that the text stands for as
  // long as the user may be busy in the page.
  const TLocalLoopRun wait(browser.IdentityWaitText());
  steps.WaitAndPump(100);
  // There is no time limit, since the user may need long for the identity check; the loop ends
  // with a log-in, a stop request or a failed script.
  for (;;) {
    if (browser.StopRequested()) return 2;
    const bool loggedIn = KnLoggedIn(steps);
    // The wait also follows the check that succeeded, giving the page another 100 ms before it is
    // taken back from the user.
    steps.WaitAndPump(100);
    if (loggedIn) break;
  }
  browser.EndIdentityPrompt(mainBrowserVisible);
  // No value tells LoginCaptcha to go on to the CAPTCHA test, whereas the 0 of an earlier log-in
  // ends it there.
  return std::nullopt;
}

// Fetches the picture the source names: false when it is not the site's or cannot be fetched.
bool FetchKnCaptchaPicture(const QString& source, TMemoryStream& picture) {
  const QUrl address =
      CaptchaPictureAddress(source, OutsideSiteRoot(OutsideSite::CadastreViewer));
  // An empty address means that the source led away from the site, and nothing is requested.
  if (address.isEmpty()) return false;
  if (!HttpGetToStream(address.toString(QUrl::FullyEncoded).toStdString(), picture, nullptr)) return false;
  // A picture over the size limit counts as one that could not be fetched; one of exactly the
  // limit passes.
  return picture.GetSize() <= kCaptchaPictureLimit;
}

// The downloaded bytes as the debug box shows them: up to the first NUL and the limit.
AnsiString KnCaptchaDump(const TMemoryStream& picture) {
  const AnsiString bytes = picture.Bytes();
  // The smallest of the three ends the text: in 5000 bytes with the first NUL at 120 it shows 120
  // bytes, with the first NUL at 3000 it shows 2000.
  const std::size_t end = std::min({bytes.find('\0'), bytes.size(), kKnCaptchaDumpLimit});
  return bytes.substr(0, end);
}

// Shows the CAPTCHA as long as the page asks for one: 0 none (left), 1 not confirmed, -20 the
// picture could not be fetched.
std::int32_t KnPassCaptcha(TKnPageSteps& steps) {
  TCadastreBrowser& browser = steps.Browser();
  // A sent code is not judged here; the next pass looks for the CAPTCHA frame again, and its
  // absence ends the loop with 0. If the page still asks, the user gets another picture.
  for (;;) {
    steps.Log(QStringLiteral("LoginCaptcha - test na CaptchaID"));
    if (ElementMissing(steps.Run(kKnCaptchaFrameId))) {
      steps.Log(QStringLiteral("LoginCaptcha - CaptchaID nenalezena"));
      return 0;
    }
    steps.Log(QStringLiteral("LoginCaptcha - nalezeno CaptchaID"));
    bool loaded = false;
    // A missing source and a picture that does not load draw on the same eleven attempts, and the
    // source is read anew in each, as the page may have changed it.
    for (int attempt = 0; attempt < kKnCaptchaAttempts && !loaded; ++attempt) {
      const QString source = steps.Run(kKnCaptchaSource);
      if (ElementMissing(source) || source.isEmpty()) {
        steps.Log(QStringLiteral("LoginCaptcha - čeká se na CaptchaImage"));
        // True in the eleventh attempt, where attempt is 10: after ten waits of 200 ms a frame
        // still without a picture is treated as no CAPTCHA.
        if (attempt > 9) return 0;
        steps.WaitAndPump(200);
        continue;
      }
      steps.Log(QStringLiteral("LoginCaptcha - nalezen CaptchaImage"));
      TMemoryStream picture;
      // A failed fetch ends the log-in at once, unlike a fetched picture that the dialog cannot
      // load, which is tried again.
      if (!FetchKnCaptchaPicture(source, picture)) {
        ShowKnWarning("Nepodařilo se načíst CAPTCHA obrázek."_cp);
        return -20;
      }
      steps.Log(QStringLiteral("LoginCaptcha - staženo CaptchaImage %1").arg(picture.GetSize()));
      loaded = browser.LoadCaptcha(picture) == 0;
      if (loaded) break;
      if (DebugMode)
        ShowMessageBox("Chybně načtený CAPTCHA obrázek. "_cp + KnCaptchaDump(picture), "Chyba - výpis dat"_cp,
                       MB_OK | MB_ICONWARNING);
      steps.WaitAndPump(200);
    }
    if (!loaded) steps.Log(QStringLiteral("LoginCaptcha - ShowCaptcha nedopadlo"));
    if (!browser.AskCaptchaCode()) {
      ShowKnWarning("Chybně zadaný kód"_cp);
      return 1;
    }
    // The input and the button are inside the frame's own document, so they are looked up through
    // contentDocument.
    steps.Run(QStringLiteral("var ifr = document.getElementById('iframeCAPTCHA');var idoc = ifr.contentDocument;"
                             "var ed = idoc.getElementById('txtC');ed.value = ") +
              JsStringLiteral(browser.TypedCaptchaCode()) +
              QStringLiteral(";var btnOK = idoc.getElementById('btnOK');btnOK.click();"));
    steps.WaitAndPump(200);
    steps.Log(QStringLiteral("LoginCaptcha - Captcha odeslána"));
  }
}

}  // namespace

std::int32_t LoginCaptcha(std::int32_t loginType, const char* user, const char* password) {
  TCadastreBrowser* browser = CadastreBrowser();
  // The log-in works in a form that already exists and does not make one.
  if (!browser) return -1;
  TKnPageSteps steps(*browser);
  try {
    steps.Log(QStringLiteral("LoginCaptcha - start"));
    // Read before the first page step, because the identity prompt changes the form and
    // EndIdentityPrompt is given this earlier state.
    const bool mainBrowserVisible = browser->MainBrowserVisible();
    if (loginType == kKnLoginPassword) return KnPasswordLogin(steps, user, password);
    if (loginType == kKnLoginIdentity) {
      if (const std::optional<std::int32_t> result = KnIdentityLogin(steps, mainBrowserVisible)) return *result;
    }
    return KnPassCaptcha(steps);
  } catch (const EKnScriptFailed&) {
    return -10;
  }
}

QUrl CaptchaPictureAddress(const QString& source, const std::string& siteRoot) {
  const QUrl root(QString::fromStdString(siteRoot));
  // The added slash makes the site's root the base: the source "pic.aspx?id=1" becomes root +
  // "/pic.aspx?id=1", while "//other.example/p.png" keeps its own host and fails the test below.
  const QUrl address = QUrl(root.toString() + QLatin1Char('/')).resolved(QUrl(source));
  const bool sameOrigin = address.isValid() && address.scheme() == root.scheme() &&
                          address.host().compare(root.host(), Qt::CaseInsensitive) == 0 &&
                          address.port(443) == root.port(443) && address.userInfo().isEmpty();
  return sameOrigin ? address : QUrl();
}
