/*
 * Paints a short text on a rounded tile over a transparent 40 by 40 pixmap and returns it as an
 * icon.
 */
#include "ToolGlyphs.h"

#include <QPainter>
#include <QPixmap>

QIcon ToolGlyph(const char* utf8Glyph, bool stack) {
  QPixmap picture(40, 40);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(60, 80, 120));
  painter.setBrush(stack ? QColor(200, 214, 236) : QColor(238, 242, 250));
  painter.drawRoundedRect(QRectF(2, 2, 36, 36), 7, 7);
  QFont font = painter.font();
  const QString glyph = QString::fromUtf8(utf8Glyph);
  // Two or more UTF-16 units get the smaller size, so that the text stays inside the tile.
  font.setPixelSize(glyph.size() > 1 ? 17 : 23);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(30, 50, 95));
  painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, glyph);
  // The painter must let go of the pixmap before the icon copies it.
  painter.end();
  return QIcon(picture);
}
