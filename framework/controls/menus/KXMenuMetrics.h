#pragma once

#include <QSize>

// The sizes of the library's owner-drawn menu items, all scaled by the configured scale
// percentage.

// The menu font's point size.
int MenuFontPointSize(int scalePercentage);
const char* MenuFontName();
// The cell in which an item's image is drawn.
QSize ScaledImageSize(int width, int height, int scalePercentage);

struct TKXMenuItemMeasure {
  QSize caption;
  // Empty when the item has no shortcut.
  QSize shortcut;
  // Zero when the menu has no images.
  int imageWidth = 0;
  // What the menu would give the item by itself.
  QSize proposed;
  bool separator = false;
};

// The item's size: caption, image cell and half a control height wide, the caption and a
// scaled margin high, with room for the shortcut; never smaller than proposed. A separator
// is half as high.
QSize MeasureMenuItem(const TKXMenuItemMeasure& measure, int scalePercentage);
