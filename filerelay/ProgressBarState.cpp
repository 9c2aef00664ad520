/*
 * Each change made here ends by clamping the position between min and max; a refused range throws
 * before anything is stored.
 */
#include "filerelay/ProgressBarState.h"

#include <algorithm>
#include <stdexcept>

void ProgressBarState::SetMin(int32_t value) { SetRange(value, max); }

void ProgressBarState::SetMax(int32_t value) { SetRange(min, value); }

void ProgressBarState::SetRange(int32_t newMin, int32_t newMax) {
  if (newMax < newMin) throw std::invalid_argument("Progress bar property out of range");
  min = newMin;
  max = newMax;
  position = std::clamp(position, min, max);
}

void ProgressBarState::SetPosition(int32_t value) { position = std::clamp(value, min, max); }

void ProgressBarState::StepIt() {
  int64_t next = int64_t(position) + step;
  const int64_t span = int64_t(max) - min;
  // With range 0 to 100 and step 10, position 95 gives 105 and wraps to 5; with step -10, position
  // 5 gives -5 and wraps to 95.
  if (span > 0 && next > max) next = (next - min) % span + min;
  if (span > 0 && next < min) next = max - (min - next) % span;
  position = int32_t(std::clamp<int64_t>(next, min, max));
}

void ProgressBarState::StepBy(int32_t delta) {
  position = int32_t(std::clamp<int64_t>(int64_t(position) + delta, min, max));
}
