/*
 * Shows a cadastral map in the browser form and brings back the picture the user stores. ShowKnMap
 * loads the address from KnMapAddress, has ReadyKnMapPage drive the page by scripts to its print
 * picture, then offers the store button and waits for a stop request. The page steps must run in
 * their order, since later scripts use elements that earlier clicks bring up. A failed script
 * arrives as EKnScriptFailed and becomes a result code.
 */
#include "webdesk/cadastre/CadastralMap.h"

#include "webdesk/MessageWaits.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/KnPageSteps.h"

#include <QUrl>

// The download gets one of three fixed names, chosen by the extension found in the picture's
// address. KnMapFileNames lists the same names, so the two must change together.
const QString kKnMapDownloadScript = QStringLiteral(
    "var kmapa = document.getElementsByClassName('Mapon')[0];var a = document.createElement('a');a.href = kmapa.src;"
    "var imgname;if(kmapa.src.indexOf('.png') > 0) imgname = 'txa_kn.png';"
    "if(kmapa.src.indexOf('.jpg') > 0) imgname = 'txa_kn.jpg';if(kmapa.src.indexOf('.jpeg') > 0) imgname = "
    "'txa_kn.jpeg';a.setAttribute('download', imgname);a.click();result = imgname;");

namespace {

const QString kKnMapLoadingStyle =
    QStringLiteral("result = document.getElementById('loading').getAttribute('style');");
const QString kKnMapExtraLayer = QStringLiteral(
    "var elementKMO = document.getElementsByClassName('ui-id-56')[0];"
    "elementKMO.getElementsByClassName('treeViewCheckbox')[0].click();");
const QString kKnMapOverviewOff = QStringLiteral(
    "var tvlist = document.getElementsByClassName('treeViewLabel');for(var idx=0; idx<tvlist.length; idx++) {"
    "    if(tvlist[idx].innerText.indexOf('Přehledová mapa') < 0) continue;"
    "    var chb = tvlist[idx].parentElement.getElementsByClassName('treeViewCheckbox')[0];"
    "    chb.checked = false;    chb.click();    break;}");
const QString kKnMapPrint = QStringLiteral("document.querySelector('[title=\"Tisk\"]').click();");
const QString kKnMapPrintStep =
    QStringLiteral("result = document.querySelector('[title=\"Tisk krok 1\"]').innerHTML.length;");
// Clicks the last item of the scale list, whatever the number of items.
const QString kKnMapLastScale = QStringLiteral(
    "var meritko = document.getElementById('ui-id-29');var m_items = meritko.getElementsByTagName('li');"
    "m_items[m_items.length-1].click();");
const QString kKnMapShowPicture = QStringLiteral("document.getElementsByClassName('buttonWMS')[0].click();");

constexpr int kKnMapLoadingChecks = 10;
constexpr int kKnMapPrintChecks = 5;

// Five short waits, each followed by a pass of the queue.
void KnMapSettle(TKnPageSteps& steps) {
  for (int i = 0; i < 5; ++i) steps.WaitAndPump(100);
}

// Up to `checks` runs of the script, `pauseMs` apart, until `ready` holds for its answer.
template <typename Ready>
bool KnMapAwait(TKnPageSteps& steps, const QString& script, int checks, int pauseMs, Ready ready) {
  // The last check is not followed by a pause, so ten checks 1000 ms apart spend at most 9 s in
  // pauses, and five checks 500 ms apart at most 2 s.
  for (int check = 1;; ++check) {
    if (ready(steps.Run(script))) return true;
    if (check == checks) return false;
    steps.Wait(pauseMs);
  }
}

// Steps 3 to 9: the map page readied for storing: 0, -20 not ready in time.
std::int32_t ReadyKnMapPage(TKnPageSteps& steps, bool extraLayer) {
  // The page counts as loaded once the inline style of its loading element mentions "display".
  if (!KnMapAwait(steps, kKnMapLoadingStyle, kKnMapLoadingChecks, 1000,
                  [](const QString& style) { return style.contains(QLatin1String("display")); }))
    return -20;
  if (extraLayer) {
    steps.Run(kKnMapExtraLayer);
    steps.Wait(250);
  }
  steps.Run(kKnMapOverviewOff);
  steps.Run(kKnMapPrint);
  KnMapSettle(steps);
  PumpMessageQueue();
  // The script answers the length of the print panel's content, so a zero length means the panel
  // is still empty and the check is repeated.
  if (!KnMapAwait(steps, kKnMapPrintStep, kKnMapPrintChecks, 500,
                  [](const QString& length) { return CountOfResult(length) != 0; }))
    return -20;
  steps.Run(kKnMapLastScale);
  steps.Wait(200);
  steps.Browser().ShowMainBrowser();
  steps.Run(kKnMapShowPicture);
  KnMapSettle(steps);
  return 0;
}

}  // namespace

QString KnMapAddress(const QString& identifier, bool titleDeedMap) {
  // The identifier is encoded by itself, before the fixed tail is added: "123/4" goes in as
  // "123%2F4", while the "&" signs of the tail keep separating parameters.
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::CadastreViewer)) +
         QLatin1String(titleDeedMap ? kKnTitleDeedMapQuery : kKnParcelMapQuery) +
         QString::fromLatin1(QUrl::toPercentEncoding(identifier)) +
         QLatin1String("&MarQParamCount=1&MarWindowName=Marushka");
}

std::int32_t ShowKnMap(TCadastreBrowser& browser, const QString& identifier, bool extraLayer, bool titleDeedMap,
                       AnsiString& picture, QString& path) {
  browser.ShowMainBrowser();
  PumpMessageQueue();
  if (browser.NavigateWait(KnMapAddress(identifier, titleDeedMap), QStringLiteral("Nepodařilo se připojit na stránky KN")) !=
      0)
    return -2;
  PumpMessageQueue();
  TKnPageSteps steps(browser);
  std::int32_t ready = 0;
  // The exception is turned into a code here so that a failed script and a page not ready in time
  // leave through the same branch, which hides the form.
  try {
    ready = ReadyKnMapPage(steps, extraLayer);
  } catch (const EKnScriptFailed&) {
    ready = -10;
  }
  if (ready != 0) {
    browser.HideForm();
    return ready;
  }
  // Offering the store forgets the last stored picture, so it has to come before the wait;
  // otherwise an earlier picture could be taken for this run's.
  browser.OfferMapStore();
  browser.AwaitStopRequest();
  // The wait ends the same way after a store and after a plain stop; whether a picture is there
  // decides between 0 and -1.
  const bool stored = browser.StoredMap(picture, path);
  if (stored) browser.EndMapStore();
  browser.HideForm();
  return stored ? 0 : -1;
}

QStringList KnMapFileNames() {
  return {QStringLiteral("txa_kn.png"), QStringLiteral("txa_kn.jpg"), QStringLiteral("txa_kn.jpeg")};
}
