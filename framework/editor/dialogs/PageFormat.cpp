/*
 * Does the page dialog's arithmetic on a page setup held in twips: recognising a paper by its
 * size, keeping room for text between opposite margins, and placing a scaled page in a preview.
 * CheckMargins repairs both pairs of margins at once, while ChangeMargin sets one side and lets
 * only the opposite one give way.
 */
#include "framework/editor/dialogs/PageFormat.h"

#include "framework/editor/dialogs/WPUnits.h"
#include "platform/wp/model/WPTextHeader.h"

#include <algorithm>
#include <cmath>

const std::vector<TPaperDefinition>& PaperDefs() {
  static const std::vector<TPaperDefinition> papers = {
      {"A4", 11906, 16838},     {"A3", 16838, 23811},     {"A5", 8391, 11906},
      {"B5", 9978, 14173},      {"Letter", 12240, 15840}, {"Legal", 12240, 20160},
      {"Executive", 10440, 15120},
  };
  return papers;
}

int FindWH(int width, int height) {
  const auto& papers = PaperDefs();
  // Both sides must match exactly and in this order: 11906 x 16838 is A4, but 16838 x 11906 gives
  // -1.
  for (int i = int(papers.size()) - 1; i >= 0; --i)
    if (papers[std::size_t(i)].Width == width && papers[std::size_t(i)].Height == height) return i;
  return -1;
}

namespace {

// Scales two margins into the space the page leaves beside the smallest text area: the
// scaled one keeps its share and the other takes the rest.
void ShrinkPair(int extent, int& scaled, int& rest) {
  if (extent >= kMinTextArea + scaled + rest) return;
  const double available = extent - kMinTextArea;
  // With an extent of 11906 and two margins of 8000, 11623 are available: the first becomes 5811
  // and the second 5812, so truncation loses nothing of the sum.
  scaled = int(std::trunc(double(scaled) / double(scaled + rest) * available));
  rest = int(std::trunc(available - scaled));
}

TMarginSide Opposite(TMarginSide side) {
  switch (side) {
    case msLeft: return msRight;
    case msRight: return msLeft;
    case msTop: return msBottom;
    case msBottom: return msTop;
  }
  return msLeft;
}

}  // namespace

int& Margin(TWPPageSetup& page, TMarginSide side) {
  switch (side) {
    case msLeft: return page.LeftMargin;
    case msRight: return page.RightMargin;
    case msTop: return page.TopMargin;
    case msBottom: return page.BottomMargin;
  }
  return page.LeftMargin;
}

TMarginLimits CheckMargins(TWPPageSetup& page) {
  ShrinkPair(page.PageWidth, page.RightMargin, page.LeftMargin);
  ShrinkPair(page.PageHeight, page.TopMargin, page.BottomMargin);
  return {WPTwipsToCentimeter(std::trunc(double(page.PageWidth - kMinTextArea))),
          WPTwipsToCentimeter(std::trunc(double(page.PageHeight - kMinTextArea)))};
}

bool ChangeMargin(TWPPageSetup& page, TMarginSide side, int twips) {
  Margin(page, side) = twips;
  const bool horizontal = side == msLeft || side == msRight;
  const int usable = (horizontal ? page.PageWidth : page.PageHeight) - WPCentimeterToTwips(0.5);
  int& opposite = Margin(page, Opposite(side));
  if (twips + opposite <= usable) return false;
  // The side just set keeps its value. With 11600 usable, a margin of 10000 cuts an opposite 2000
  // to 1600.
  opposite = int(std::trunc(double(usable - twips)));
  return true;
}

TPreviewFit FitPreviewToPage(const TWPPageSetup& page, int previewWidth, int previewHeight) {
  // The width is in centimetres but the height stays in twips, which is why the two formulas below
  // differ. Letter upright in 220 x 300 pixels gives 24 across and 25 down; the smaller is used,
  // with offsets of 8 pixels and 1080 twips.
  const double pw = WPTwipsToCentimeter(page.Landscape ? page.PageHeight : page.PageWidth);
  const double ph = page.Landscape ? page.PageWidth : page.PageHeight;
  const double zx = std::trunc((previewWidth - 20) * 1440.0 / pw / kTwipsPerCentimeter + 0.5);
  const double zy = std::trunc((previewHeight - 20) * 1440.0 / ph + 0.5);
  TPreviewFit fit;
  // The floor of 10 also keeps the division for YOffset away from zero.
  fit.Zoom = std::max(10, int(std::min(zx, zy)));
  fit.XOffset = int(std::trunc((previewWidth - kTwipsPerCentimeter * pw / 1440.0 * fit.Zoom) * 0.5 + 0.5));
  fit.YOffset = int(std::trunc((previewHeight * 1440.0 / fit.Zoom - ph) * 0.5 + 0.5));
  return fit;
}
