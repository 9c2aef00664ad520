/*
 * Burns marks into a picture's pixels in list order, so later ones cover earlier ones. Text is
 * measured and drawn with the same ImageMarkFont, sized from the rectangle's height, so the width
 * from FitTextMark suits the drawn note.
 */
#include "ImageMarks.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QImage TransparentMarkImage(const QImage& image) {
  if (image.isNull()) return image;
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  // Read before the loop, which may clear this very pixel. Only exact matches become transparent;
  // near shades stay.
  const QRgb clear = result.pixel(0, result.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == clear) line[x] = 0;
  }
  return result;
}

QFont ImageMarkFont(int markHeight) {
  QFont font(QStringLiteral("Arial"));
  // A height of 30 gives 21 pixels; a height of 5 gives 3, raised to 6.
  font.setPixelSize(std::clamp(markHeight * 7 / 10, 6, 200));
  return font;
}

QRect FitTextMark(const QRect& rect, const QString& text) {
  const int width = QFontMetrics(ImageMarkFont(rect.height())).horizontalAdvance(text) + 6;
  return QRect(rect.topLeft(), QSize(std::max(rect.width(), width), rect.height()));
}

void DrawImageMark(QImage& picture, const TImageMark& mark) {
  if (picture.isNull()) return;
  // QPainter cannot draw on some formats, such as indexed ones; the conversion to RGB32 drops any
  // alpha.
  if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  if (mark.Kind == TImageMark::mkImage) {
    if (!mark.Image.isNull()) painter.drawImage(mark.Rect, TransparentMarkImage(mark.Image));
    return;
  }
  painter.setFont(ImageMarkFont(mark.Rect.height()));
  painter.setPen(Qt::black);
  painter.drawText(mark.Rect, Qt::AlignLeft | Qt::AlignVCenter, mark.Text);
}

void BurnImageMarks(QImage& picture, const std::vector<TImageMark>& marks) {
  for (const TImageMark& mark : marks) DrawImageMark(picture, mark);
}
