/*
 * Turns the option's code into a JPEG quality; unknown codes keep the current one.
 */
#include "PdfPictureQuality.h"

#include <iterator>

int PdfJpegQuality(int option, int current) {
  static constexpr int kQualities[] = {100, 75, 50, 25, 10};
  return option >= 0 && option < int(std::size(kQualities)) ? kQualities[option] : current;
}
