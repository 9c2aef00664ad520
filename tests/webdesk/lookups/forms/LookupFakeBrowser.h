#pragma once

#include "platform/browser/EdgeBrowser.h"

#include <QTimer>

#include <stdexcept>

#include <utility>
#include <vector>

// A browser control without the engine for the lookup window: navigations and shown pages
// complete on the next turn of the event loop (unless held), and each script is answered there
// by the first canned answer whose key it contains ("null" when none does).
class LookupFakeBrowser : public TEdgeBrowser {
 public:
  using TEdgeBrowser::TEdgeBrowser;

  void CreateWebView() override {}
  void Navigate(const QString& url) override {
    navigated.push_back(url);
    location = url;
    CompleteLater();
  }
  void ShowPrivatePage(const QString& html, const QString& baseUrl) override {
    privatePages.emplace_back(html, baseUrl);
    location = QStringLiteral("about:blank");
    CompleteLater();
  }
  QString LocationURL() const override { return location; }
  int ExecuteScript(const QString& script) override {
    if (failScript) throw std::runtime_error("script");
    scripts.push_back(script);
    const int number = int(scripts.size());
    QString answer = QStringLiteral("null");
    for (const auto& [key, value] : answers)
      if (script.contains(key)) {
        answer = value;
        break;
      }
    if (!silent) QTimer::singleShot(0, this, [this, number, answer] { OnExecuteScript(number, answer); });
    return number;
  }

  void Complete(bool success, int status) { NavigationFinished(success, status); }

  // Holds navigations until the test completes them.
  bool hold = false;
  // Scripts get no answer until the test gives one.
  bool silent = false;
  // Scripts cannot start.
  bool failScript = false;
  QString location;
  std::vector<QString> navigated;
  std::vector<std::pair<QString, QString>> privatePages;
  std::vector<QString> scripts;
  std::vector<std::pair<QString, QString>> answers;

 private:
  void CompleteLater() {
    if (!hold) QTimer::singleShot(0, this, [this] { Complete(true, 0); });
  }
};
