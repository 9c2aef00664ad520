#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Closes every modal window and popup menu as soon as it has shown itself, so that a command
// which waits for the user comes back; a window may first be handed to a visitor (which can
// focus its controls or press its keys) before it is closed. A window's showing starts the
// closing, the timer catches what no show announced. A window the test works with itself is
// left open: closed by the timer, it would go at a moment set by the machine's speed, not by
// the test.
class ModalCloser {
 public:
  explicit ModalCloser(int intervalMs = 30) : shows_(*this) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenWindow(); });
    timer_.start();
    qApp->installEventFilter(&shows_);
  }
  ~ModalCloser() { qApp->removeEventFilter(&shows_); }
  ModalCloser(const ModalCloser&) = delete;
  ModalCloser& operator=(const ModalCloser&) = delete;

  // Called once with each modal window before it is closed; a window that the visit opens
  // is visited and closed in its turn.
  std::function<void(QWidget*)> Visit;
  // Tells the windows the test closes itself; they stay open until it does.
  std::function<bool(QWidget*)> Leave;
  int Closed() const { return closed_; }

 private:
  void CloseOpenWindow() {
    QWidget* open = QApplication::activePopupWidget();
    if (!open) open = QApplication::activeModalWidget();
    if (!open || (Leave && Leave(open))) return;
    for (const QPointer<QWidget>& visited : visiting_)
      if (visited == open) return;
    // A window gets one turn of the event loop to show itself before it is closed.
    if (open != pending_) {
      pending_ = open;
      return;
    }
    pending_ = nullptr;
    const QPointer<QWidget> window(open);
    visiting_.push_back(window);
    if (Visit) Visit(window);
    visiting_.pop_back();
    if (window && window->isVisible()) {
      if (auto* dialog = qobject_cast<QDialog*>(window.data()))
        dialog->reject();
      else
        window->close();
    }
    // A window that refuses to close (its close question keeps it) is hidden.
    if (window && window->isVisible()) window->hide();
    ++closed_;
  }

  // A window that shows itself is looked at after its turn of the event loop (the first look
  // lets it show, the second closes it), instead of at the timer's next ticks.
  class WindowShows : public QObject {
   public:
    explicit WindowShows(ModalCloser& closer) : closer_(closer) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        QTimer::singleShot(0, this, [this] {
          closer_.CloseOpenWindow();
          QTimer::singleShot(0, this, [this] { closer_.CloseOpenWindow(); });
        });
      return false;
    }

   private:
    ModalCloser& closer_;
  };

  QTimer timer_;
  WindowShows shows_;
  QPointer<QWidget> pending_;
  std::vector<QPointer<QWidget>> visiting_;
  int closed_ = 0;
};

// Ends the process with the name of the step that is running when it takes longer than its
// limit: a hang shows as a failure that says where, not as a test that never ends.
class StepWatchdog {
 public:
  explicit StepWatchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  StepWatchdog(const StepWatchdog&) = delete;
  StepWatchdog& operator=(const StepWatchdog&) = delete;
  ~StepWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Begin(const std::string& step) {
    std::lock_guard<std::mutex> lock(mutex_);
    step_ = step;
    deadline_ = std::chrono::steady_clock::now() + limit_;
  }
  std::string Step() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return step_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      if (!stop_ && !step_.empty() && std::chrono::steady_clock::now() > deadline_) {
        std::fprintf(stderr, "The walk hung in the step: %s\n", step_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  const std::chrono::seconds limit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::string step_;
  std::chrono::steady_clock::time_point deadline_{};
  bool stop_ = false;
  std::thread thread_;
};
