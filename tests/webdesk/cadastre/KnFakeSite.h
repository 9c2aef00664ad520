#pragma once

#include "platform/rtl/files/Stream.h"
#include "tests/support/MessageSink.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "webdesk/cadastre/ParkedTargets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// The answer a page script gives for table rows: one object per row, as the engine writes it.
inline QString KnRowsJson(const std::vector<std::vector<std::pair<const char*, QJsonValue>>>& rows) {
  QJsonArray array;
  for (const auto& row : rows) {
    QJsonObject object;
    for (const auto& [key, value] : row) object.insert(QLatin1String(key), value);
    array.append(object);
  }
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Attribute rows {nazev, hodnota, url}.
inline QString KnAttributesJson(const std::vector<std::vector<QString>>& rows) {
  std::vector<std::vector<std::pair<const char*, QJsonValue>>> objects;
  for (const auto& row : rows)
    objects.push_back({{"nazev", row.at(0)}, {"hodnota", row.size() > 1 ? row[1] : QString()},
                       {"url", row.size() > 2 ? row[2] : QString()}});
  return KnRowsJson(objects);
}

// A site of pages without the engine: each page answers a script by the first of its rules
// whose key the script contains ("null" when none does, as a missing element gives); an
// address the site lacks does not load. The form's other parts are noted.
class KnFakeSite : public TCadastreBrowser {
 public:
  using Page = std::vector<std::pair<QString, QString>>;

  int ExecuteScriptWait(const QString& script, QString& answer) override {
    scripts.push_back(script);
    if (!failingScript.isEmpty() && script.contains(failingScript)) return -2;
    answer = QStringLiteral("null");
    const auto page = pages.find(current);
    if (page == pages.end()) return 0;
    for (const auto& [key, value] : page->second)
      if (script.contains(key)) {
        answer = value;
        break;
      }
    return 0;
  }
  int NavigateWait(const QString& url, const QString&) override {
    navigated.push_back(url);
    if (stopAt == int(navigated.size())) stop = true;
    if (!pages.count(url)) return -10;
    current = url;
    return 0;
  }
  bool StopRequested() const override { return stop; }
  void Log(const QString& line) override {
    if (DebugMode) log.push_back(line);
  }
  void PrepareRun() override { events.push_back("run"); }
  void SetWorkingText(const QString& text) override { working.push_back(text); }
  bool MainBrowserVisible() const override { return true; }
  void ShowIdentityPrompt() override {}
  void EndIdentityPrompt(bool) override {}
  int LoadCaptcha(TMemoryStream&) override { return 0; }
  bool AskCaptchaCode() override { return false; }
  QString TypedCaptchaCode() const override { return QString(); }
  TKnParkedTargets& ParkedTargets() override { return parked; }
  void ClearStopRequest() override { stop = false; }
  void HideForm() override { events.push_back("hide"); }
  bool RunManualMode(bool tellUser) override {
    events.push_back(tellUser ? "manual told" : "manual");
    return manual ? manual() : false;
  }
  void ShowTitleDeedPanel() override { events.push_back("panel"); }
  void SetDeedLabel(TKnDeedLabel label, const QString& text) override { labels[int(label)].push_back(text); }
  void ShowMainBrowser() override { events.push_back("browser"); }
  void OfferMapStore() override {
    events.push_back("offer");
    mapBytes.clear();
  }
  void AwaitStopRequest() override {
    if (whileWaiting) whileWaiting();
  }
  bool StoredMap(AnsiString& bytes, QString& path) override {
    if (mapBytes.empty()) return false;
    bytes = mapBytes;
    path = mapPath;
    return true;
  }
  void EndMapStore() override { events.push_back("end store"); }

  // The page shown; the site's pages by address.
  QString current;
  std::map<QString, Page> pages;
  std::vector<QString> scripts;
  std::vector<QString> navigated;
  std::vector<QString> log;
  std::vector<QString> working;
  std::vector<std::string> events;
  std::map<int, std::vector<QString>> labels;
  TKnParkedTargets parked;
  QString failingScript;
  bool stop = false;
  // The navigation (counted from 1) during which the user presses "Zrušit".
  int stopAt = 0;
  std::function<bool()> manual;
  std::function<void()> whileWaiting;
  AnsiString mapBytes;
  QString mapPath;
};

// Installs the site as the cadastre form, with the pauses of the readers counted instead of
// slept and the waits of the steps skipped.
class KnFakeSiteScope {
 public:
  explicit KnFakeSiteScope(KnFakeSite& site)
      : previousAccess_(SetCadastreBrowserAccess([&site](bool) { return &site; })),
        previousPause_(SetKnPauseForTests([this](int ms) { pauses.push_back(ms); })),
        previousStep_(SetWaitStepForTests([](int) {})) {}
  ~KnFakeSiteScope() {
    SetWaitStepForTests(previousStep_);
    SetKnPauseForTests(previousPause_);
    SetCadastreBrowserAccess(previousAccess_);
    DebugMode = false;
  }
  std::vector<int> pauses;

 private:
  TCadastreBrowserAccess previousAccess_;
  TKnPause previousPause_;
  TWaitStep previousStep_;
};
