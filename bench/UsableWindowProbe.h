#pragma once

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

// Ends the process at the moment a start counts as done: the first time a top-level window of
// the given title paints while the application's event loop runs and no modal window is up,
// that is after every step of the start and with the window on the screen, ready for the
// first click. The process ends
// without its shut-down (callgrind writes its counts at the exit), so that a measurement of
// the start holds the start alone.
class UsableWindowProbe : public QObject {
 public:
  explicit UsableWindowProbe(QString titlePrefix) : titlePrefix_(std::move(titlePrefix)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || ending_ || QThread::currentThread()->loopLevel() == 0) return false;
    // A question asked at the start keeps the window from the user until it is answered.
    if (QApplication::activeModalWidget()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->windowTitle().startsWith(titlePrefix_)) return false;
    ending_ = true;
    // The paint reaches the screen before the process goes.
    QTimer::singleShot(0, [] {
      std::fflush(nullptr);
      ::_exit(0);
    });
    return false;
  }

 private:
  QString titlePrefix_;
  bool ending_ = false;
};
