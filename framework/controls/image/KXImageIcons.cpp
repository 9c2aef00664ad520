/*
 * Draws the button icons in code and gathers them into one shared image list. Each drawing
 * function paints on a transparent pixmap that Painted prepares. ImageButtonImages adds the
 * results in the order of eImageIcon, so an enum value is also the index of its picture; the two
 * orders must change together.
 */
#include "KXImageIcons.h"

#include "framework/controls/images/KXImageList.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int kIconSize = 16;

QIcon Painted(const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(kIconSize, kIconSize);
  // A new pixmap has undefined content, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  // The painter has to release the pixmap before the icon takes it.
  painter.end();
  return QIcon(pixmap);
}

void Page(QPainter& p, const QRectF& rect) {
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(rect);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  // The rules stop short of the lower edge: a page from 1.5 to 11.5 gets lines at 4.5, 7 and 9.5.
  for (qreal y = rect.top() + 3; y < rect.bottom() - 1; y += 2.5) p.drawLine(QPointF(rect.left() + 2, y), QPointF(rect.right() - 2, y));
}

void Folder(QPainter& p) {
  p.setPen(QPen(QColor(150, 110, 20), 1));
  p.setBrush(QColor(240, 200, 80));
  QPainterPath path;
  path.moveTo(1.5, 3.5);
  path.lineTo(6, 3.5);
  path.lineTo(7.5, 5);
  path.lineTo(14.5, 5);
  path.lineTo(14.5, 13.5);
  path.lineTo(1.5, 13.5);
  path.closeSubpath();
  p.drawPath(path);
  p.setBrush(QColor(250, 225, 130));
  p.drawRect(QRectF(1.5, 7, 13, 6.5));
}

void Disk(QPainter& p) {
  p.setPen(QPen(QColor(20, 50, 120), 1));
  p.setBrush(QColor(60, 110, 200));
  // Edges on half pixels let a one-pixel pen cover whole pixels, which keeps them sharp despite
  // antialiasing.
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 2, 8, 5));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void Pencil(QPainter& p) {
  // With the origin in the centre and the axes turned, the pencil can be drawn lying flat. Its tip
  // at (-8, 0) lands near (2.3, 13.7), at the lower left.
  p.translate(8, 8);
  p.rotate(-45);
  p.setPen(QPen(QColor(90, 60, 10), 1));
  p.setBrush(QColor(245, 190, 40));
  p.drawRect(QRectF(-5, -2, 9, 4));
  p.setBrush(QColor(240, 150, 150));
  p.drawRect(QRectF(4, -2, 2.5, 4));
  QPainterPath tip;
  tip.moveTo(-5, -2);
  tip.lineTo(-8, 0);
  tip.lineTo(-5, 2);
  tip.closeSubpath();
  p.setBrush(QColor(230, 210, 170));
  p.drawPath(tip);
}

void Scanner(QPainter& p) {
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.setBrush(QColor(205, 205, 210));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 7), 1.5, 1.5);
  p.setBrush(QColor(120, 170, 230));
  p.drawRect(QRectF(2.5, 3.5, 11, 3));
  p.setPen(QPen(QColor(30, 180, 60), 1.5));
  p.drawLine(QPointF(3.5, 10), QPointF(12.5, 10));
}

void Cross(QPainter& p) {
  p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void Clipboard(QPainter& p) {
  p.setPen(QPen(QColor(100, 70, 30), 1));
  p.setBrush(QColor(190, 140, 80));
  p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
  Page(p, QRectF(4.5, 4.5, 7, 9));
  // Page leaves its own pen and brush in the painter, so both are set again for the clip.
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(QRectF(5.5, 1.5, 5, 2.5));
}

void Frame(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 200, 240));
  p.drawRect(QRectF(4, 4, 8, 8));
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  // The two-pixel pen straddles the edge, so the left side covers 1 to 3 and the right side 13 to
  // 15.
  p.drawRect(QRectF(2, 2, 12, 12));
}

void Copy(QPainter& p) {
  Page(p, QRectF(1.5, 1.5, 8, 10));
  // Drawn second, this page's white fill hides the corner of the one behind it.
  Page(p, QRectF(6.5, 4.5, 8, 10));
}

void Turn(QPainter& p, bool clockwise) {
  if (!clockwise) {
    // The arrow is drawn clockwise; for the other direction x becomes 16 - x, so a point at 13
    // lands at 3.
    p.translate(kIconSize, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(QColor(20, 110, 40), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
  // starts at 150 degrees, at the upper left, and runs clockwise over the top to -90, at the
  // bottom.
  p.drawArc(QRectF(2.5, 3.5, 10, 10), 150 * 16, -240 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 110, 40));
  QPainterPath head;
  head.moveTo(13, 12.5);
  head.lineTo(15.5, 6.5);
  head.lineTo(9, 8);
  head.closeSubpath();
  p.drawPath(head);
}

}  // namespace

TCustomImageList* ImageButtonImages() {
  // Built once, at the first call, which must come after the application object exists because
  // pixmaps need it.
  static TCustomImageList* images = [] {
    auto* list = new TCustomImageList(kIconSize, kIconSize);
    list->Add(Painted(Folder));
    list->Add(Painted(Disk));
    list->Add(Painted(Pencil));
    list->Add(Painted(Scanner));
    list->Add(Painted(Cross));
    list->Add(Painted(Clipboard));
    list->Add(Painted(Frame));
    list->Add(Painted(Copy));
    list->Add(Painted([](QPainter& p) { Turn(p, false); }));
    list->Add(Painted([](QPainter& p) { Turn(p, true); }));
    return list;
  }();
  return images;
}
