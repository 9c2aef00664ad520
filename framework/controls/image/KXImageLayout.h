#pragma once

#include <QRect>
#include <QSize>

// Where the picture panel puts its parts, in pixels, computed without a window. The margin m
// is 3 pixels at the configured scale; the origin lies inside the margin, bevel and border.
struct TImageLayout {
  static constexpr int kButtonSize = 20;
  static constexpr int kButtonStep = 23;

  int Margin = 3;
  int Origin = 5;

  static TImageLayout For(int scalePercentage, int bevelWidth, int borderWidth);

  // The button at index i of the column.
  QRect Button(int index) const;
  // Whether the button fits in a control of that height: as the control is made or its
  // buttons are switched on, and once it is loaded (the latter lets the bottom edge touch).
  bool FitsWhenMade(int index, int controlHeight) const;
  bool FitsWhenLoaded(int index, int controlHeight) const;
  // The least height of a control that shows the first count buttons, with the margin below the
  // last one that the first has above it.
  int ColumnHeight(int count) const;
  // The picture area of a control of that size, with or without the button column.
  QRect PictureArea(const QSize& control, bool withButtons) const;
  // The picture child's place for a picture of that size in the area: as wide as the area
  // and centred vertically when it is relatively wider, else as high and centred across.
  QRect PlacePicture(const QSize& picture, const QRect& area) const;
};
