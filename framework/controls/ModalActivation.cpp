/*
 * Notes which window, work space window and widget were current when a modal window is shown, and
 * gives activation and focus back to them when it hides. One event filter on the application does
 * this, so the modal windows need no code of their own. Show adds a record; Hide takes it out and
 * acts on it. WindowUserWorksIn relies on the same notion of the active window.
 */
#include "ModalActivation.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The window the last modal window gave the activation back to: the desktop tells that it is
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

// What was current when a modal window opened.
struct ModalOpening {
  QPointer<QWidget> modal;
  QPointer<QWidget> window;
  QPointer<QMdiSubWindow> workSpaceWindow;
  QPointer<QWidget> focus;
};

class ModalActivationReturn : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Spontaneous events come from the window system, as on minimizing, and mean neither an
    // opening nor a closing.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      Opened(*widget);
    } else {
      Closed(*widget);
    }
    return false;
  }

 private:
  void Opened(QWidget& modal) {
    if (!modal.isModal() || Find(modal) != openings_.end()) return;
    QWidget* window = ActiveWindow();
    if (!window || window == &modal) return;
    QWidget* focus = QApplication::focusWidget();
    // When the focus is in another window or nowhere, the widget this window remembers as its own
    // focus is taken.
    if (!focus || focus->window() != window) focus = window->focusWidget();
    QMdiSubWindow* frame = WorkSpaceWindowAround(focus);
    openings_.push_back({&modal, window, frame ? frame : CurrentWorkSpaceWindow(*window), focus});
  }

  void Closed(QWidget& modal) {
    // A destroyed modal window leaves a cleared pointer that Find cannot match, so such records
    // are dropped here.
    std::erase_if(openings_, [](const ModalOpening& opening) { return !opening.modal; });
    const auto found = Find(modal);
    if (found == openings_.end()) return;
    // Copied before the erase, and used alone from here on: giving the activation back can run
    // handlers that open or close modal windows and change the vector.
    const ModalOpening opening = *found;
    openings_.erase(found);
    QWidget* window = opening.window;
    if (!window || !window->isVisible()) return;
    // A modal window still open keeps the activation; it gives it back as it closes.
    if (QWidget* blocking = QApplication::activeModalWidget(); blocking && blocking != window) return;
    GiveBack(*window, opening.workSpaceWindow, opening.focus);
  }

  static void GiveBack(QWidget& window, QMdiSubWindow* frame, QWidget* focus) {
    LastReturnedTo() = &window;
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    // The frame comes before the focus, because activating a work space window can move the focus
    // to a widget of its own.
    if (frame && frame->isVisible() && frame->mdiArea() && frame->window() == &window)
      frame->mdiArea()->setActiveSubWindow(frame);
    if (focus && focus->window() == &window && focus->isVisible() && focus->isEnabled())
      focus->setFocus(Qt::ActiveWindowFocusReason);
  }

  std::vector<ModalOpening>::iterator Find(const QWidget& modal) {
    return std::find_if(openings_.begin(), openings_.end(),
                        [&modal](const ModalOpening& opening) { return opening.modal == &modal; });
  }

  // With box A over the main window and box B over A, the record of B names A and that of A names
  // the main window, so they unwind in order.
  std::vector<ModalOpening> openings_;
};

}  // namespace

void ReturnActivationFromModalWindows() {
  // Clears itself when the application deletes the filter as its child; until then, repeated calls
  // install nothing more.
  static QPointer<ModalActivationReturn> watcher;
  if (watcher || !qApp) return;
  watcher = new ModalActivationReturn;
  watcher->setParent(qApp);
  qApp->installEventFilter(watcher);
}

QWidget* WindowUserWorksIn() {
  QWidget* window = ActiveWindow();
  if (!window) return nullptr;
  QMdiSubWindow* frame = CurrentWorkSpaceWindow(*window);
  // Without a current work space window that holds a widget, the top window itself is the answer.
  return frame && frame->widget() ? frame->widget() : window;
}
