/*
 * Works out menu sizes in whole numbers, rounding down: a font at 125 percent gets 12 points, not
 * 12.5.
 */
#include "KXMenuMetrics.h"

#include "framework/document/KXConfig.h"

#include <algorithm>

int MenuFontPointSize(int scalePercentage) { return 10 * scalePercentage / 100; }

const char* MenuFontName() { return "Microsoft Sans Serif"; }

QSize ScaledImageSize(int width, int height, int scalePercentage) {
  return QSize(width * scalePercentage / 100, height * scalePercentage / 100);
}

// At 150 percent the margin is 6, so a caption 20 high gives 26. Halving comes last, so a
// separator would get 13.
QSize MeasureMenuItem(const TKXMenuItemMeasure& measure, int scalePercentage) {
  int width = measure.caption.width() + measure.imageWidth + DefaultControlHeight / 2;
  int height = 4 * scalePercentage / 100 + measure.caption.height();
  if (!measure.shortcut.isEmpty()) {
    width += measure.shortcut.width();
    if (height < measure.shortcut.height()) height += measure.shortcut.height();
  }
  width = std::max(width, measure.proposed.width());
  height = std::max(height, measure.proposed.height());
  if (measure.separator) height /= 2;
  return QSize(width, height);
}
