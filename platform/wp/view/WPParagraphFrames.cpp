/*
 * Works out the boxes that framed paragraphs share and paints their shading and lines.
 * KeepFrameSpace widens block margins so that the lines have room, and has to run before the
 * layout is measured. TParagraphFrames then walks the laid-out root frame, gathers neighbouring
 * paragraphs with equal frames and edges into runs, and lets BoxBuilder cut a run into one box per
 * page. Painting just reads the stored boxes. Space and boxes agree because both steps ask
 * JoinsBox which paragraphs belong together.
 */
#include "WPParagraphFrames.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace wp {

QRgb ShadedColor(QRgb color, int percent) {
  const QRgb white = qRgb(255, 255, 255);
  // Alpha is masked out of the comparison, so a transparent white counts as white too.
  if (percent <= 0 || (color & 0xFFFFFF) == (white & 0xFFFFFF)) return white;
  if (percent >= 100) return color | 0xFF000000u;
  // The channel's distance from white, scaled and rounded half away from zero (all positive).
  const auto channel = [percent](int value) { return 255 - (percent * (255 - value) + 50) / 100; };
  // Black at 25 percent gives (25 * 255 + 50) / 100 = 64, so each channel becomes 191; at 50
  // percent the half in 127.5 goes up to 128, which leaves 127.
  return qRgb(channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)));
}

namespace {

constexpr double kFrameTwipsPerPixel = 15.0;
// A point is 20 twips, so a spacing of 3 points becomes 4 pixels.
constexpr double kFramePixelsPerPoint = 20 / kFrameTwipsPerPixel;
// A border without a width of its own is this wide, in twips.
constexpr int kDefaultBorderTwips = 20;

// The laid-out lines of one paragraph: their page, top and bottom.
struct ParagraphLine {
  int page;
  double top;
  double bottom;
};

// Paragraphs that follow each other with the same frame between the same edges.
struct Run {
  TShownFrame frame;
  double left = 0;
  double right = 0;
  // The lines of one paragraph per entry, from top to bottom. RunsOf leaves out paragraphs without
  // lines, and BoxBuilder::Add relies on that when it takes front() and back().
  std::vector<std::vector<ParagraphLine>> paragraphs;
};

// The frame a block of the view shows, if any.
std::optional<TShownFrame> FrameOf(const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  if (!block.isValid() || !format.hasProperty(kFrameProperty)) return std::nullopt;
  return format.property(kFrameProperty).value<TShownFrame>();
}

// Where a paragraph's box begins and ends across the view, from its margins.
std::pair<double, double> BoxEdges(const QTextBlockFormat& format) {
  // A negative first-line indent pulls the left edge out to where the first line starts: margin 40
  // with indent -15 gives 25. A positive indent does not move the edge.
  return {format.leftMargin() + std::min(0.0, format.textIndent()), format.rightMargin()};
}

// Whether the next block of the view joins the box of this one.
bool JoinsBox(const QTextBlock& block, const QTextBlock& next) {
  // The blocks must be direct neighbours, so a table or an unframed paragraph between them ends
  // the box. An invalid first block, as at the start of a walk, has no frame and answers false.
  if (!next.isValid() || next.previous() != block) return false;
  const std::optional<TShownFrame> frame = FrameOf(block);
  return frame && FrameOf(next) == frame && BoxEdges(block.blockFormat()) == BoxEdges(next.blockFormat());
}

std::vector<ParagraphLine> LinesOf(const QTextDocument& view, const QTextBlock& block, double pageHeight) {
  std::vector<ParagraphLine> lines;
  // Asking for the bounding rectangle makes the layout reach this block, so it comes before the
  // lines are counted.
  const QRectF bounds = view.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    const double top = bounds.top() + line.y();
    // A line belongs to the page its top lies on, even if it reaches over the end: with a page
    // height of 1000, a top of 1050 gives page 1.
    lines.push_back({pageHeight > 0 ? int(std::floor(top / pageHeight)) : 0, top, top + line.height()});
  }
  return lines;
}

std::vector<Run> RunsOf(const QTextDocument& view, double pageHeight) {
  std::vector<Run> runs;
  const QRectF root = view.documentLayout()->frameBoundingRect(view.rootFrame());
  const double margin = view.documentMargin();
  QTextBlock previous;
  for (auto it = view.rootFrame()->begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    const std::optional<TShownFrame> frame = FrameOf(block);
    // The iterator gives an invalid block for a child frame such as a table, and FrameOf answers
    // nothing for it.
    if (!frame) continue;
    std::vector<ParagraphLine> lines = LinesOf(view, block, pageHeight);
    if (lines.empty()) continue;
    if (runs.empty() || !JoinsBox(previous, block)) {
      const auto [left, right] = BoxEdges(block.blockFormat());
      // The edges are measured inwards from the root frame and its document margin, so a run spans
      // the text width and not the width of its words.
      runs.push_back({*frame, root.left() + margin + left, root.right() - margin - right, {}});
    }
    runs.back().paragraphs.push_back(std::move(lines));
    previous = block;
  }
  return runs;
}

