#pragma once

#include "program/calculator/CalcFormulas.h"

#include <array>

// One row of the calculator's catalogue: a figure, or a heading over the figures below it
// (a heading has no icon, picture, ways or formula). The row's index is the figure's identity
// and the tab order of its button.
struct CalcFigure {
  static constexpr int kMaxWays = 6;

  const char* Name;
  // The icon resource of its button and the picture file in "GRAPHICS\CALCULATOR\".
  const char* Icon;
  const char* Picture;
  // Each way of measurement names its inputs, separated by commas; null past the last way.
  std::array<const char*, kMaxWays> Ways;
  CalcFormula Formula;

  bool IsHeading() const { return Formula == nullptr; }
  int WayCount() const;
};

// The rows of the catalogue, in their order.
inline constexpr int kCalcFigureCount = 33;
// The row at the index; null outside the table.
const CalcFigure* CalcFigureRow(int index);
