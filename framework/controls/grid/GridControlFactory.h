#pragma once

#include "GridTypes.h"

class QWidget;
class TKXWinControl;

// A new library control of the kind a pattern has, copied from the pattern (its caption
// included); null for a kind that gets no control.
TKXWinControl* CreateControlFromPattern(eGridPatternKind kind, TKXWinControl* pattern, QWidget* parent);
