#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <vector>

// How the six way buttons and the ten input boxes serve a figure's ways of measurement.

inline constexpr int kCalcInputCount = 10;
inline constexpr int kCalcWayButtonCount = 6;

// The input labels of a way: its list split at commas, blanks at the start of each name
// skipped, at most ten names.
std::vector<AnsiString> CalcInputNames(const char* inputList);

// The way each button shows for a figure with this many ways, buttons in order (0 for a
// hidden button): two ways take the first and third button, four the first, third, fourth
// and sixth, five all but the fifth. A single way needs no button.
std::array<int, kCalcWayButtonCount> CalcWayButtons(int wayCount);

// The way that the button (1 to 6) chooses for a figure with this many ways.
int CalcWayOfButton(int button, int wayCount);
