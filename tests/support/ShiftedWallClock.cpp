/*
 * Defines time() and clock_gettime() over the C library's, adding one process-wide shift to the
 * wall clocks. A ShiftedWallClock sets that shift and clears it at its end, while TrueNow() asks
 * the kernel directly.
 */
#include "ShiftedWallClock.h"

#include <atomic>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<long long> shiftSeconds{0};

// The kernel's own answer, past the C library's (and this file's) clock_gettime.
int TrueClockGettime(clockid_t clock, timespec* time) { return int(::syscall(SYS_clock_gettime, clock, time)); }

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
  const int result = TrueClockGettime(clock, time);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) time->tv_sec += shiftSeconds.load();
  return result;
}

extern "C" time_t time(time_t* into) noexcept {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (into) *into = now.tv_sec;
  return now.tv_sec;
}

// The shift is replaced, not added to: of two objects alive together the later one's counts, and
// the first to go ends it for both.
ShiftedWallClock::ShiftedWallClock(std::chrono::seconds by) { shiftSeconds = by.count(); }

ShiftedWallClock::~ShiftedWallClock() { shiftSeconds = 0; }

std::chrono::system_clock::time_point ShiftedWallClock::TrueNow() {
  timespec now{};
  TrueClockGettime(CLOCK_REALTIME, &now);
  return std::chrono::system_clock::time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}
