#include "SheetFollowers.h"

#include "KXSheet.h"

#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

void FollowSheetHeight(QWidget* panel, TKXSheet* sheet, std::function<void()> panelResized) {
  struct Follower {
    QPointer<QWidget> control;
    int top;
  };
  const int laidOutBottom = sheet->y() + sheet->height();
  std::vector<Follower> followers;
  for (QObject* child : panel->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && control != sheet && control->y() >= laidOutBottom) followers.push_back({control, control->y()});
  }
  const bool fixed = panel->minimumHeight() == panel->maximumHeight();
  const int laidOutHeight = fixed ? panel->minimumHeight() : panel->height();
  sheet->OnResize = [panel, sheet, laidOutBottom, laidOutHeight, fixed, followers,
                     panelResized = std::move(panelResized)](TSheetModel*) {
    const int shift = std::max(0, sheet->y() + sheet->height() - laidOutBottom);
    for (const Follower& follower : followers)
      if (follower.control) follower.control->move(follower.control->x(), follower.top + shift);
    const int height = laidOutHeight + shift;
    if (fixed) {
      panel->setFixedHeight(height);
    } else if (panel->height() != height) {
      panel->resize(panel->width(), height);
      if (panelResized) panelResized();
    }
  };
}

QScrollArea* PlaceSheetInScrollArea(TKXSheet* sheet, const QRect& geometry) {
  auto* place = new QScrollArea(sheet->parentWidget());
  place->setObjectName(sheet->objectName() + "Place");
  place->setFrameShape(QFrame::NoFrame);
  place->setGeometry(geometry);
  sheet->setGeometry(0, 0, geometry.width(), geometry.height());
  place->setWidget(sheet);
  return place;
}

int ScrollPlaceWidth(TKXSheet& sheet, int atLeast) {
  sheet.RecalcSize();
  const int barWidth = sheet.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return std::max(atLeast, sheet.width() + barWidth + 2);
}
