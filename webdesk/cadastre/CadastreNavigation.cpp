/*
 * Walks the cadastre search pages by running small scripts in the browser control. Both entry
 * points keep one order: load the search page, pass the log-in check, set the cadastral area, fill
 * the fields, search, pass the log-in check again, then count the page's error elements. A step
 * that answers anything but 0 ends the walk, and its value becomes the result. A failed script
 * instead arrives as EKnScriptFailed, which the entry points turn into -10.
 */
#include "webdesk/cadastre/CadastreNavigation.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreLogin.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"

namespace {

const QString kKnChangeArea =
    QStringLiteral("document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_btnZmenKU').click();");
// Answers the element's own id when it is there. AwaitElement takes an answer with "null" anywhere
// in it as missing, so an id used in these scripts must not contain that word.
const QString kKnAreaFieldId =
    QStringLiteral("document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_txtKU').id;");
const QString kKnAreaConfirm = QStringLiteral(
    "var ku_buton = document.getElementById('ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_btnKU');ku_buton.click();");
const QString kKnTitleDeedFieldId = QStringLiteral("document.getElementById('ctl00_bodyPlaceHolder_txtLV').id;");
const QString kKnParcelFieldId = QStringLiteral("document.getElementById('ctl00_bodyPlaceHolder_txtParcis').id;");
const QString kKnSubdivisionFieldId = QStringLiteral("document.getElementById('ctl00_bodyPlaceHolder_txtParpod').id;");
const QString kKnSearch =
    QStringLiteral("var fndBtn = document.getElementById('ctl00_bodyPlaceHolder_btnVyhledat');fndBtn.click();");
// Setting checked only changes the choice and raises no click or change event; the search that
// follows is what submits it.
const QString kKnFirstNumberingKind = QStringLiteral(
    "var rbutton = document.getElementById('ctl00_bodyPlaceHolder_druhCislovani_0');rbutton.checked = true;");
// Shown when the next field is missing and the page has an error element, which is how a refused
// area code becomes visible.
const char* const kKnUnknownArea = "Vybrané katastrální území nenalezeno"_cp;

// The script that writes the value, already a literal, into the field.
QString KnFieldValueScript(const char* fieldId, const QString& literal) {
  // One arg call fills both places in a single pass, so a %1 or %2 inside the literal stays as
  // typed. The literal must bring its own quotes: '25' gives x.value = '25'.
  return QStringLiteral("var x = document.getElementById('%1');x.value = %2;").arg(QLatin1String(fieldId), literal);
}

// A number yields only digits and perhaps a minus sign, so it needs no escaping, unlike the parcel
// texts, which go through JsStringLiteral.
QString KnNumberLiteral(std::int32_t number) { return QLatin1Char('\'') + QString::number(number) + QLatin1Char('\''); }

// Opens the search page of the path: 0, or -2 when it did not load.
std::int32_t OpenKnSearchPage(TCadastreBrowser& browser, const char* path) {
  const QString address = QString::fromStdString(OutsideSiteRoot(OutsideSite::CadastreViewer) + path);
  if (browser.NavigateWait(address, QStringLiteral("Nepodařilo se načíst stránky pro nahlížení do KN")) != 0) return -2;
  PumpMessageQueue();
  return 0;
}

// Opens the change of the cadastral area, writes its code and confirms it: 0, or -20 when its
// field did not appear.
std::int32_t SetKnCadastralArea(TKnPageSteps& steps, std::int32_t kuCode, bool logged) {
  // The flag changes only the log lines: the title-deed search passes true, the parcel search
  // false.
  if (logged) steps.Log(QStringLiteral("Změna KU"));
  steps.Run(kKnChangeArea);
  steps.WaitAndPump(100);
  if (logged) steps.Log(QStringLiteral("Test na zadání KU"));
  // Without a message AwaitElement ignores error elements, so only 0 or -20 can come back here.
  // The wait must precede the write, which needs the field to exist.
  if (const std::int32_t field = steps.AwaitElement(kKnAreaFieldId)) return field;
  if (logged) steps.Log(QStringLiteral("Zadává se KU"));
  steps.Run(KnFieldValueScript("ctl00_bodyPlaceHolder_vyberObecKU_vyberKU_txtKU", KnNumberLiteral(kuCode)));
  if (logged) steps.Log(QStringLiteral("Nastavuje se KU"));
  // Whether the page accepted the code is not tested here; the callers find out while waiting for
  // their next field.
  steps.Run(kKnAreaConfirm);
  steps.WaitAndPump(100);
  return 0;
}

// The title deed's search on its page: 0 searched, 1 not found, -20 a field missing.
std::int32_t SearchKnTitleDeed(TKnPageSteps& steps, std::int32_t kuCode, std::int32_t lvNumber) {
  if (const std::int32_t area = SetKnCadastralArea(steps, kuCode, true)) return area;
  steps.Log(QStringLiteral("Test na LV"));
  if (const std::int32_t field = steps.AwaitElement(kKnTitleDeedFieldId, kKnUnknownArea)) return field;
  steps.Log(QStringLiteral("Zadání LV"));
  steps.Run(KnFieldValueScript("ctl00_bodyPlaceHolder_txtLV", KnNumberLiteral(lvNumber)));
  steps.Log(QStringLiteral("Nastavení LV"));
  steps.Run(kKnSearch);
  steps.WaitAndPump(200);
  steps.Log(QStringLiteral("Test správnosti"));
  // This case returns 1 without a message, whereas the parcel search warns the user itself.
  if (steps.ErrorCount() > 0) {
    steps.Log(QStringLiteral("KU+LV nenalezeno"));
    return 1;
  }
  return 0;
}

// The parcel's search on its page, retried with the first numbering kind: 0 searched, 1 not
// found (after the message), -20 a field missing.
std::int32_t SearchKnParcel(TKnPageSteps& steps, std::int32_t kuCode, const char* parcelNumber,
                            const char* subdivision) {
  if (const std::int32_t area = SetKnCadastralArea(steps, kuCode, false)) return area;
  if (const std::int32_t field = steps.AwaitElement(kKnParcelFieldId, kKnUnknownArea)) return field;
  // A null text becomes the empty literal '', so the field is emptied rather than left as it was.
  steps.Run(KnFieldValueScript("ctl00_bodyPlaceHolder_txtParcis", JsStringLiteral(TextOfCaller(parcelNumber))));
  if (const std::int32_t field = steps.AwaitElement(kKnSubdivisionFieldId, kKnUnknownArea)) return field;
  steps.Run(KnFieldValueScript("ctl00_bodyPlaceHolder_txtParpod", JsStringLiteral(TextOfCaller(subdivision))));
  steps.Run(kKnSearch);
  steps.WaitAndPump(200);
  // An error after the first search leads to one more try with the other numbering. The area and
  // both fields are not written again, so the second search relies on what the page still holds.
  if (steps.ErrorCount() > 0) {
    steps.Run(kKnFirstNumberingKind);
    steps.WaitAndPump(200);
    steps.Run(kKnSearch);
    steps.WaitAndPump(200);
    if (steps.ErrorCount() > 0) {
      ShowKnWarning("Vybraný pozemek nenalezen"_cp);
      return 1;
    }
  }
  return 0;
}

// The log-in of the title-deed search, before (1) or after (2) the search, with its log lines.
std::int32_t KnLoginOfTitleDeedSearch(TKnPageSteps& steps, int check, std::int32_t loginType, const char* user,
                                      const char* password) {
  steps.Log(QStringLiteral("Test Captcha NavigateLV %1").arg(check));
  const std::int32_t login = LoginCaptcha(loginType, user, password);
  steps.Log(QStringLiteral("LoginCaptcha - end"));
  if (login == 0) steps.Log(QStringLiteral("LoginCaptcha - ok"));
  return login;
}

// The error test after the second log-in check: 0, or 1 after the message.
std::int32_t KnFoundAfterLogin(TKnPageSteps& steps, const char* refused) {
  // Errors are counted only now because the page may have changed during the second log-in check.
  if (steps.ErrorCount() == 0) return 0;
  ShowKnWarning(refused);
  return 1;
}

}  // namespace