// Adds the boxes of a run to the caller's page lists, which it holds by reference and which must
// outlive it. Runs added in document order leave the boxes of a page in that order.
class BoxBuilder {
 public:
  explicit BoxBuilder(std::vector<std::vector<TFrameBox>>& pages) : pages_(pages) {}

  void Add(const Run& run) {
    const TShownFrame& frame = run.frame;
    const double spacing = frame.HasLines() ? frame.Border.Spacing * kFramePixelsPerPoint : 0;
    const int lastPage = run.paragraphs.back().back().page;
    for (int page = run.paragraphs.front().front().page; page <= lastPage; ++page) {
      TFrameBox box{frame, {}, false, false, {}};
      double top = 0;
      double bottom = 0;
      bool any = false;
      bool first = false;
      bool last = false;
      double previousBottom = 0;
      bool previousHere = false;
      for (std::size_t p = 0; p < run.paragraphs.size(); ++p) {
        bool here = false;
        for (std::size_t l = 0; l < run.paragraphs[p].size(); ++l) {
          const ParagraphLine& line = run.paragraphs[p][l];
          if (line.page != page) continue;
          if (!any) top = line.top;
          // The line between two paragraphs needs the end of the one and the start of the other on
          // this page. It runs halfway: a bottom at 100 and a top at 110 give 105.
          if (l == 0 && previousHere && (frame.Border.Flags & bfBetween) && (frame.Border.Flags & bfEnabled))
            box.Between.push_back((previousBottom + line.top) / 2);
          any = here = true;
          bottom = line.bottom;
          first = first || (p == 0 && l == 0);
          // Overwritten by each line on this page, so the lowest one decides whether the run ends
          // here.
          last = p + 1 == run.paragraphs.size() && l + 1 == run.paragraphs[p].size();
        }
        // A paragraph that continues on the next page does not count as ended here, so no line
        // between paragraphs follows it.
        previousHere = here && run.paragraphs[p].back().page == page;
        if (previousHere) previousBottom = run.paragraphs[p].back().bottom;
      }
      // A page on which no line of the run starts gets no box.
      if (!any) continue;
      // The spacing is added above and below just at the real ends of the run; at a page cut the
      // box stops at the text.
      box.Inner = QRectF(QPointF(run.left - spacing, first ? top - spacing : top),
                         QPointF(run.right + spacing, last ? bottom + spacing : bottom));
      box.Top = first && (frame.Border.Sides & bsTop) && frame.HasLines();
      box.Bottom = last && (frame.Border.Sides & bsBottom) && frame.HasLines();
      // Pages passed over keep empty lists, so the index stays the page number.
      if (std::size_t(page) >= pages_.size()) pages_.resize(std::size_t(page) + 1);
      pages_[std::size_t(page)].push_back(std::move(box));
    }
  }

 private:
  std::vector<std::vector<TFrameBox>>& pages_;
};

// The width of one line of the border in pixels: a hairline is one pixel.
double StrokeWidth(const TBorder& border) {
  if (border.Flags & bfThin) return 1;
  return (border.Width > 0 ? border.Width : kDefaultBorderTwips) / kFrameTwipsPerPixel;
}

// The strokes of a side, as distances from the box's inner edge outwards: a double border is
// two lines with a line's width between them.
std::vector<std::pair<double, double>> Strokes(const TBorder& border) {
  const double width = StrokeWidth(border);
  // With a width of 2 pixels the strokes run from 0 to 2 and from 4 to 6. The last end is the
  // border's whole thickness, which LineSpace uses.
  if (border.Flags & bfDouble) return {{0, width}, {2 * width, 3 * width}};
  return {{0, width}};
}

void DrawStroke(QPainter& painter, const QRectF& strip, bool horizontal, const TShownFrame& frame) {
  if (!(frame.Border.Flags & bfDotted)) {
    painter.fillRect(strip, QColor(frame.LineColor));
    return;
  }
  // The pen is as wide as the strip and runs along its middle, so the dots fill the strip; the
  // flat cap keeps them from passing its ends.
  QPen pen(QColor(frame.LineColor), horizontal ? strip.height() : strip.width(), Qt::DotLine, Qt::FlatCap);
  painter.setPen(pen);
  const QPointF center = strip.center();
  if (horizontal) painter.drawLine(QPointF(strip.left(), center.y()), QPointF(strip.right(), center.y()));
  else painter.drawLine(QPointF(center.x(), strip.top()), QPointF(center.x(), strip.bottom()));
}

