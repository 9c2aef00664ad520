#pragma once

#include <memory>

class QSocketNotifier;
class QTimer;
class TFMainWindow;

// A request to end the program from outside (SIGTERM, as the session manager sends it at
// logout) first puts what was typed on the disk (the recovery copies, which the next start
// restores), then closes the main window as its close box does, so that the documents are asked
// about and the shut-down runs. The session ends whether or not somebody answers: a close that a
// box still holds after a few seconds (a question, or a failure of the shut-down that is being
// reported) ends the program with what was typed meanwhile put on the disk as well, instead of
// waiting until the session manager kills it. Installed while it lives.
class TerminationRequest {
 public:
  // How long a close may wait for answers once the session ends.
  static constexpr int kAnswerTimeMs = 2000;

  explicit TerminationRequest(TFMainWindow* mainWindow);
  ~TerminationRequest();
  TerminationRequest(const TerminationRequest&) = delete;
  TerminationRequest& operator=(const TerminationRequest&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<QTimer> sessionEnd_;
};

// A request to end the program has come while its TerminationRequest lives: the program ends
// with the session, and a box shown now would wait for nobody until the program is killed.
bool SessionIsEnding();
