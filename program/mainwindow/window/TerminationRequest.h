#pragma once

#include <memory>

class QWidget;
class QSocketNotifier;

// A request to end the program from outside (SIGTERM, as the session manager sends it at
// logout) closes the main window as its close box does, so that the documents are asked
// about and the shut-down runs. Installed while it lives.
class TerminationRequest {
 public:
  explicit TerminationRequest(QWidget* mainWindow);
  ~TerminationRequest();
  TerminationRequest(const TerminationRequest&) = delete;
  TerminationRequest& operator=(const TerminationRequest&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};