void DrawLines(QPainter& painter, const TFrameBox& box) {
  const TBorder& border = box.Frame.Border;
  const QRectF& inner = box.Inner;
  const bool left = border.Sides & bsLeft;
  const bool right = border.Sides & bsRight;
  // Corners use the outer edge of the same stroke, so a double border becomes two nested
  // rectangles. A side that is not drawn adds nothing, and its neighbours end at the inner edge.
  for (const auto& [from, to] : Strokes(border)) {
    // Each side reaches over the corners of the sides beside it.
    const double l = inner.left() - (left ? to : 0);
    const double r = inner.right() + (right ? to : 0);
    const double t = inner.top() - (box.Top ? to : 0);
    const double b = inner.bottom() + (box.Bottom ? to : 0);
    if (box.Top) DrawStroke(painter, QRectF(QPointF(l, inner.top() - to), QPointF(r, inner.top() - from)), true, box.Frame);
    if (box.Bottom)
      DrawStroke(painter, QRectF(QPointF(l, inner.bottom() + from), QPointF(r, inner.bottom() + to)), true, box.Frame);
    if (left) DrawStroke(painter, QRectF(QPointF(inner.left() - to, t), QPointF(inner.left() - from, b)), false, box.Frame);
    if (right)
      DrawStroke(painter, QRectF(QPointF(inner.right() + from, t), QPointF(inner.right() + to, b)), false, box.Frame);
  }
  // Lines between paragraphs are a single stroke centred on y, even when the border is double.
  const double width = StrokeWidth(border);
  for (const double y : box.Between)
    DrawStroke(painter, QRectF(inner.left(), y - width / 2, inner.width(), width), true, box.Frame);
}

// The room one line of the box takes from the text: its strokes and the spacing.
double LineSpace(const TShownFrame& frame) {
  return frame.Border.Spacing * kFramePixelsPerPoint + Strokes(frame.Border).back().second;
}

void AddSpace(const QTextBlock& block, int property, double space) {
  // Starting from the block's own format keeps its other properties, including its place in a
  // list, because setBlockFormat replaces the whole format.
  QTextBlockFormat format = block.blockFormat();
  if (property == kFrameTopSpaceProperty) format.setTopMargin(format.topMargin() + space);
  else format.setBottomMargin(format.bottomMargin() + space);
  format.setProperty(property, space);
  QTextCursor(block).setBlockFormat(format);
}

}  // namespace

// The space is added to the margins already there, so this runs once on a freshly filled view; a
// second run would add it again.
void KeepFrameSpace(QTextDocument& view) {
  QTextBlock previous;
  for (auto it = view.rootFrame()->begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    const std::optional<TShownFrame> frame = FrameOf(block);
    if (!frame || !frame->HasLines()) continue;
    const TBorder& border = frame->Border;
    // AddSpace may already have changed the previous block, but JoinsBox looks at the frame and
    // the side edges, which stay the same.
    const bool first = !JoinsBox(previous, block);
    const bool last = !JoinsBox(block, block.next());
    const double space = LineSpace(*frame);
    if (first && (border.Sides & bsTop)) AddSpace(block, kFrameTopSpaceProperty, space);
    if ((last && (border.Sides & bsBottom)) || (!last && (border.Flags & bfBetween)))
      AddSpace(block, kFrameBottomSpaceProperty, space);
    previous = block;
  }
}

// The boxes are measured here once and do not follow later changes of the layout; build a new
// object after the view is laid out again.
TParagraphFrames::TParagraphFrames(const QTextDocument& view, double pageHeight) {
  BoxBuilder builder(pages_);
  for (const Run& run : RunsOf(view, pageHeight)) builder.Add(run);
}

const std::vector<TFrameBox>& TParagraphFrames::OnPage(int page) const {
  static const std::vector<TFrameBox> kNoBoxes;
  // A page outside the list, negative ones included, answers the shared empty list, so painting it
  // draws nothing.
  return page >= 0 && std::size_t(page) < pages_.size() ? pages_[std::size_t(page)] : kNoBoxes;
}

void TParagraphFrames::PaintShading(QPainter& painter, int page) const {
  for (const TFrameBox& box : OnPage(page))
    if (box.Frame.Shaded) painter.fillRect(box.Inner, QColor(box.Frame.Shade));
}

void TParagraphFrames::PaintLines(QPainter& painter, int page) const {
  // Restores the antialiasing hint and the pen that dotted strokes set.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const TFrameBox& box : OnPage(page))
    if (box.Frame.HasLines()) DrawLines(painter, box);
  painter.restore();
}

}  // namespace wp
