/*
 * Answers the current time from one shared, replaceable source, or from the system clock while
 * that source is empty; FixedTime swaps in a constant source for its lifetime.
 */
#include "platform/rtl/system/Clock.h"

#include <utility>

namespace rtl_clock {
namespace {

Source& CurrentSource() {
  static Source source;
  return source;
}

}  // namespace

TimePoint Now() {
  const Source& source = CurrentSource();
  return source ? source() : std::chrono::system_clock::now();
}

Source SetSource(Source source) { return std::exchange(CurrentSource(), std::move(source)); }

FixedTime::FixedTime(TimePoint time) : previous_(SetSource([time] { return time; })) {}

// Nested fixed times must end in reverse order for each to restore the right source.
FixedTime::~FixedTime() { SetSource(std::move(previous_)); }

}  // namespace rtl_clock
