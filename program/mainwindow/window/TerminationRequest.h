#pragma once

#include <memory>

class QSocketNotifier;
class TFMainWindow;

// A request to end the program from outside (SIGTERM, as the session manager sends it at
// logout) first puts what was typed on the disk (the recovery copies, which the next start
// restores should the session manager kill the program before the questions are answered),
// then closes the main window as its close box does, so that the documents are asked about
// and the shut-down runs. Installed while it lives.
class TerminationRequest {
 public:
  explicit TerminationRequest(TFMainWindow* mainWindow);
  ~TerminationRequest();
  TerminationRequest(const TerminationRequest&) = delete;
  TerminationRequest& operator=(const TerminationRequest&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

// A request to end the program has come while its TerminationRequest lives: the program ends
// with the session, and a box shown now would wait for nobody until the program is killed.
bool SessionIsEnding();
