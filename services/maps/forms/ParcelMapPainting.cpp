/*
 * Draws parcel boundaries with their fills and number labels, and supplies the list colours that
 * the legend uses too. PaintParcelMap places the points with a TParcelMapView made from the
 * boundaries and the size, and looks up each parcel's list to choose its fill. It needs at least
 * one ring per boundary and one point per ring, since it takes the first of each unchecked.
 */
#include "services/maps/forms/ParcelMapPainting.h"

#include "services/maps/ParcelMapView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

bool ListHolds(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

QPointF ViewPointF(const TParcelMapView& view, const TJtskPoint& point) {
  const TViewPoint at = view.ToView(point);
  return {at.x, at.y};
}

// The centre of the outline's area, where the label goes.
QPointF OutlineCentre(const TParcelMapView& view, const std::vector<TJtskPoint>& outline) {
  // This is the shoelace formula, with area holding twice the signed area. The square 0,0 10,0
  // 10,10 0,10 gives area 200 and cx 3000, so the centre is 3000 / 600 = 5. The sign cancels in
  // the division, so the ring's direction does not matter.
  double area = 0, cx = 0, cy = 0;
  // Starting j at the last point includes the closing edge.
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const QPointF a = ViewPointF(view, outline[j]);
    const QPointF b = ViewPointF(view, outline[i]);
    const double cross = a.x() * b.y() - b.x() * a.y();
    area += cross;
    cx += (a.x() + b.x()) * cross;
    cy += (a.y() + b.y()) * cross;
  }
  // Points on one line enclose no area and would lead to a division by almost zero, so the first
  // point serves as the centre.
  if (std::abs(area) < 1e-9) return ViewPointF(view, outline.front());
  return {cx / (3 * area), cy / (3 * area)};
}

}  // namespace

QColor ParcelMapColour(int list) {
  switch (list) {
    case 0: return QColor(232, 84, 64);
    case 1: return QColor(250, 204, 72);
    case 2: return QColor(86, 156, 232);
    default: return QColor(210, 210, 210);
  }
}

// The order of the tests decides for a parcel in several lists: the unit wins over the deeds, and
// the deeds over access.
int ParcelMapListOf(const TParcelMapParcels& parcels, std::int64_t id) {
  if (ListHolds(parcels.unit, id)) return 0;
  if (ListHolds(parcels.deeds, id)) return 1;
  if (ListHolds(parcels.access, id)) return 2;
  return -1;
}

// Number 123 with subdivision 4 and numbering kind 2 gives "st. 123/4"; with subdivision 0 and
// another kind it is just "123".
QString ParcelMapLabel(const TParcelBoundary& boundary) {
  QString label = QString::number(boundary.kmen);
  if (boundary.poddeleni != 0) label += QLatin1Char('/') + QString::number(boundary.poddeleni);
  return boundary.druhCislovani == 2 ? QStringLiteral("st. ") + label : label;
}

void PaintParcelMap(QPainter& painter, QSize size, const std::vector<TParcelBoundary>& boundaries,
                    const TParcelMapParcels& parcels) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  const TParcelMapView view(boundaries, size.width(), size.height());
  painter.setRenderHint(QPainter::Antialiasing);
  for (const TParcelBoundary& boundary : boundaries) {
    QPainterPath path;
    // With the odd-even rule a ring lying inside another stays unfilled, so it shows as a hole.
    path.setFillRule(Qt::OddEvenFill);
    for (const std::vector<TJtskPoint>& ring : boundary.rings) {
      path.moveTo(ViewPointF(view, ring.front()));
      for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(ViewPointF(view, ring[i]));
      path.closeSubpath();
    }
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(ParcelMapColour(ParcelMapListOf(parcels, boundary.id)));
    painter.drawPath(path);
  }
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Labels get a second pass so that no parcel's fill covers a neighbour's label.
  for (const TParcelBoundary& boundary : boundaries) {
    const QPointF centre = OutlineCentre(view, boundary.rings.front());
    const QRectF box(centre.x() - 60, centre.y() - 10, 120, 20);
    painter.drawText(box, Qt::AlignCenter, ParcelMapLabel(boundary));
  }
}
