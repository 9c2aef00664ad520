/*
 * Draws two 16 by 16 marks and hands out one shared list of them: a green disc with a tick, then
 * an orange one with an exclamation mark.
 */
#include "appraisal/identification/forms/VerificationImages.h"

#include "framework/controls/images/KXImageList.h"

#include <QPainter>
#include <QPixmap>

namespace {

QIcon VerificationMark(const QColor& colour, bool verified) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  painter.setPen(QPen(Qt::white, 2));
  if (verified) {
    painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
  } else {
    painter.drawLine(8, 4, 8, 9);
    painter.drawPoint(8, 12);
  }
  return QIcon(picture);
}

}  // namespace

TCustomImageList* VerificationImages() {
  // Built on the first call, because a QPixmap needs the running application. The order of adding
  // fixes the indexes: 0 verified, 1 not.
  static TCustomImageList images = [] {
    TCustomImageList list;
    list.Add(VerificationMark(QColor(0x2E, 0x7D, 0x32), true));
    list.Add(VerificationMark(QColor(0xEF, 0x6C, 0x00), false));
    return list;
  }();
  return &images;
}
