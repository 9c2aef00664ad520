#pragma once

#include "filerelay/SftpHandle.h"

#include <chrono>
#include <optional>
#include <string>

// The server's own clock, read where a date it stamped is to be compared with its present: two
// computers' clocks need not agree, and a date the server gave counts on the server's.
class SftpServerClock {
 public:
  // What reading the clock found.
  struct Reading;

  // Reads the clock by the date the server stamps on an empty folder it makes beside `besidePath`
  // ("NAME.clock-" and eight letters), removed at once. A folder is made only where nothing has
  // its name, and removing it removes no file nor anything put in it, so the probe touches nothing
  // it did not make. Where the server does not let the user make it there, it is made in the
  // user's home folder instead, on the same clock. None where the server would not make, date or
  // remove it anywhere.
  static Reading Read(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                      const std::string& besidePath);

  // The server's present, in seconds since 1970, as its clock has gone on since it was read.
  long long Now() const;
  // A moment on the server's clock as this computer's steady clock counts it.
  std::chrono::steady_clock::time_point Steady(long long serverSeconds) const;

 private:
  SftpServerClock(long long serverSeconds, std::chrono::steady_clock::time_point readAt)
      : serverSeconds_(serverSeconds), readAt_(readAt) {}
  static std::optional<SftpServerClock> ReadBy(CURL* curl, const SftpConnection& connection,
                                               SftpTransferState& state, const std::string& probe, Reading& reading);
  long long serverSeconds_;
  std::chrono::steady_clock::time_point readAt_;
};

struct SftpServerClock::Reading {
  std::optional<SftpServerClock> clock;
  // The empty folder that stays where its removal went unanswered or was refused, and whether it
  // stays beside the path (else in the user's home folder).
  std::string left;
  bool leftBeside = true;
  // The server refused the user a new entry in the path's folder: nothing the user does there
  // changes the folder, a put-back neither.
  bool folderRefused = false;
};
