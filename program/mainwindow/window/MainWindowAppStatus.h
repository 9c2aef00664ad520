#pragma once

#include "framework/controls/KXWindowedAppStatus.h"

#include <QPointer>

#include <functional>

class QMdiArea;
class QObject;
class TKXForm;

// The application status of the main window: document windows open inside its work space.
class TMainWindowAppStatus : public TKXWindowedAppStatus {
 public:
  // The filter receives the events of every document window; the main window activates the
  // windows from its work space instead of from their own activation events.
  TMainWindowAppStatus(QMdiArea* workSpace, QObject* activationFilter);

  // Places a document window in the work space the first time it is shown.
  void ShowWindow(TKXForm* window) override;
  // The waiting window is no window of the program: when it took the activation, the
  // window that was active before gets it back.
  void ShowMessageWindow(const TKXString& text) override;
  void HideMessageWindow() override;
  // A file joined the recently used ones (or came first again): OnRecentFilesChanged hears of it.
  void AddMRUItem(const TKXString& path) override;

  std::function<void()> OnRecentFilesChanged;

 private:
  QMdiArea* workSpace_;
  QObject* activationFilter_;
  // The window that was active when the waiting window came; it may close meanwhile.
  QPointer<TKXForm> activeBeforeMessage_;
};
