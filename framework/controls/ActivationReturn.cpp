#include "ActivationReturn.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The window the last closed window gave the activation back to: the desktop tells that it is
// active only a moment later, and a box that follows at once returns there too.
QPointer<QWidget>& LastReturnedTo() {
  static QPointer<QWidget> window;
  return window;
}

QWidget* ActiveWindow() {
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  QWidget* returned = LastReturnedTo();
  return returned && returned->isVisible() ? returned : nullptr;
}

QMdiSubWindow* WorkSpaceWindowAround(QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) return frame;
  return nullptr;
}

QMdiSubWindow* CurrentWorkSpaceWindow(QWidget& window) {
  const QMdiArea* space = window.findChild<QMdiArea*>();
  return space ? space->currentSubWindow() : nullptr;
}

// Menus, tips and the splash window take no activation of their own.
bool TakesActivation(const QWidget& window) {
  switch (window.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return false;
    default: return true;
  }
}

// A window open over another, and what was current in that other one when it opened.
struct Opening {
  QPointer<QWidget> over;
  bool modal;
  QPointer<QWidget> window;
  QPointer<QMdiSubWindow> workSpaceWindow;
  QPointer<QWidget> focus;
  // The window is the one the user works in: it became active, and no other window of the
  // program has taken the activation since. A window loses the activation already as it starts
  // to close; this tells that it had it.
  bool inUse = false;
};

// The frame of the work space that the widget is, or whose window it is.
QMdiSubWindow* WorkSpaceFrameOf(QObject* watched) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(watched)) return frame;
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* frame = widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
  return frame && frame->widget() == widget ? frame : nullptr;
}

// A window of the work space, and the work space's window that was current when it opened.
struct WorkSpaceOpening {
  QPointer<QMdiSubWindow> frame;
  QPointer<QMdiSubWindow> openedFrom;
};

