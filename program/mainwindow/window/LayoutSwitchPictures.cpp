#include "LayoutSwitchPictures.h"

#include <QPainter>
#include <QString>

namespace {

constexpr int kIconSize = 16;
const QColor kInk(64, 64, 64);
const QColor kPaper(Qt::white);

// Lines of text across a box, as the icons show writing.
void DrawTextLines(QPainter& painter, int left, int top, int right, int bottom) {
  painter.setPen(QColor(110, 110, 110));
  for (int y = top; y <= bottom; y += 2) painter.drawLine(left, y, right, y);
}

// One text that runs on without pages.
void DrawNormalIcon(QPainter& painter, int x) {
  painter.fillRect(x + 2, 1, 12, 14, kPaper);
  painter.setPen(kInk);
  painter.drawLine(x + 2, 1, x + 2, 14);
  painter.drawLine(x + 13, 1, x + 13, 14);
  DrawTextLines(painter, x + 4, 3, x + 11, 13);
}

// The end of one page and the start of the next, with a gap between.
void DrawPageGapIcon(QPainter& painter, int x) {
  painter.setPen(kInk);
  painter.fillRect(x + 2, 0, 12, 6, kPaper);
  painter.drawPolyline(QPolygon({QPoint(x + 2, 0), QPoint(x + 2, 6), QPoint(x + 13, 6), QPoint(x + 13, 0)}));
  DrawTextLines(painter, x + 4, 1, x + 11, 4);
  painter.fillRect(x + 2, 9, 12, 7, kPaper);
  painter.drawPolyline(QPolygon({QPoint(x + 2, 15), QPoint(x + 2, 9), QPoint(x + 13, 9), QPoint(x + 13, 15)}));
  DrawTextLines(painter, x + 4, 11, x + 11, 15);
}

// A whole page with its margins.
void DrawFullPageIcon(QPainter& painter, int x) {
  painter.fillRect(x + 3, 1, 10, 14, kPaper);
  painter.setPen(kInk);
  painter.drawRect(x + 3, 1, 9, 13);
  DrawTextLines(painter, x + 5, 4, x + 10, 11);
}

// The three layouts side by side, the chosen one pressed.
QPixmap PageLayoutPicture(int pressed) {
  QPixmap picture(50, kIconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  static constexpr void (*kIcons[])(QPainter&, int) = {DrawNormalIcon, DrawPageGapIcon, DrawFullPageIcon};
  for (int i = 0; i < 3; ++i) {
    const int x = i * 17;
    if (i == pressed) {
      painter.fillRect(x, 0, kIconSize, kIconSize, QColor(200, 214, 236));
      painter.setPen(QColor(80, 110, 160));
      painter.drawRect(x, 0, kIconSize - 1, kIconSize - 1);
    }
    kIcons[i](painter, x);
  }
  return picture;
}

// A field shown by its name between brackets, or by its value on a field's shading.
QPixmap FieldsPicture(bool merged) {
  QPixmap picture(20, kIconSize);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  if (merged) {
    painter.fillRect(1, 2, 18, 12, QColor(210, 210, 210));
    painter.setPen(kInk);
    painter.drawText(QRect(1, 2, 18, 12), Qt::AlignCenter, QStringLiteral("ab"));
  } else {
    painter.setPen(kInk);
    painter.drawText(QRect(0, 2, 20, 12), Qt::AlignCenter, QStringLiteral("[a]"));
  }
  return picture;
}

}  // namespace

QPixmap LayoutSwitchPicture(const QString& resource) {
  if (resource == QLatin1String("PAGELAYOUT1")) return PageLayoutPicture(0);
  if (resource == QLatin1String("PAGELAYOUT2")) return PageLayoutPicture(1);
  if (resource == QLatin1String("PAGELAYOUT3")) return PageLayoutPicture(2);
  if (resource == QLatin1String("FIELDSNAME")) return FieldsPicture(false);
  if (resource == QLatin1String("FIELDSMERGED")) return FieldsPicture(true);
  return {};
}
