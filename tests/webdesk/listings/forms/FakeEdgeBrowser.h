/*
 * Replaces the browser engine in form tests: what the form asks is recorded or, with a fail flag
 * set, thrown back as an exception, while Complete, Answer and OpenNewWindow let the test play the
 * engine's part.
 */
#pragma once

#include "platform/browser/EdgeBrowser.h"

#include <stdexcept>
#include <vector>

// A browser control without the engine: it notes what the form asks, and the test raises its
// events.
class FakeEdgeBrowser : public TEdgeBrowser {
 public:
  using TEdgeBrowser::TEdgeBrowser;

  void CreateWebView() override {
    if (OnCreateWebViewCompleted) OnCreateWebViewCompleted(creationResult);
  }
  void Navigate(const QString& url) override {
    if (failNavigation) throw std::runtime_error("navigation");
    navigated.push_back(url);
  }
  QString LocationURL() const override { return navigated.empty() ? QString() : navigated.back(); }
  int ExecuteScript(const QString& script) override {
    if (failScript) throw std::runtime_error("script");
    scripts.push_back(script);
    // Numbers start at 1, so script 1 sits at scripts[0]; Answer takes the same number.
    return int(scripts.size());
  }

  void Complete(bool success, int status) { NavigationFinished(success, status); }
  void Answer(int script, const QString& json) { OnExecuteScript(script, json); }
  void OpenNewWindow() { NewWindowServed(); }

  static inline int creationResult = 0;
  bool failNavigation = false;
  bool failScript = false;
  std::vector<QString> navigated;
  std::vector<QString> scripts;
};
