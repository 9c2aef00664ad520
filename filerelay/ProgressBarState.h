#pragma once

#include "filerelay/FileRelay.h"

#include <cstdint>

// The colour value that leaves a colour to the desktop's theme.
inline constexpr OLE_COLOR kFileRelayDefaultColor = 0x20000000u;

// Everything the control's progress bar holds. A window that shows the bar reads it; the
// members without a meaning on this desktop (docking, bidirectional text, the explicit bounds)
// keep and return their values.
struct ProgressBarState {
  int32_t borderWidth = 0;
  bool enabled = true;
  int32_t min = 0;
  int32_t max = 100;
  int32_t orientation = pbHorizontal;
  int32_t position = 0;
  bool smooth = false;
  int32_t style = pbstNormal;
  int32_t marqueeInterval = 10;
  OLE_COLOR barColor = kFileRelayDefaultColor;
  OLE_COLOR backgroundColor = kFileRelayDefaultColor;
  bool smoothReverse = false;
  int32_t step = 10;
  int32_t state = pbsNormal;
  bool visible = true;
  bool dockSite = false;
  bool designVisible = true;
  bool alignDisabled = false;
  bool mouseInClient = false;
  int32_t visibleDockClientCount = 0;
  bool useDockManager = false;
  int32_t explicitLeft = 0;
  int32_t explicitTop = 0;
  int32_t explicitWidth = 150;
  int32_t explicitHeight = 17;
  bool alignWithMargins = false;
  bool subComponent = false;

  // A range whose maximum lies below its minimum is refused; the position is kept inside.
  void SetMin(int32_t value);
  void SetMax(int32_t value);
  void SetRange(int32_t newMin, int32_t newMax);
  // Kept inside the range.
  void SetPosition(int32_t value);
  // One step on; past the maximum the bar starts over from the minimum.
  void StepIt();
  // Moves by delta, kept inside the range.
  void StepBy(int32_t delta);
};
