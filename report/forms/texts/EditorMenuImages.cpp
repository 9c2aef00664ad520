/*
 * Paints the editor menu's glyphs on small tiles and keeps them in one image list, built at the
 * first call and shared by every caller.
 */
#include "EditorMenuImages.h"

#include "framework/controls/images/KXImageList.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A glyph on a light tile, drawn large enough for a menu on a screen of any density.
QIcon Glyph(const char* utf8Glyph) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(60, 80, 120));
  painter.setBrush(QColor(238, 242, 250));
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  QFont font = painter.font();
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(30, 50, 95));
  painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(utf8Glyph));
  painter.end();
  return QIcon(picture);
}

TCustomImageList MakeImages() {
  TCustomImageList images;
  // A glyph's place in this list is its image index, so inserting one in the middle would shift
  // the pictures after it.
  for (const char* glyph : {"", "", "", "+", "↷", "✓", "✂", "C", "V", "↺"})
    images.Add(*glyph ? Glyph(glyph) : QIcon());
  return images;
}

}  // namespace

TCustomImageList& EditorMenuImages() {
  // QPixmap needs a running QGuiApplication, so the first call must come after it is created.
  static TCustomImageList images = MakeImages();
  return images;
}
