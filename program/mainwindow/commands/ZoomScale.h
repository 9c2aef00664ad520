#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <iterator>
#include <optional>

// The zoom box of the editor tool bar: its list, in percent from the largest, and the values
// the user may type.
inline constexpr int kZoomTable[] = {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50};
inline constexpr int kZoomTableSize = int(std::size(kZoomTable));

// The zoom of the list position; none outside the list (-1 when nothing is chosen).
std::optional<int> ZoomOfPosition(int position);
// The typed text read as a whole number (a text that is not one counts as 0): a value from 20
// to 500 is the zoom, anything else none. "100 %" with its sign is therefore none.
std::optional<int> TypedZoom(const AnsiString& text);
// The list's entry at the position, "150 %" for 0.
AnsiString ZoomEntryText(int position);
