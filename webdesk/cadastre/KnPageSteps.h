#pragma once

#include <QString>

#include <functional>

class TCadastreBrowser;

// The steps that the log-in and the navigation make on the cadastre page: scripts whose failure
// ends the operation, the waits between them and the page's error elements.

// A page script failed: the operation ends with -10.
struct EKnScriptFailed {};

class TKnPageSteps {
 public:
  explicit TKnPageSteps(TCadastreBrowser& browser) : browser_(browser) {}

  // The script's result; throws EKnScriptFailed when it does not come.
  QString Run(const QString& script);
  // Waits with the message queue handled; the pump passes it once more.
  void Wait(int ms);
  void WaitAndPump(int ms);
  void Log(const QString& line);
  // How many elements of class 'chyba' the page shows.
  int ErrorCount();
  // Up to five checks 500 ms apart that the element the script names is there: 0 present,
  // -20 still missing. With a message, a missing element on a page that shows an error gives
  // the message and 1.
  int AwaitElement(const QString& idScript, const char* messageWhenError = nullptr);

  TCadastreBrowser& Browser() { return browser_; }

 private:
  TCadastreBrowser& browser_;
};

// One more pass of the message queue.
void PumpMessageQueue();

// A warning to the user under "Upozornění".
void ShowKnWarning(const char* text);
// The message that the automatic reading failed and the user is to go on by hand.
void ShowKnReadFailure();

// The pause after each detail page; it handles no messages. Tests install one of their own
// (an empty one restores sleeping).
using TKnPause = std::function<void(int ms)>;
void KnPlainPause(int ms);
TKnPause SetKnPauseForTests(TKnPause pause);

// The milliseconds since some fixed point; tests install a clock of their own (an empty one
// restores the real one).
using TKnClock = std::function<long long()>;
long long KnTickCount();
TKnClock SetKnClockForTests(TKnClock clock);
