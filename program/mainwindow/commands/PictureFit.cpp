/*
 * Scales a picture that is too wide down to the text width.
 */
#include "program/mainwindow/commands/PictureFit.h"

#include "platform/wp/model/WPTextHeader.h"

#include <algorithm>
#include <cmath>

TPictureExtent FitPictureToTextWidth(int width, int height, const TWPPageSetup& page) {
  const int textWidth = std::max(1, page.LaidWidth() - page.LeftMargin - page.RightMargin);
  if (width <= textWidth || width <= 0 || height <= 0) return {width, height};
  const double scale = double(textWidth) / width;
  // With 9000 twips of text width, 12000 by 6000 becomes 9000 by 4500; the height stays at least
  // 1.
  return {textWidth, std::max(1, int(std::lround(height * scale)))};
}
