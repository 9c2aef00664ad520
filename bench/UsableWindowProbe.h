#pragma once

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

// Called the moment a start reaches its usable window: callgrind's
// --dump-before=TaxaroReachedUsableWindow writes the counts of the start up to here.
extern "C" [[gnu::noinline]] inline void TaxaroReachedUsableWindow() { asm volatile(""); }

// Marks the moment a start counts as done: the first time a top-level window of the given
// title paints while the application's event loop runs and no modal window is up, that is
// after every step of the start and with the window on the screen, ready for the first click.
// It prints "usable-at-ms" with the wall clock's milliseconds then, and ends the program as
// the session manager does (SIGTERM), so that what a start leaves for the next one (the
// single-instance lock, the options) is left as by a program that ran.
class UsableWindowProbe : public QObject {
 public:
  explicit UsableWindowProbe(QString titlePrefix) : titlePrefix_(std::move(titlePrefix)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || reached_ || QThread::currentThread()->loopLevel() == 0) return false;
    // A question asked at the start keeps the window from the user until it is answered.
    if (QApplication::activeModalWidget()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->windowTitle().startsWith(titlePrefix_)) return false;
    reached_ = true;
    // The paint reaches the screen first.
    QTimer::singleShot(0, [] {
      TaxaroReachedUsableWindow();
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::printf("usable-at-ms %lld\n", static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
      std::fflush(stdout);
      ::kill(::getpid(), SIGTERM);
    });
    return false;
  }

 private:
  QString titlePrefix_;
  bool reached_ = false;
};
