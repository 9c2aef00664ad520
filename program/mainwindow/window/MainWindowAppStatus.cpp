#include "MainWindowAppStatus.h"

#include "WorkSpaceFrame.h"

#include "framework/controls/KXForm.h"
#include "framework/document/KXDocument.h"

#include <QMdiArea>
#include <QMdiSubWindow>

TMainWindowAppStatus::TMainWindowAppStatus(QMdiArea* workSpace, QObject* activationFilter)
    : workSpace_(workSpace), activationFilter_(activationFilter) {}

void TMainWindowAppStatus::ShowWindow(TKXForm* window) {
  if (!window) return;
  // A window made to open maximised fills the work space the first time it is shown.
  bool maximised = false;
  if (!qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    maximised = window->windowState() & Qt::WindowMaximized;
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    const QSize size = window->size();
    window->installEventFilter(activationFilter_);
    QMdiSubWindow* frame = AddWorkSpaceFrame(*workSpace_, window);
    frame->resize(size.expandedTo(QSize(480, 320)));
  }
  window->show();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    if (maximised) {
      frame->showMaximized();
    } else {
      frame->show();
      FitIntoWorkSpace(*workSpace_, *frame);
    }
    workSpace_->setActiveSubWindow(frame);
    // The focus goes into the new window: when the frame window becomes active again (after
    // a dialog such as the new-file dialog), it gives the focus back to where it was last,
    // and that would bring the previous document window to the front.
    window->setFocus(Qt::OtherFocusReason);
  }
}

void TMainWindowAppStatus::ShowMessageWindow(const TKXString& text) {
  activeBeforeMessage_ = GetActiveWindow();
  TKXWindowedAppStatus::ShowMessageWindow(text);
}

void TMainWindowAppStatus::HideMessageWindow() {
  TKXWindowedAppStatus::HideMessageWindow();
  TKXForm* active = GetActiveWindow();
  if (active == activeBeforeMessage_) return;
  bool known = active == nullptr;
  bool previousKnown = false;
  for (int i = 0; i < DocumentCount(); ++i) {
    TKXForm* documentWindow = GetDocument(i)->GetWindow();
    known = known || documentWindow == active;
    previousKnown = previousKnown || documentWindow == activeBeforeMessage_;
  }
  // A document window that opened meanwhile stays active.
  if (!known && previousKnown) ChangeActiveWnd(activeBeforeMessage_.data());
}

void TMainWindowAppStatus::AddMRUItem(const TKXString& path) {
  TKXWindowedAppStatus::AddMRUItem(path);
  if (OnRecentFilesChanged) OnRecentFilesChanged();
}
