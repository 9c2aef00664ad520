/*
 * Moves the focus by a page, or to the top or bottom, inside the nearest form or scroll box above
 * a control. Each move finds that container, works out a target height y in the container's own
 * coordinates, picks a direct child there and walks down through nested containers to a control
 * that takes the focus. The control found gets the focus and is scrolled into view. Without a
 * container the focus stays where it is and the result is false.
 */
#include "KXFocusNavigation.h"

#include <QScrollArea>
#include <QScrollBar>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

struct Scroll {
  int position;
  int range;
};

Scroll ScrollOf(QWidget* container) {
  // The range is the height of the whole content. A container that is no scroll area counts as
  // unscrolled; QRect's bottom is the last row inside the rectangle, hence the + 1.
  if (auto* area = qobject_cast<QScrollArea*>(container); area && area->widget()) {
    return {area->verticalScrollBar()->value(), area->widget()->height()};
  }
  return {0, std::max(container->height(), container->childrenRect().bottom() + 1)};
}

std::vector<QWidget*> ChildWidgets(QWidget* container) {
  std::vector<QWidget*> widgets;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow()) widgets.push_back(widget);
  }
  return widgets;
}

bool TakesPageFocus(const QWidget* widget) { return ComponentMarks(widget) & nmFocusable; }

// A container counts only when something below it can take the focus, so that Descend, once inside
// a usable child, has a next step until it reaches such a control.
bool Usable(const QWidget* widget) {
  if (!widget->isVisible() || !widget->isEnabled()) return false;
  if (TakesPageFocus(widget)) return true;
  for (QObject* child : widget->children()) {
    auto* inner = qobject_cast<QWidget*>(child);
    if (inner && !inner->isWindow() && Usable(inner)) return true;
  }
  return false;
}

QWidget* NearestTop(QWidget* container, int y) {
  QWidget* nearest = nullptr;
  int best = INT_MAX;
  for (QWidget* child : ChildWidgets(container)) {
    if (!Usable(child)) continue;
    const int distance = std::abs(child->y() - y);
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest;
}

// Inside containers: a usable child that spans y, else the one whose top is nearest.
QWidget* Descend(QWidget* found, int y, bool spanFirst) {
  while (found && !TakesPageFocus(found)) {
    // y is brought into the coordinates of the container being entered: 130 with a group at 100
    // becomes 30, which a child at 20 with height 24 spans.
    y -= found->y();
    QWidget* inner = nullptr;
    if (spanFirst) {
      for (QWidget* child : ChildWidgets(found)) {
        if (Usable(child) && child->y() <= y && y < child->y() + child->height()) {
          inner = child;
          break;
        }
      }
    }
    found = inner ? inner : NearestTop(found, y);
  }
  return found;
}

QWidget* Spanning(QWidget* container, int y, bool visibleOnly, bool bottomInclusive) {
  for (QWidget* child : ChildWidgets(container)) {
    if (visibleOnly && !child->isVisible()) continue;
    const int bottom = child->y() + child->height();
    if (child->y() <= y && (bottomInclusive ? y <= bottom : y < bottom)) return child;
  }
  return nullptr;
}

bool FocusFound(QWidget* found) {
  if (!found || !found->isEnabled() || !found->isVisible()) return false;
  found->setFocus(Qt::OtherFocusReason);
  ScrollControlIntoView(found);
  return true;
}

int TopIn(QWidget* control, QWidget* container) { return control->mapTo(container, QPoint(0, 0)).y(); }

}  // namespace

bool FocusPageUp(QWidget* control) {
  QWidget* container = ScrollingContainer(control);
  if (!container) return false;
  const Scroll scroll = ScrollOf(container);
  // The step is the container's height less 20, but goes no higher than the content's top:
  // unscrolled, with height 400, a control at 300 gives max(300 - 380, 0) = 0.
  int y = std::max(TopIn(control, container) - (container->height() - 20), -scroll.position);
  if (scroll.position + y > scroll.range) y = scroll.range;
  return FocusFound(Descend(Spanning(container, y, false, true), y, true));
}

bool FocusPageDown(QWidget* control) {
  QWidget* container = ScrollingContainer(control);
  if (!container) return false;
  const Scroll scroll = ScrollOf(container);
  const int bottom = TopIn(control, container) + control->height();
  const int y = std::max(bottom + container->height() - 20, -scroll.position);
  bool moved = false;
  // Past the end of the content FocusEnd makes the move: unscrolled, with height and range 400, a
  // bottom edge at 120 gives 500. moved keeps the result true when the lookup below then finds
  // nothing.
  if (scroll.position + y > scroll.range) moved = FocusEnd(control);
  QWidget* found = Descend(Spanning(container, y, true, false), y, true);
  return FocusFound(found) || moved;
}

bool FocusHome(QWidget* control) {
  QWidget* container = ScrollingContainer(control);
  if (!container) return false;
  const int y = -ScrollOf(container).position;
  return FocusFound(Descend(Spanning(container, y, false, true), y, false));
}

bool FocusEnd(QWidget* control) {
  QWidget* container = ScrollingContainer(control);
  if (!container) return false;
  const Scroll scroll = ScrollOf(container);
  const int y = scroll.range - scroll.position;
  QWidget* nearest = nullptr;
  int best = INT_MAX;
  for (bool visibleOnly : {true, false}) {
    for (QWidget* child : ChildWidgets(container)) {
      if (visibleOnly && !child->isVisible()) continue;
      // Bottom edges are measured against the end of the content; on a tie the earlier child
      // stays.
      const int distance = std::abs(child->y() + child->height() - y);
      if (distance < best) {
        best = distance;
        nearest = child;
      }
    }
    if (nearest) break;
  }
  return FocusFound(Descend(nearest, y, false));
}

QWidget* ScrollingContainer(QWidget* control) {
  // The search starts at the parent, so a scroll box passed in is not its own container, and the
  // result is an ancestor, as mapTo in TopIn requires.
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
    const std::int32_t tag = ComponentTag(w);
    if (tag == tagForm || tag == tagScrollBox) return w;
  }
  return nullptr;
}
