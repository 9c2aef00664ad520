#pragma once

#include <QEventLoop>
#include <QString>

#include <optional>

// A handler that lets the event loop run before it is done (waiting for a server, for the
// keychain or a page of the browser, pausing its progress window, repainting between the steps
// of its work) goes on afterwards with its window and its document. What the loop runs meanwhile
// must not take those away: above all the close of the program, which the desktop's session end
// sends whenever it likes. Each such run of the main thread's event loop is a local loop and
// holds a TLocalLoopRun while it lasts; the close waits until none runs above the windows it
// ends, as it waits for a modal window to return.
//
// A loop that can last (a page that may never load, a choice only the user makes) says what it
// waits for and how the user ends it, in whole Czech sentences: the waiting close shows it, so
// that the user is not left with a program that simply does not close. Such a text is recorded
// beside the loop on the application object too.
class TLocalLoopRun {
 public:
  // Made right before the handler calls processEvents, once or in a loop of its own; a wait
  // that runs the loop again and again holds one around the whole wait with its text.
  explicit TLocalLoopRun(QString waitingFor = {});
  ~TLocalLoopRun();
  TLocalLoopRun(const TLocalLoopRun&) = delete;
  TLocalLoopRun& operator=(const TLocalLoopRun&) = delete;

 private:
  friend int ExecLocalLoop(QEventLoop& loop, const QString& waitingFor, QEventLoop::ProcessEventsFlags flags);
  TLocalLoopRun(int level, QString waitingFor);

  // The level of the thread's event loops that the loop's events run at; -1 off the main thread.
  int level_;
  QString waitingFor_;
};

// Runs the loop until it quits, as a local loop; answers as QEventLoop::exec.
int ExecLocalLoop(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
int ExecLocalLoop(QEventLoop& loop, const QString& waitingFor,
                  QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// Lets the pending events run once, as a local loop.
void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags, int maxMs);

// The level of the main thread's event loops (QThread::loopLevel) that the innermost local loop
// running now runs its events at; none while no local loop runs. A loop of its own (a modal
// window's) that runs above the local loops runs at a higher level.
std::optional<int> InnermostLocalLoopLevel();

// What the innermost local loop that says what it waits for is waiting for, and how to end it;
// empty while no running local loop says so.
QString InnermostLocalLoopWait();
