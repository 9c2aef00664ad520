/*
 * Computes the places of the buttons and the picture from the margin and origin, in whole pixels,
 * so the results can be checked without a window.
 */
#include "KXImageLayout.h"

#include <cmath>

TImageLayout TImageLayout::For(int scalePercentage, int bevelWidth, int borderWidth) {
  TImageLayout layout;
  // Integer division drops the fraction: at 150 percent the margin is 450 / 100 = 4.
  layout.Margin = 3 * scalePercentage / 100;
  layout.Origin = layout.Margin + bevelWidth + borderWidth;
  return layout;
}

QRect TImageLayout::Button(int index) const {
  return QRect(Origin, Origin + kButtonStep * index, kButtonSize, kButtonSize);
}

bool TImageLayout::FitsWhenMade(int index, int controlHeight) const {
  // With an origin of 5 the first button ends at 25, so it needs a height of 27 here but only 25
  // in FitsWhenLoaded.
  return Button(index).top() + kButtonSize < controlHeight - 1;
}

bool TImageLayout::FitsWhenLoaded(int index, int controlHeight) const {
  return Button(index).top() + kButtonSize <= controlHeight;
}

// For 8 buttons and an origin of 5 this is 166 + 20 + 5 = 191.
int TImageLayout::ColumnHeight(int count) const { return Button(count - 1).top() + kButtonSize + Origin; }

QRect TImageLayout::PictureArea(const QSize& control, bool withButtons) const {
  const int column = withButtons ? Margin + kButtonSize : 0;
  return QRect(Origin + column, Origin, control.width() - 2 * Origin - column, control.height() - 2 * Origin);
}

QRect TImageLayout::PlacePicture(const QSize& picture, const QRect& area) const {
  const int w = area.width();
  const int h = area.height();
  const double a = double(picture.width()) / w;
  const double b = double(picture.height()) / h;
  // The larger ratio limits the scale: 400 x 200 in an area of 100 x 100 gives 4 and 2, so the
  // picture becomes 100 x 50, placed 25 below the origin.
  if (a > b) {
    const int height = int(std::trunc(picture.height() / a));
    return QRect(area.left(), Origin + (h - height) / 2, w, height);
  }
  const int width = int(std::trunc(picture.width() / b));
  return QRect(area.left() + (w - width) / 2, Origin, width, h);
}
