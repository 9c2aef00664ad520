#pragma once

#include <chrono>
#include <functional>

// "Now" for the whole program. Everything that stamps or dates something asks here, so that
// tests can fix the time and saved files come out the same on every run.
namespace rtl_clock {

using TimePoint = std::chrono::system_clock::time_point;
using Source = std::function<TimePoint()>;

// The current time (UTC), from the system clock unless a test has set a source.
TimePoint Now();

// Replaces the source of the current time; an empty source restores the system clock.
// Returns the source that was in use, so a test can put it back.
Source SetSource(Source source);

// Sets a fixed time for as long as it lives, then restores the previous source.
class FixedTime {
 public:
  explicit FixedTime(TimePoint time);
  ~FixedTime();
  FixedTime(const FixedTime&) = delete;
  FixedTime& operator=(const FixedTime&) = delete;

 private:
  Source previous_;
};

}  // namespace rtl_clock
