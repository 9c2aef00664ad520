#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

struct TWPPageSetup;

// The smallest text width and height the margins leave: 0.5 cm.
inline constexpr int kMinTextArea = 283;

// A paper the page dialog offers.
struct TPaperDefinition {
  AnsiString Name;
  int Width = 0;  // twips
  int Height = 0;
};

// The papers the editor knows, in their fixed order.
const std::vector<TPaperDefinition>& PaperDefs();
// The index of the last paper with exactly these dimensions, -1 when none.
int FindWH(int width, int height);

// The upper limits of the margin boxes, centimetres.
struct TMarginLimits {
  double Horizontal = 0;  // left and right
  double Vertical = 0;    // top and bottom
};

// Shrinks margins that leave less than the smallest text area, keeping their proportion, and
// answers the limits the margin boxes get.
TMarginLimits CheckMargins(TWPPageSetup& page);

enum TMarginSide { msLeft, msRight, msTop, msBottom };

// Sets one margin; when it and its opposite leave less than the smallest text area, the
// opposite one takes what remains. Answers whether the opposite margin changed.
bool ChangeMargin(TWPPageSetup& page, TMarginSide side, int twips);
int& Margin(TWPPageSetup& page, TMarginSide side);

// Where the scaled page stands in a preview of Wc x Hc pixels: the zoom (pixels per 100
// inches of paper, never below 10), the horizontal offset in pixels and the vertical one in
// twips.
struct TPreviewFit {
  int Zoom = 10;
  int XOffset = 0;
  int YOffset = 0;
};
TPreviewFit FitPreviewToPage(const TWPPageSetup& page, int previewWidth, int previewHeight);

// What a page box falls back to when its text is no number, centimetres.
inline constexpr double kFallbackPageWidth = 21;
inline constexpr double kFallbackPageHeight = 29.7;
inline constexpr double kFallbackHeaderFooter = 1.5;
inline constexpr double kFallbackMargin = 2;
