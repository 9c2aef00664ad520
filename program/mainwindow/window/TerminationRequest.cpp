#include "TerminationRequest.h"

#include "MMainWindow.h"
#include "ProcessEnd.h"

#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write: the byte wakes the main thread, which closes the window.
int wakeUp[2] = {-1, -1};
bool sessionEnding = false;
// As a program that SIGTERM ends by default leaves.
constexpr int kEndedBySession = 128 + SIGTERM;

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
}

}  // namespace

TerminationRequest::TerminationRequest(TFMainWindow* mainWindow) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp) != 0) return;
  sessionEnd_ = std::make_unique<QTimer>();
  sessionEnd_->setSingleShot(true);
  sessionEnd_->setInterval(kAnswerTimeMs);
  // Runs in the loop of whatever box waits; the copies restore what the close did not keep.
  QObject::connect(sessionEnd_.get(), &QTimer::timeout, mainWindow, [mainWindow] {
    mainWindow->Documents().KeepWorkForSessionEnd();
    EndProcess(kEndedBySession);
  });
  notifier_ = std::make_unique<QSocketNotifier>(wakeUp[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, mainWindow, [this, mainWindow] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp[1], &byte, 1);
    sessionEnding = true;
    if (!sessionEnd_->isActive()) sessionEnd_->start();
    mainWindow->Documents().KeepWorkForSessionEnd();
    mainWindow->close();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

TerminationRequest::~TerminationRequest() {
  std::signal(SIGTERM, SIG_DFL);
  sessionEnding = false;
  sessionEnd_.reset();
  notifier_.reset();
  for (int& end : wakeUp) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

bool SessionIsEnding() { return sessionEnding; }
