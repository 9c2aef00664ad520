#pragma once

#include "filerelay/SftpHandle.h"

#include <chrono>
#include <optional>
#include <string>

// The server's own clock, read where a date it stamped is to be compared with its present: two
// computers' clocks need not agree, and a date the server gave counts on the server's.
class SftpServerClock {
 public:
  // Reads the clock by the date the server stamps on an empty file it makes beside `besidePath`
  // ("NAME.clock-" and eight letters), removed at once. None where the server would not make,
  // date or remove it; `left` names the file where its removal went unanswered or was refused.
  static std::optional<SftpServerClock> Read(CURL* curl, const SftpConnection& connection,
                                             const std::string& besidePath, std::string& left);

  // The server's present, in seconds since 1970, as its clock has gone on since it was read.
  long long Now() const;
  // A moment on the server's clock as this computer's steady clock counts it.
  std::chrono::steady_clock::time_point Steady(long long serverSeconds) const;

 private:
  SftpServerClock(long long serverSeconds, std::chrono::steady_clock::time_point readAt)
      : serverSeconds_(serverSeconds), readAt_(readAt) {}
  long long serverSeconds_;
  std::chrono::steady_clock::time_point readAt_;
};
