// Steps that the main window's tests take between a user's actions.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace mainwindowtest {

// Lets the events of a step run, deferred deletions included.
inline void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Gives the focus to the control as the user does: its window comes to the front first, as
// the window manager brings it back after a modal window closed.
inline void FocusInItsWindow(QWidget* control, Qt::FocusReason reason = Qt::MouseFocusReason) {
  QWidget* window = control->window();
  if (QApplication::activeWindow() != window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
  }
  control->setFocus(reason);
  Settle();
}

}  // namespace mainwindowtest
