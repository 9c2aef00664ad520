#include "SheetFollowers.h"

#include "KXSheet.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

void FollowSheetHeight(QWidget* panel, TKXSheet* sheet) {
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
  const int laidOutHeight = panel->minimumHeight();
  sheet->OnResize = [panel, sheet, laidOutBottom, laidOutHeight, followers](TSheetModel*) {
    const int shift = std::max(0, sheet->y() + sheet->height() - laidOutBottom);
    for (const Follower& follower : followers)
      if (follower.control) follower.control->move(follower.control->x(), follower.top + shift);
    panel->setFixedHeight(laidOutHeight + shift);
  };
}
