/*
 * Draws the small picture of a page layout, chosen by tag, on a transparent 56 by 56 pixmap. Tags
 * 4, 10, 11 and 12 have drawings of their own; any other tag goes to DrawPlaces, which paints the
 * rectangles LayoutPlaces lists for it on a white sheet. The helpers share one painter and leave
 * their pen and brush set, so each step sets what it needs before drawing.
 */
#include "report/forms/attachments/LayoutPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

constexpr int kLayoutSide = 56;
const QRectF kLayoutSheet(12, 3, 32, 50);

// The places of the photo layouts on the sheet, as fractions of its inner area.
std::vector<QRectF> LayoutPlaces(int tag) {
  // Each place is left, top, width and height. Two columns of 0.48 leave a gap of 0.04, so the
  // second starts at 0.52. An unknown tag has no places and yields a blank sheet.
  switch (tag) {
    case 1: return {{0, 0, 1, 1}};
    case 2: return {{0, 0, 1, 0.48}, {0, 0.52, 1, 0.48}};
    case 3: return {{0, 0, 1, 0.31}, {0, 0.345, 1, 0.31}, {0, 0.69, 1, 0.31}};
    case 5: return {{0, 0, 1, 0.48}, {0, 0.52, 0.48, 0.48}, {0.52, 0.52, 0.48, 0.48}};
    case 6: return {{0, 0, 0.48, 0.48}, {0.52, 0, 0.48, 0.48}, {0, 0.52, 0.48, 0.48}, {0.52, 0.52, 0.48, 0.48}};
    case 7:
      return {{0, 0, 1, 0.4}, {0, 0.44, 0.48, 0.26}, {0.52, 0.44, 0.48, 0.26}, {0, 0.74, 0.48, 0.26}, {0.52, 0.74, 0.48, 0.26}};
    case 8: {
      std::vector<QRectF> places;
      // Filled row by row, with i / 2 as a whole-number row: i = 3 lands at 0.52, 0.345. The third
      // row ends at 0.69 + 0.31 = 1.
      for (int i = 0; i < 6; ++i) places.push_back({(i % 2) * 0.52, (i / 2) * 0.345, 0.48, 0.31});
      return places;
    }
    case 9: {
      std::vector<QRectF> places;
      for (int i = 0; i < 8; ++i) places.push_back({(i % 2) * 0.52, (i / 2) * 0.255, 0.48, 0.22});
      return places;
    }
    default: return {};
  }
}

void DrawSheet(QPainter& painter, const QRectF& sheet) {
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(sheet);
}

void DrawPlaces(QPainter& painter, int tag) {
  DrawSheet(painter, kLayoutSheet);
  // The inner area is 26 by 44 at (15, 6). The lower place of tag 2 thus starts at 6 + 0.52 * 44 =
  // 28.88 and ends at 50, the area's lower edge.
  const QRectF inner = kLayoutSheet.adjusted(3, 3, -3, -3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(96, 144, 200));
  for (const QRectF& place : LayoutPlaces(tag))
    painter.drawRect(QRectF(inner.left() + place.left() * inner.width(), inner.top() + place.top() * inner.height(),
                            place.width() * inner.width(), place.height() * inner.height()));
}

void DrawStack(QPainter& painter) {
  // Drawn from back to front: the photo at (18, 22) first, the one at (6, 10) last and on top.
  for (int i = 2; i >= 0; --i) {
    const QRectF photo(6 + i * 6, 10 + i * 6, 32, 24);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(photo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 144, 200));
    painter.drawRect(photo.adjusted(2, 2, -2, -2));
  }
}

void DrawTextLines(QPainter& painter, int lines) {
  painter.setPen(QPen(QColor(60, 60, 60), 1.5));
  for (int i = 0; i < lines; ++i) {
    // Eight lines run from y = 11 to 46 on a sheet ending at 53; a tenth would fall below it. Each
    // third line stops 8 units short, like the end of a paragraph.
    const qreal y = kLayoutSheet.top() + 8 + i * 5;
    painter.drawLine(QPointF(kLayoutSheet.left() + 4, y), QPointF(kLayoutSheet.right() - (i % 3 == 2 ? 12 : 4), y));
  }
}

}  // namespace

QPixmap LayoutPicture(int tag) {
  QPixmap picture(kLayoutSide, kLayoutSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (tag == 4) {
    DrawStack(painter);
  } else if (tag == 10) {
    DrawSheet(painter, kLayoutSheet);
    DrawTextLines(painter, 8);
    painter.setPen(QPen(QColor(200, 60, 60), 2));
    // Halfway down the sheet, and 6 units beyond it on either side.
    painter.drawLine(QPointF(6, 28), QPointF(50, 28));
  } else if (tag == 11) {
    DrawSheet(painter, kLayoutSheet);
    DrawTextLines(painter, 8);
  } else if (tag == 12) {
    DrawSheet(painter, kLayoutSheet);
    painter.setPen(QColor(190, 30, 30));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    // The text is centred in the band from y = 7 to 25, clear of the block below, which covers 29
    // to 47.
    painter.drawText(kLayoutSheet.adjusted(0, 4, 0, -28), Qt::AlignCenter, "PDF");
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 144, 200));
    painter.drawRect(kLayoutSheet.adjusted(5, 26, -5, -6));
  } else {
    DrawPlaces(painter, tag);
  }
  return picture;
}
