#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

// A close of the program can arrive while a modal window or a menu runs its own event loop (the
// session manager ends the session whenever it likes). Closing the documents then would delete
// the window whose handler opened the modal one and goes on once it returns. So the close
// waits: the open modal windows are ended one by one, the topmost first, as their own Cancel
// ends them, and once the loop of each has returned the close is made again.
class TModalRunsAtClose : public QObject {
 public:
  explicit TModalRunsAtClose(QObject* parent = nullptr);

  // True when no modal window or menu is open and none of those ended is still returning: the
  // close may go on. Otherwise the ending goes on (or starts) and calls resume once nothing
  // runs any more; a window that is still open after it was ended (its own check kept it, or
  // the user chose to stay) drops the close.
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

  QTimer timer_;
  std::vector<Ended> ended_;
  std::function<void()> resume_;
  // A window being ended may ask its own question, whose loop runs the timer meanwhile.
  bool ending_ = false;
};

// Replaces how the window ends when the program closes under it, where its Cancel would lose
// what the user typed (an item dialog that gives its item back its old values asks first).
// Lasts as long as the window.
void SetEndAtProgramClose(QWidget& window, std::function<void()> end);
