/*
 * Converts option values into the units the program works with and hands them over at once. The
 * interval travels through a setter that has to be installed beforehand; each Apply function does
 * nothing while its receiver is absent.
 */
#include "program/options/ProgramWideOptions.h"

#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

AutoSaveIntervalSetter& IntervalSetter() {
  static AutoSaveIntervalSetter setter;
  return setter;
}

// The index is the zoom code, so the order has to match the list on the options page.
constexpr std::uint16_t kZoomChoices[] = {100, 125, 150, 175, 200, 250, 300};

}  // namespace

AutoSaveIntervalSetter SetAutoSaveIntervalSetter(AutoSaveIntervalSetter setter) {
  return std::exchange(IntervalSetter(), std::move(setter));
}

std::int64_t AutoSaveIntervalMs(double minutes) {
  // Keeps NaN and infinity away from the integer cast, which is undefined for them. 1.5 minutes
  // give 90000, and zero or less gives 0.
  if (!std::isfinite(minutes) || minutes <= 0) return 0;
  return std::int64_t(std::trunc(minutes * 60.0 * 1000.0));
}

std::uint16_t ZoomOfChoice(std::uint32_t zoomCode) {
  return zoomCode < std::size(kZoomChoices) ? kZoomChoices[zoomCode] : 0;
}

std::uint16_t ClampTypedZoom(std::int64_t percent) { return std::uint16_t(std::clamp<std::int64_t>(percent, 100, 500)); }

void ApplyAutoSaveInterval(double minutes) {
  // Calling an empty std::function would throw.
  if (IntervalSetter()) IntervalSetter()(AutoSaveIntervalMs(minutes));
}

void ApplyMaxRecentFiles(std::uint16_t count) {
  if (KXLBasedApplication) KXLBasedApplication->SetMaxMRUItems(count);
}

void ApplyFormZoom(std::uint16_t percent) {
  if (!Globals || !percent) return;
  Globals->ScalePercentage = percent;
  Globals->ZoomPercentage = percent;
}
