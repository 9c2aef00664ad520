#pragma once

#include <QEventLoop>

#include <optional>

// A handler that lets the event loop run before it is done (waiting for a server, for the
// keychain or a page of the browser, pausing its progress window, repainting between the steps
// of its work) goes on afterwards with its window and its document. What the loop runs meanwhile
// must not take those away: above all the close of the program, which the desktop's session end
// sends whenever it likes. Each such run of the main thread's event loop is a local loop and
// holds a TLocalLoopRun while it lasts; the close waits until none runs above the windows it
// ends, as it waits for a modal window to return.
class TLocalLoopRun {
 public:
  // Made right before the handler calls processEvents, once or in a loop of its own.
  TLocalLoopRun();
  ~TLocalLoopRun();
  TLocalLoopRun(const TLocalLoopRun&) = delete;
  TLocalLoopRun& operator=(const TLocalLoopRun&) = delete;

 private:
  friend int ExecLocalLoop(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags);
  explicit TLocalLoopRun(int level);

  // The level of the thread's event loops that the loop's events run at; -1 off the main thread.
  int level_;
};

// Runs the loop until it quits, as a local loop; answers as QEventLoop::exec.
int ExecLocalLoop(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// Lets the pending events run once, as a local loop.
void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags, int maxMs);

// The level of the main thread's event loops (QThread::loopLevel) that the innermost local loop
// running now runs its events at; none while no local loop runs. A loop of its own (a modal
// window's) that runs above the local loops runs at a higher level.
std::optional<int> InnermostLocalLoopLevel();
