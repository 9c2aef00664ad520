/*
 * Draws one-pixel outlines into a picture, either nested black frames along its edges or a
 * coloured band between black lines around an area. The area shapes come from inset tables:
 * DrawOutlines turns each entry into a rectangle and draws it as a rounded rectangle or an
 * ellipse. The picture is brought to a 32-bit format before a painter is opened on it.
 */
#include "PhotoFrames.h"

#include <QPainter>

#include <array>

namespace {

// Insets of an outline from the area: left, top, right, bottom.
struct TFrameInset {
  int Left, Top, Right, Bottom;
};

// Entries with unequal insets move one edge by a pixel. Some colour outlines share edges with the
// black insets 0 and 3, so the black ones have to be drawn after them.
constexpr std::array<TFrameInset, 14> kRectangleColorInsets = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0},
                                                                 {0, 0, 0, 1}, {1, 1, 1, 1}, {2, 1, 1, 1},
                                                                 {1, 2, 1, 1}, {1, 1, 2, 1}, {1, 1, 1, 2},
                                                                 {2, 2, 2, 2}, {3, 2, 2, 2}, {2, 3, 2, 2},
                                                                 {2, 2, 3, 2}, {2, 2, 2, 3}}};
constexpr std::array<TFrameInset, 2> kRectangleBlackInsets = {{{0, 0, 0, 0}, {3, 3, 3, 3}}};
// The ellipse's black outlines sit at insets 1 and 4, and the colour entries run from 1 to 4, so
// here too black has to come last.
constexpr std::array<TFrameInset, 8> kEllipseColorInsets = {{{2, 1, 2, 1}, {1, 2, 1, 2}, {2, 2, 2, 2}, {3, 2, 3, 2},
                                                             {2, 3, 2, 3}, {3, 3, 3, 3}, {4, 3, 4, 3}, {3, 4, 3, 4}}};
constexpr std::array<TFrameInset, 2> kEllipseBlackInsets = {{{1, 1, 1, 1}, {4, 4, 4, 4}}};

// The outline's rectangle: the area's right and bottom edges, as the selection gives them, lie
// outside the shape.
QRect InsetOutline(const QRect& area, const TFrameInset& inset) {
  // QRect takes both corners as inclusive, hence the further 1: an area from 10 to 50 with inset 1
  // gives an outline rectangle from 11 to 48.
  return QRect(QPoint(area.left() + inset.Left, area.top() + inset.Top),
               QPoint(area.right() - inset.Right - 1, area.bottom() - inset.Bottom - 1));
}

template <std::size_t N>
void DrawOutlines(QPainter& painter, const QRect& area, TFrameShape shape, const std::array<TFrameInset, N>& insets,
                  QRgb color) {
  painter.setPen(QPen(QColor::fromRgb(color), 1));
  for (const TFrameInset& inset : insets) {
    const QRect outline = InsetOutline(area, inset);
    // A small area leaves no room for the larger insets: from 10 to 14 with inset 3 the left would
    // be 13 and the right 10. The loop goes on, because a later entry can be narrower on that side
    // and still fit.
    if (outline.width() <= 0 || outline.height() <= 0) continue;
    if (shape == TFrameShape::fsRoundedRectangle)
      painter.drawRoundedRect(outline, 5, 5);
    else
      painter.drawEllipse(outline);
  }
}

// QPainter cannot paint on indexed 8-bit images, so other formats are converted. This replaces the
// image and must happen before a painter is active on it.
void PrepareForPainting(QImage& picture) {
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void DrawPictureFrame(QImage& picture) {
  if (picture.isNull()) return;
  PrepareForPainting(picture);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i <= 5; ++i) {
    const QRect frame(QPoint(i, i), QPoint(picture.width() - i - 1, picture.height() - i - 1));
    // Each frame lies inside the one before, so once one has no room the rest have none either.
    if (frame.width() <= 0 || frame.height() <= 0) break;
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and bottom, so
    // the size is reduced by 1. In a picture 100 wide the outermost right line then falls on
    // column 99 and not outside.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  }
}

void DrawAreaFrame(QImage& picture, const QRect& area, TFrameShape shape, QRgb color) {
  if (picture.isNull()) return;
  PrepareForPainting(picture);
  QPainter painter(&picture);
  painter.setBrush(Qt::NoBrush);
  if (shape == TFrameShape::fsRoundedRectangle) {
    // Colour first, black second: where the outlines overlap, the black lines stay unbroken.
    DrawOutlines(painter, area, shape, kRectangleColorInsets, color);
    DrawOutlines(painter, area, shape, kRectangleBlackInsets, qRgb(0, 0, 0));
  } else {
    DrawOutlines(painter, area, shape, kEllipseColorInsets, color);
    DrawOutlines(painter, area, shape, kEllipseBlackInsets, qRgb(0, 0, 0));
  }
}
