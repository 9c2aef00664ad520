#pragma once

#include <chrono>

// This computer's wall clock as the code under test reads it (time(), clock_gettime() for
// CLOCK_REALTIME, and so std::chrono::system_clock), shifted by a span while a ShiftedWallClock
// lives: a client whose clock is off the server's, without changing the machine's clock. The
// steady clock, and every other process (the test servers), keep the true time. The test
// executable that links this defines those two functions itself, which every library it loads
// then calls in place of the C library's.
class ShiftedWallClock {
 public:
  explicit ShiftedWallClock(std::chrono::seconds by);
  ~ShiftedWallClock();
  ShiftedWallClock(const ShiftedWallClock&) = delete;
  ShiftedWallClock& operator=(const ShiftedWallClock&) = delete;

  // The true time, whatever the shift.
  static std::chrono::system_clock::time_point TrueNow();
};