class ActivationReturn : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Close:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate: break;
      case QEvent::ApplicationStateChange:
        // The user went to another program: a window closed meanwhile takes no activation back.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
          for (Opening& opening : openings_) opening.inUse = false;
          LastReturnedTo() = nullptr;
        }
        return false;
      default: return false;
    }
    if (QMdiSubWindow* frame = WorkSpaceFrameOf(watched)) {
      switch (event->type()) {
        case QEvent::Show:
          if (frame == watched && !event->spontaneous()) OpenedInWorkSpace(*frame);
          break;
        // The work space hides a window for a moment while it opens it: only a window that
        // closes gives the activation back, as it hides.
        case QEvent::Close: closingFrame_ = frame; break;
        case QEvent::Hide:
          if (frame == closingFrame_ && !event->spontaneous()) {
            closingFrame_ = nullptr;
            ClosedInWorkSpace(*frame);
          }
          break;
        default: break;
      }
      return false;
    }
    if (event->type() == QEvent::Close) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !TakesActivation(*widget)) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (!event->spontaneous()) Opened(*widget);
        break;
      case QEvent::Hide:
        if (!event->spontaneous()) Closed(*widget);
        break;
      case QEvent::WindowActivate: MarkInUse(*widget, true); break;
      default:
        // Another window of the program taking the activation ends the use; a close does not.
        if (QApplication::activeWindow()) MarkInUse(*widget, false);
        break;
    }
    return false;
  }

 private:
  void Opened(QWidget& over) {
    if (Find(over) != openings_.end()) return;
    QWidget* window = ActiveWindow();
    if (!window || window == &over) return;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) focus = window->focusWidget();
    QMdiSubWindow* frame = WorkSpaceWindowAround(focus);
    openings_.push_back({&over, over.isModal(), window, frame ? frame : CurrentWorkSpaceWindow(*window), focus,
                         QApplication::activeWindow() == &over});
  }

  void MarkInUse(const QWidget& over, bool inUse) {
    if (const auto found = Find(over); found != openings_.end()) found->inUse = inUse;
  }

  void Closed(QWidget& over) {
    std::erase_if(openings_, [](const Opening& opening) { return !opening.over; });
    const auto found = Find(over);
    if (found == openings_.end()) return;
    const Opening opening = *found;
    openings_.erase(found);
    QWidget* window = opening.window;
    if (!window || !window->isVisible()) return;
    // While another program is active (the desktop's log-out dialog ending the session, say), a
    // window that closes takes the activation from nobody.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    // A modal window still open keeps the activation; it gives it back as it closes.
    if (QWidget* blocking = QApplication::activeModalWidget(); blocking && blocking != window) return;
    if (opening.modal) {
      GiveBack(*window, opening.workSpaceWindow, opening.focus);
    } else if (opening.inUse) {
      // The user may have worked in the window meanwhile: it shows what was left current there.
      GiveBack(*window, nullptr, nullptr);
    }
  }

  void OpenedInWorkSpace(QMdiSubWindow& frame) {
    std::erase_if(workSpaceOpenings_, [](const WorkSpaceOpening& opening) { return !opening.frame; });
    if (FindInWorkSpace(frame) != workSpaceOpenings_.end() || !frame.mdiArea()) return;
    QMdiSubWindow* current = frame.mdiArea()->activeSubWindow();
    workSpaceOpenings_.push_back({&frame, current != &frame ? current : nullptr});
  }

  // The work space of its own activates the windows in the order they were made, or the one the
  // focus passes to as the closed one hides: the window the closed one was opened from comes to
  // the front instead, else the one active before it. A window closed behind others changes
  // nothing.
  void ClosedInWorkSpace(QMdiSubWindow& frame) {
    const auto found = FindInWorkSpace(frame);
    const QPointer<QMdiSubWindow> openedFrom = found != workSpaceOpenings_.end() ? found->openedFrom : nullptr;
    if (found != workSpaceOpenings_.end()) workSpaceOpenings_.erase(found);
    QMdiArea* space = frame.mdiArea();
    if (!space || space->activeSubWindow() != &frame) return;
    QMdiSubWindow* next = openedFrom;
    const QList<QMdiSubWindow*> history = space->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto earlier = history.rbegin(); !Returnable(next, frame) && earlier != history.rend(); ++earlier)
      next = *earlier;
    if (Returnable(next, frame)) space->setActiveSubWindow(next);
  }

  static bool Returnable(const QMdiSubWindow* window, const QMdiSubWindow& closing) {
    return window && window != &closing && window->isVisible() && window->widget() && window->widget()->isVisible() &&
           window->mdiArea() == closing.mdiArea();
  }

  static void GiveBack(QWidget& window, QMdiSubWindow* frame, QWidget* focus) {
    LastReturnedTo() = &window;
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    if (frame && frame->isVisible() && frame->mdiArea() && frame->window() == &window)
      frame->mdiArea()->setActiveSubWindow(frame);
    if (focus && focus->window() == &window && focus->isVisible() && focus->isEnabled())
      focus->setFocus(Qt::ActiveWindowFocusReason);
  }

  std::vector<Opening>::iterator Find(const QWidget& over) {
    return std::find_if(openings_.begin(), openings_.end(),
                        [&over](const Opening& opening) { return opening.over == &over; });
  }

  std::vector<WorkSpaceOpening>::iterator FindInWorkSpace(const QMdiSubWindow& frame) {
    return std::find_if(workSpaceOpenings_.begin(), workSpaceOpenings_.end(),
                        [&frame](const WorkSpaceOpening& opening) { return opening.frame == &frame; });
  }

  std::vector<Opening> openings_;
  std::vector<WorkSpaceOpening> workSpaceOpenings_;
  // The window of the work space asked to close, until it hides; a close it refused leaves it
  // here until another window is asked.
  QPointer<QMdiSubWindow> closingFrame_;
};

}  // namespace

void ReturnActivationFromClosedWindows() {
  static QPointer<ActivationReturn> watcher;
  if (watcher || !qApp) return;
  watcher = new ActivationReturn;
  watcher->setParent(qApp);
  qApp->installEventFilter(watcher);
}

QWidget* WindowUserWorksIn() {
  QWidget* window = ActiveWindow();
  if (!window) return nullptr;
  QMdiSubWindow* frame = CurrentWorkSpaceWindow(*window);
  return frame && frame->widget() ? frame->widget() : window;
}
