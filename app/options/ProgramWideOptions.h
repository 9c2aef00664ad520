#pragma once

#include <cstdint>
#include <functional>

class TKXDataObject;

// What the program takes from the options at once when the options dialog applies them: the
// auto-save interval of the main window, the number of recently used files and the zoom of the
// forms made from then on.

// The main window installs the setter of its auto-save timer (milliseconds); it returns the
// setter it replaces.
using AutoSaveIntervalSetter = std::function<void(std::int64_t milliseconds)>;
AutoSaveIntervalSetter SetAutoSaveIntervalSetter(AutoSaveIntervalSetter setter);

// Minutes as whole milliseconds, the fraction of a millisecond dropped.
std::int64_t AutoSaveIntervalMs(double minutes);

// The zoom in per cent that a zoom choice stands for; 0 for "jiné" and unknown choices.
std::uint16_t ZoomOfChoice(std::uint32_t zoomCode);
// A zoom typed by the user, brought into 100 to 500 per cent.
std::uint16_t ClampTypedZoom(std::int64_t percent);
inline constexpr std::uint32_t kOtherZoomChoice = 1000;

// Makes the program follow the options record (a whole DC_OPTIONS record).
void ApplyProgramWideOptions(TKXDataObject& options);