// A deed the first search does not find returns 1 silently; one refused after the second log-in
// check returns 1 after a warning.
std::int32_t KnNavigateLV(std::int32_t kuCode, std::int32_t lvNumber, std::int32_t loginType, const char* user,
                          const char* password) {
  TCadastreBrowser& browser = PrepareCadastreRun();
  TKnPageSteps steps(browser);
  // Stays outside the try because loading runs no script through the steps object; a failed load
  // gives -2.
  if (const std::int32_t page = OpenKnSearchPage(browser, kKnTitleDeedSearchPath)) return page;
  try {
    if (const std::int32_t login = KnLoginOfTitleDeedSearch(steps, 1, loginType, user, password)) return login;
    if (const std::int32_t search = SearchKnTitleDeed(steps, kuCode, lvNumber)) return search;
    // The page reached by the search gets its own log-in and CAPTCHA check, since the first one
    // covered only the search page.
    if (const std::int32_t login = KnLoginOfTitleDeedSearch(steps, 2, loginType, user, password)) return login;
    return KnFoundAfterLogin(steps, "Vybraný katastr či LV nenalezeno"_cp);
  } catch (const EKnScriptFailed&) {
    return -10;
  }
}

// Follows the order of KnNavigateLV without its log lines. Log-in results pass through unchanged,
// so a CAPTCHA dialog that was not confirmed ends the call with 1, the same number as a parcel not
// found.
std::int32_t KnNavigateParcel(std::int32_t kuCode, const char* parcelNumber, const char* subdivision,
                              std::int32_t loginType, const char* user, const char* password) {
  TCadastreBrowser& browser = PrepareCadastreRun();
  TKnPageSteps steps(browser);
  if (const std::int32_t page = OpenKnSearchPage(browser, kKnParcelSearchPath)) return page;
  try {
    if (const std::int32_t login = LoginCaptcha(loginType, user, password)) return login;
    if (const std::int32_t search = SearchKnParcel(steps, kuCode, parcelNumber, subdivision)) return search;
    if (const std::int32_t login = LoginCaptcha(loginType, user, password)) return login;
    return KnFoundAfterLogin(steps, "Vybraný katastr či pozemek nenalezen"_cp);
  } catch (const EKnScriptFailed&) {
    return -10;
  }
}
