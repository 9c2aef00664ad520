#pragma once

#include <cstdint>

class QWidget;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;

// Rows of the small detail windows: a caption, a bound edit and its unit, one under another.
namespace detailrows {

inline constexpr int kRowHeight = 28;
inline constexpr int kEditWidth = 110;

struct RowPlace {
  int top;
  int captionWidth;
};

TKXLabel* RowCaption(QWidget* parent, const char* text, int left, int top, int width);
TKXDoubleEdit* DoubleRow(QWidget* parent, RowPlace place, const char* caption, const char* name,
                         const char* reference, const char* unit, int decimals = 2);
TKXIntEdit* IntRow(QWidget* parent, RowPlace place, const char* caption, const char* name, const char* reference,
                   const char* unit);

}  // namespace detailrows
