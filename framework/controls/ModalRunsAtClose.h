#pragma once

#include "CloseWaitNotice.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

// A close of the program can arrive while a modal window or a menu runs its own event loop, or
// while a handler waits in a local loop (platform/rtl/system/LocalLoop.h) for a server or its
// progress window (the session manager ends the session whenever it likes). Closing the
// documents then would delete the window whose handler opened the modal one, or waits, and goes
// on once it returns. So the close waits: the open modal windows are ended one by one, the
// topmost first, as their own Cancel ends them; a local loop running above them is waited for,
// as nothing can end it sooner; and once the loop of each has returned the close is made again.
// While the close waits for a local loop, a notice says so, with what the loop waits for and how
// the user ends it (LocalLoop.h), above the parent window, and the modal window the loop runs in
// comes to the front.
class TModalRunsAtClose : public QObject {
 public:
  explicit TModalRunsAtClose(QObject* parent = nullptr);

  // True when no modal window or menu is open, no local loop runs and none of the windows
  // ended is still returning: the close may go on. Otherwise the ending goes on (or starts) and
  // calls resume once nothing runs any more; a window that is still open after it was ended (its
  // own check kept it, or the user chose to stay) drops the close.
  bool MayClose(std::function<void()> resume);

 private:
  struct Ended {
    QPointer<QWidget> window;
    // The loop level the window was ended at: its own loop has returned below it.
    int level;
    int waits;
  };

  void Step();
  // Forgets the windows whose loops have returned; true when none is left.
  bool AllReturned();
  bool WasEnded(const QWidget* window) const;
  void Finish(bool resume);
  // A local loop holds the close: after a moment (a loop that lets the events run once is over
  // by then) the notice says what it waits for.
  void WaitForLocalLoop();

  QTimer timer_;
  std::vector<Ended> ended_;
  std::function<void()> resume_;
  int localLoopSteps_ = 0;
  TCloseWaitNotice notice_;
  // A window being ended may ask its own question, whose loop runs the timer meanwhile.
  bool ending_ = false;
  // A close arrived since the window holding the wait last came forward.
  bool bringForward_ = false;
};

// Replaces how the window ends when the program closes under it, where its Cancel would lose
// what the user typed (an item dialog that gives its item back its old values asks first).
// Lasts as long as the window.
void SetEndAtProgramClose(QWidget& window, std::function<void()> end);
