#pragma once

#include <cstdint>
#include <vector>

class TParagraph;
class TTextHeader;
struct TParAttr;

// A colour as 0x00RRGGBB.
using TBorderColor = std::uint32_t;

// The colour the preview shades with: the shading colour at an intensity in per cent.
TBorderColor ShadedColor(TBorderColor color, int percent);

// The sides of the border dialog's toggles and preview.
enum TBorderToggle { btTop, btBottom, btLeft, btRight };

// The side a left click at a point of the 125 x 125 preview toggles, -1 for none.
int BorderSideAt(int x, int y);

// Whether a paragraph's border is on.
bool BorderEnabled(const TParAttr& attr);

// What the border dialog shows and writes.
struct TBorderState {
  bool Top = false;
  bool Bottom = false;
  bool Left = false;
  bool Right = false;
  bool Between = false;
  bool Double = false;
  bool Dotted = false;
  bool Thin = false;
  int Width = 1;    // points
  int Spacing = 0;  // points
  TBorderColor LineColor = 0;
  TBorderColor ShadingColor = 0xFFFFFF;
  int Shading = 0;  // per cent
};

// What the user touched: only these reach the paragraphs.
struct TBorderTouched {
  bool ShadingColor = false;
  bool Shading = false;
  bool LineColor = false;
  bool Width = false;
  bool Double = false;
  bool Dotted = false;
  bool Thin = false;
  bool Spacing = false;
  bool Top = false;
  bool Bottom = false;
  bool Left = false;
  bool Right = false;
  bool Between = false;
};

// The state of a range of paragraphs: a side or style counts only when every bordered
// paragraph has it; colours, width and spacing come from the first bordered paragraph, the
// shading from the first paragraph.
TBorderState ReadBorderState(const std::vector<TParagraph*>& range, const TTextHeader& header);
// Writes the touched attributes to every paragraph of the range. The width is kept whole in
// twips, so a thick line keeps its width.
void ApplyBorderState(const std::vector<TParagraph*>& range, TTextHeader& header, const TBorderState& state,
                      const TBorderTouched& touched);
