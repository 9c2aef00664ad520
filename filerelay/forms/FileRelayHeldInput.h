#pragma once

#include <QObject>

// A transfer holds the thread, and with it the window's event loop, until it returns: whatever the
// user presses or clicks meanwhile, and a close the desktop asks for (Alt+F4), would wait in the
// window system's queue and act once the loop runs again, on what the window shows by then (the
// default "Zavřít" of a refusal the user has not seen). While a FileRelayInputDropped lives, such
// input reaching the program is dropped instead; the program's own calls pass as they are.
class FileRelayInputDropped : public QObject {
 public:
  FileRelayInputDropped();
  ~FileRelayInputDropped() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Takes in what the window system holds for the program now, once, dropping the user's input
// among it: called where a transfer has returned, so that nothing pressed during it acts on what
// the window shows next. Timers and sockets wait for the event loop.
void DropFileRelayHeldInput();
