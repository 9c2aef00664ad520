/*
 * Translates between the border attributes of a range of paragraphs and the single state a border
 * dialog shows. ReadBorderState condenses the range into one state, and ApplyBorderState writes
 * back just the values marked as touched, so paragraphs that differ keep their differences
 * elsewhere. Two helpers serve the dialog's picture: one mixes a shading colour with white, the
 * other finds the border side under a point.
 */
#include "framework/editor/dialogs/BorderFormat.h"

#include "platform/wp/model/WPTextHeader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Windows' MulDiv: a × b ÷ c rounded half away from zero.
int MulDiv(int a, int b, int c) { return int(std::llround(double(a) * b / c)); }

// Both ends belong to the rectangle, so neighbouring areas start one past each other's end.
struct TRect {
  int x1, x2, y1, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

bool HasSide(const TParAttr& attr, TBorderSide side) { return (attr.Border.Sides & side) != 0; }

void SetSide(TParAttr& attr, TBorderSide side, bool on) {
  if (on)
    attr.Border.Sides |= side;
  else
    attr.Border.Sides &= std::uint8_t(~side);
}

void SetBorderFlag(TParAttr& attr, TBorderFlag flag, bool on) {
  if (on)
    attr.Border.Flags |= flag;
  else
    attr.Border.Flags &= std::uint8_t(~flag);
}

}  // namespace

// Each channel moves from white towards the colour by the percentage: at 50 percent a channel of 0
// becomes 255 - 128 = 127. White stays white at any percentage.
TBorderColor ShadedColor(TBorderColor color, int percent) {
  if (percent <= 0 || color == 0xFFFFFF) return 0xFFFFFF;
  if (percent >= 100) return color;
  TBorderColor shaded = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = int((color >> shift) & 0xFF);
    shaded |= TBorderColor(255 - MulDiv(percent, 255 - channel, 100)) << shift;
  }
  return shaded;
}

// Each side has an outer strip and a narrower, shorter one inside it. The strips do not overlap,
// so their order does not matter, and the corners and the middle belong to no side: (20, 10) is
// the top, (20, 50) the left, (20, 20) gives -1.
int BorderSideAt(int x, int y) {
  static constexpr struct {
    TBorderToggle side;
    TRect areas[2];
  } kAreas[] = {
      {btTop, {{17, 108, 0, 16}, {25, 100, 17, 24}}},
      {btBottom, {{25, 100, 101, 108}, {17, 108, 109, 124}}},
      {btLeft, {{0, 16, 17, 108}, {17, 24, 25, 100}}},
      {btRight, {{101, 108, 25, 100}, {109, 124, 17, 108}}},
  };
  for (const auto& side : kAreas)
    for (const TRect& area : side.areas)
      if (area.Contains(x, y)) return side.side;
  return -1;
}

bool BorderEnabled(const TParAttr& attr) { return (attr.Border.Flags & bfEnabled) != 0; }

// Shading comes from the first paragraph, bordered or not. A line or style counts as set when
// every bordered paragraph has it; those without a border are passed over, so one plain paragraph
// among two with a top line still gives Top. Colour number 0 means no colour: white for shading, 0
// for lines.
TBorderState ReadBorderState(const std::vector<TParagraph*>& range, const TTextHeader& header) {
  TBorderState state;
  if (range.empty()) return state;
  const TParAttr& first = range.front()->Attr;
  state.ShadingColor = first.Color ? header.NrToColor(first.Color) : 0xFFFFFF;
  state.Shading = first.Shading;
  std::vector<const TParAttr*> bordered;
  for (const TParagraph* paragraph : range)
    if (BorderEnabled(paragraph->Attr)) bordered.push_back(&paragraph->Attr);
  if (bordered.empty()) return state;
  const auto all = [&](auto test) { return std::all_of(bordered.begin(), bordered.end(), test); };
  state.Top = all([](const TParAttr* a) { return HasSide(*a, bsTop); });
  state.Bottom = all([](const TParAttr* a) { return HasSide(*a, bsBottom); });
  state.Left = all([](const TParAttr* a) { return HasSide(*a, bsLeft); });
  state.Right = all([](const TParAttr* a) { return HasSide(*a, bsRight); });
  // A line between paragraphs needs at least two of them.
  state.Between = range.size() > 1 && all([](const TParAttr* a) { return (a->Border.Flags & bfBetween) != 0; });
  state.Double = all([](const TParAttr* a) { return (a->Border.Flags & bfDouble) != 0; });
  state.Dotted = all([](const TParAttr* a) { return (a->Border.Flags & bfDotted) != 0; });
  state.Thin = all([](const TParAttr* a) { return (a->Border.Flags & bfThin) != 0; });
  const TBorder& border = bordered.front()->Border;
  state.LineColor = border.Color ? header.NrToColor(border.Color) : 0;
  // Stored widths are twentieths of the state's unit. The division drops the rest and shows at
  // least 1, so 30 reads as 1 and would be written back as 20; an untouched width keeps its 30.
  state.Width = std::max(1, border.Width / 20);
  state.Spacing = border.Spacing;
  return state;
}

void ApplyBorderState(const std::vector<TParagraph*>& range, TTextHeader& header, const TBorderState& state,
                      const TBorderTouched& touched) {
  for (TParagraph* paragraph : range) {
    TParAttr& attr = paragraph->Attr;
    if (touched.ShadingColor) attr.Color = std::uint8_t(header.ColorToNr(state.ShadingColor));
    if (touched.Shading) attr.Shading = std::uint8_t(std::clamp(state.Shading, 0, 100));
    // Sides and the line between come first, because whether the border is enabled is worked out
    // from them below.
    if (touched.Top) SetSide(attr, bsTop, state.Top);
    if (touched.Bottom) SetSide(attr, bsBottom, state.Bottom);
    if (touched.Left) SetSide(attr, bsLeft, state.Left);
    if (touched.Right) SetSide(attr, bsRight, state.Right);
    if (touched.Between) SetBorderFlag(attr, bfBetween, state.Between);
    // A paragraph left without any line has no border, but keeps its other border values.
    if (attr.Border.Sides == 0 && (attr.Border.Flags & bfBetween) == 0) {
      attr.Border.Flags &= std::uint8_t(~bfEnabled);
      continue;
    }
    attr.Border.Flags |= bfEnabled;
    if (touched.Double) SetBorderFlag(attr, bfDouble, state.Double);
    if (touched.Dotted) SetBorderFlag(attr, bfDotted, state.Dotted);
    if (touched.Thin) SetBorderFlag(attr, bfThin, state.Thin);
    // Capped to fit 16 bits: 1638 gives 32760, while 1639 would give 32780 and is stored as 32767.
    if (touched.Width)
      attr.Border.Width = std::int16_t(std::clamp(state.Width * 20, 0, int(std::numeric_limits<std::int16_t>::max())));
    if (touched.Spacing) attr.Border.Spacing = std::uint8_t(std::clamp(state.Spacing, 0, 255));
    if (touched.LineColor) attr.Border.Color = std::uint8_t(header.ColorToNr(state.LineColor));
  }
}
