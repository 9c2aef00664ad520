#pragma once

#include "platform/wp/model/WPParagraph.h"

#include <QMetaType>
#include <QRectF>
#include <QRgb>

#include <vector>

class QPainter;
class QTextDocument;

// Paragraph borders and shading as the view draws them. Qt draws no lines around a block, so
// the editor's view and the paginator draw them over the laid-out view: paragraphs that follow
// each other with the same border and shading make one box, as RTF readers draw them, with
// the shading under the text and the lines over it.
namespace wp {

// The shading's colour: the share of the colour over white, in percent. Nothing at 0 or less
// and for white, the colour itself at 100 or more, else each channel
// 255 - round(percent * (255 - channel) / 100), halves rounded away from zero.
QRgb ShadedColor(QRgb color, int percent);

// What a paragraph shows around its text, colours resolved; a block of the view carries it
// under kFrameProperty when it shows a border or shading.
struct TShownFrame {
  TBorder Border;  // the lines drawn: Sides and the flags; none unless bfEnabled
  QRgb LineColor = 0;
  bool Shaded = false;
  QRgb Shade = 0;

  bool HasLines() const { return (Border.Flags & bfEnabled) && (Border.Sides || (Border.Flags & bfBetween)); }
  bool operator==(const TShownFrame&) const = default;
};

inline constexpr int kFrameProperty = 0x100114;
// The space a block of the view keeps above and below its text for the box's lines, in
// pixels, added to its top and bottom margins (the model's spacing does not hold it).
inline constexpr int kFrameTopSpaceProperty = 0x100115;
inline constexpr int kFrameBottomSpaceProperty = 0x100116;

// Makes room for the lines of the view's boxes, as RTF readers do: above the first paragraph
// of a box with a top line, below the last with a bottom line and below each paragraph with a
// line under it to the next.
void KeepFrameSpace(QTextDocument& view);

// One box on one page (or in the whole view): the inner edge of its lines, which lines it
// draws and where the lines between its paragraphs run.
struct TFrameBox {
  TShownFrame Frame;
  QRectF Inner;
  bool Top = false;
  bool Bottom = false;
  std::vector<double> Between;
};

// The boxes of the view's paragraphs outside tables, in the view's coordinates. With a page
// height, a box that runs over a page's end is cut there (left open, without a line) and each
// part is listed under its page; without one, every box is on page 0.
class TParagraphFrames {
 public:
  TParagraphFrames(const QTextDocument& view, double pageHeight);

  const std::vector<TFrameBox>& OnPage(int page) const;
  // The shading under the text, and the lines over it.
  void PaintShading(QPainter& painter, int page) const;
  void PaintLines(QPainter& painter, int page) const;

 private:
  std::vector<std::vector<TFrameBox>> pages_;
};

}  // namespace wp

Q_DECLARE_METATYPE(wp::TShownFrame)
