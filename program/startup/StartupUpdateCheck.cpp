/*
 * Runs one silent update check on its own thread and hands the result over under a mutex, with a
 * condition variable to wake whoever waits.
 */
#include "program/startup/StartupUpdateCheck.h"

#include "core/data/KXDataObject.h"

// thread_ is declared last, so the members that Run uses exist before it starts.
TStartupUpdateCheck::TStartupUpdateCheck() : thread_([this] { Run(); }) {}

TStartupUpdateCheck::~TStartupUpdateCheck() {
  cancel_ = true;
  thread_.join();
}

std::optional<TStartupUpdateCheck::Outcome> TStartupUpdateCheck::WaitFor(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  if (!ended_.wait_for(lock, time, [this] { return done_; })) return std::nullopt;
  // Returns a copy, so a later call gets the outcome again.
  return outcome_;
}

bool TStartupUpdateCheck::Skipped(TKXDataObject* programOptions, const AnsiString& userId) {
  return programOptions->GetBool("IsInterni") || userId == "8753";
}

void TStartupUpdateCheck::Run() {
  Outcome outcome;
  outcome.result = CheckForUpdate(&outcome.lines, outcome.found, false, &cancel_);
  std::lock_guard lock(mutex_);
  outcome_ = std::move(outcome);
  done_ = true;
  ended_.notify_all();
}
