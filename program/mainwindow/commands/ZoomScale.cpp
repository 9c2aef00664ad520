/*
 * Converts list positions and typed text of the zoom box to percentages.
 */
#include "ZoomScale.h"

#include "platform/rtl/text/NumberFormat.h"

#include <string>

std::optional<int> ZoomOfPosition(int position) {
  if (position < 0 || position >= kZoomTableSize) return std::nullopt;
  return kZoomTable[position];
}

std::optional<int> TypedZoom(const AnsiString& text) {
  const int value = StrToIntDef(text, 0);
  if (value < 20 || value > 500) return std::nullopt;
  return value;
}

// The position is not checked here and must lie from 0 to 10, unlike in ZoomOfPosition.
AnsiString ZoomEntryText(int position) { return std::to_string(kZoomTable[position]) + " %"; }
