/*
 * Runs one call on the control in a worker thread and brings its result back to the thread this
 * object lives on. Start takes a reference to the bar's control and marks the control as
 * elsewhere; the worker collects the texts the call left and queues End, which joins the worker,
 * undoes both and hands the outcome on. The destructor does the same undoing when End has not run.
 */
#include "filerelay/forms/FileRelayTransfer.h"

#include "filerelay/forms/FileRelayBar.h"

#include <QMetaObject>

#include <utility>

namespace {

// A text the control hands out, taken; empty when none.
std::string TakenFileRelayText(FileRelay* control, HRESULT (*get)(FileRelay*, char**)) {
  char* given = nullptr;
  std::string text;
  if (get(control, &given) == S_OK && given) text = given;
  FileRelayFree(given);
  return text;
}

}  // namespace

std::string TakenFileRelayFailure() {
  FileRelayErrorInfo info{};
  std::string text;
  if (FileRelayGetErrorInfo(&info) == S_OK && info.description) text = info.description;
  FileRelayFree(info.source);
  FileRelayFree(info.description);
  return text;
}

TFileRelayTransfer::TFileRelayTransfer(TFileRelayBar& bar) : bar_(bar) {}

TFileRelayTransfer::~TFileRelayTransfer() {
  if (!thread_.joinable()) return;
  // Blocks until the transfer returns. An End still queued is discarded with this object, so
  // `ended` is then not called.
  thread_.join();
  bar_.SetControlElsewhere(false);
  FileRelayRelease(control_);
}

void TFileRelayTransfer::Start(Transfer transfer, std::function<void(const Outcome&)> ended) {
  control_ = bar_.Control();
  FileRelayAddRef(control_);
  bar_.SetControlElsewhere(true);
  thread_ = std::thread([this, control = control_, transfer = std::move(transfer), ended = std::move(ended)] {
    Outcome outcome;
    outcome.result = transfer(control);
    if (outcome.result != S_OK) outcome.failure = TakenFileRelayFailure();
    outcome.recordedHostKeySha256 = TakenFileRelayText(control, FileRelayGetRecordedHostKeySha256);
    outcome.settledCopies = TakenFileRelayText(control, FileRelayGetSettledCopies);
    // Queued behind everything the transfer told the bar.
    QMetaObject::invokeMethod(this, [this, outcome, ended] { End(outcome, ended); }, Qt::QueuedConnection);
  });
}

void TFileRelayTransfer::End(const Outcome& outcome, const std::function<void(const Outcome&)>& ended) {
  thread_.join();
  bar_.SetControlElsewhere(false);
  // All state is put back before `ended` runs, so the callback may call Start again.
  FileRelay* control = std::exchange(control_, nullptr);
  FileRelayRelease(control);
  ended(outcome);
}
