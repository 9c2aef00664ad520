#pragma once

#include "program/startup/UpdateCheck.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TKXDataObject;

// The update check of the start-up, on a worker thread of its own while the program goes on
// starting. The worker writes only into this object, never into a window; the object stops
// the worker and waits for it before it goes, so nothing is written after it.
class TStartupUpdateCheck {
 public:
  struct Outcome {
    int result = ucFailed;
    std::vector<AnsiString> lines;
    UpdateFindings found;
  };

  // Starts the check.
  TStartupUpdateCheck();
  ~TStartupUpdateCheck();
  TStartupUpdateCheck(const TStartupUpdateCheck&) = delete;
  TStartupUpdateCheck& operator=(const TStartupUpdateCheck&) = delete;

  // The outcome when the check ends within the time; none when it still runs.
  std::optional<Outcome> WaitFor(std::chrono::milliseconds time);

  // Whether the start-up leaves the check out: internal installations ("Program"."IsInterni")
  // and the maker's own user id.
  static bool Skipped(TKXDataObject* programOptions, const AnsiString& userId);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  Outcome outcome_;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};
