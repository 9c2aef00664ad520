/*
 * Keeps the last lines of a growing sheet in reach, either by pushing the controls below it down
 * and stretching the panel, or by putting the sheet in a scroll area. The first way records the
 * places once and reckons each later shift from them, so repeated resizes do not add up.
 */
#include "SheetFollowers.h"

#include "KXSheet.h"

#include <QRect>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

TControlsBelow::TControlsBelow(QWidget* panel, QWidget* grown)
    : grown_(grown), laidOutBottom_(grown->y() + grown->height()) {
  for (QObject* child : panel->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && control != grown && control->y() >= laidOutBottom_) followers_.push_back({control, control->y()});
  }
}

// With a recorded bottom of 110, a widget now ending at 130 gives a shift of 20, and a control
// recorded at 120 goes to 140. A shorter widget gives 0, which puts it back at 120.
int TControlsBelow::Follow() const {
  if (!grown_) return 0;
  const int shift = std::max(0, grown_->y() + grown_->height() - laidOutBottom_);
  for (const Follower& follower : followers_)
    if (follower.control) follower.control->move(follower.control->x(), follower.top + shift);
  return shift;
}

void FollowSheetHeight(QWidget* panel, TKXSheet* sheet, std::function<void()> panelResized) {
  const TControlsBelow below(panel, sheet);
  const bool fixed = panel->minimumHeight() == panel->maximumHeight();
  const int laidOutHeight = fixed ? panel->minimumHeight() : panel->height();
  sheet->OnResize = [panel, laidOutHeight, fixed, below, panelResized = std::move(panelResized)](TSheetModel*) {
    const int shift = below.Follow();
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
  // The parent is read first, because setWidget makes the sheet a child of the scroll area, which
  // then owns it.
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
