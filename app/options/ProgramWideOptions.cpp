/*
 * Turns stored options into live settings: the autosave interval through an installed setter, the
 * length of the recently used list, and the zoom. A target that is not there is skipped, so the
 * rest still apply.
 */
#include "app/options/ProgramWideOptions.h"

#include "core/data/KXDataObject.h"
#include "framework/KXAppStatus.h"
#include "framework/KXConfig.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

AutoSaveIntervalSetter& IntervalSetter() {
  static AutoSaveIntervalSetter setter;
  return setter;
}

constexpr std::uint16_t kZoomChoices[] = {100, 125, 150, 175, 200, 250, 300};

}  // namespace

AutoSaveIntervalSetter SetAutoSaveIntervalSetter(AutoSaveIntervalSetter setter) {
  return std::exchange(IntervalSetter(), std::move(setter));
}

std::int64_t AutoSaveIntervalMs(double minutes) {
  // Zero, negative, infinite and NaN minutes give 0. Otherwise the fraction of a millisecond is
  // cut: 1.5 minutes gives 90000.
  if (!std::isfinite(minutes) || minutes <= 0) return 0;
  return std::int64_t(std::trunc(minutes * 60.0 * 1000.0));
}

std::uint16_t ZoomOfChoice(std::uint32_t zoomCode) {
  // Code 3 gives 175; a code of 7 or more gives 0 instead of reading past the table.
  return zoomCode < std::size(kZoomChoices) ? kZoomChoices[zoomCode] : 0;
}

// Clamping comes before the narrowing cast, so 70000 becomes 500 rather than wrapping round; 80
// becomes 100.
std::uint16_t ClampTypedZoom(std::int64_t percent) { return std::uint16_t(std::clamp<std::int64_t>(percent, 100, 500)); }

void ApplyProgramWideOptions(TKXDataObject& options) {
  if (IntervalSetter()) IntervalSetter()(AutoSaveIntervalMs(options.GetDouble("Program.Interval AS")));
  if (KXLBasedApplication) KXLBasedApplication->SetMaxMRUItems(options.GetWord("Program.Max RI"));
  if (Globals) {
    const std::uint16_t zoom = options.GetWord("Program.Zoom");
    // A stored zoom of 0 leaves both percentages as they are.
    if (zoom) {
      Globals->ScalePercentage = zoom;
      Globals->ZoomPercentage = zoom;
    }
  }
}
