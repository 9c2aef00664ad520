#pragma once

struct TWPPageSetup;

// The size in twips of a picture inserted into a text.
struct TPictureExtent {
  int Width = 0;
  int Height = 0;
  bool operator==(const TPictureExtent&) const = default;
};

// The picture's own size, shrunk with its ratio kept to the width between the page's margins
// (of the page as it lies); a picture that fits, or one without a size, keeps its own.
TPictureExtent FitPictureToTextWidth(int width, int height, const TWPPageSetup& page);
