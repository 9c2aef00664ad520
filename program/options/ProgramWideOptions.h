#pragma once

#include <cstdint>
#include <functional>

// What the program takes from the options page at once, as the user changes it and before the
// dialog is applied or cancelled: the auto-save interval of the main window, the number of
// recently used files and the zoom of the forms made from then on.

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

// The main window's auto-save timer runs at the interval (minutes); nothing without a main window.
void ApplyAutoSaveInterval(double minutes);
// The number of recently used files that the application keeps.
void ApplyMaxRecentFiles(std::uint16_t count);
// The zoom of the forms and of the rich texts made from now on; 0 changes nothing.
void ApplyFormZoom(std::uint16_t percent);
