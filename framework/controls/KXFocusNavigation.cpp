/*
 * Moves the keyboard focus to the control lying next to another one in a given direction. The four
 * FocusControl functions choose, by the skip order, between the declared target and FindNeighbour,
 * then focus the result and scroll it into view. FindNeighbour searches the siblings first and
 * then climbs through the parents, and Enter descends from a container it found to a control that
 * can take the focus.
 */
#include "KXFocusNavigation.h"

#include <QApplication>

#include <QScrollArea>

#include <cstdlib>
#include <optional>

namespace {

// A rectangle as the search sees it: right and bottom are left + width and top + height.
struct Bounds {
  int left;
  int top;
  int right;
  int bottom;

  static Bounds Of(const QWidget* widget) {
    const QRect g = widget->geometry();
    // QRect::right() is left + width - 1, so the edges are computed here: left 10 and width 50
    // give 60, not 59.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  }
  Bounds Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

bool CanTakeFocus(const QWidget* widget) {
  // Objects outside the library have no marks, so AsComponent is not null once the first test has
  // passed.
  return (ComponentMarks(widget) & nmFocusable) && AsComponent(widget)->HasNavigationTarget();
}

bool ContainsUsable(const QWidget* container);

// Recurses with ContainsUsable: a container counts as usable as soon as one control at some depth
// inside it can take the focus.
bool IsUsable(const QWidget* widget) {
  return widget->isVisible() && widget->isEnabled() && (CanTakeFocus(widget) || ContainsUsable(widget));
}

bool ContainsUsable(const QWidget* container) {
  for (const QObject* child : container->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && !widget->isWindow() && IsUsable(widget)) return true;
  }
  return false;
}

bool IsPageControl(const QWidget* widget) { return ComponentTag(widget) == tagPageControl; }

bool OverlapsVertically(const Bounds& candidate, const Bounds& current) {
  // Two controls share a row when their tops differ by at most 4 pixels or one's height range
  // holds the other's. A mere partial overlap is not enough: 0 to 20 and 10 to 30 do not match.
  return std::abs(candidate.top - current.top) <= 4 ||
         (candidate.top <= current.top && candidate.bottom >= current.bottom) ||
         (candidate.top >= current.top && candidate.bottom <= current.bottom);
}

bool LiesInside(const Bounds& candidate, const Bounds& current) {
  return candidate.left >= current.left && candidate.right <= current.right &&
         candidate.top >= current.top && candidate.bottom <= current.bottom;
}

// The nearest candidate among the direct children of one container.
class NeighbourSearch {
 public:
  NeighbourSearch(int direction, const QWidget* start, bool climbing)
      : direction_(direction), start_(start), climbing_(climbing) {}

  QWidget* Run(QWidget* container, const Bounds& current) {
    best_ = nullptr;
    for (QObject* child : container->children()) {
      auto* candidate = qobject_cast<QWidget*>(child);
      if (!candidate || candidate->isWindow() || !candidate->isVisible()) continue;
      if (!(ComponentMarks(candidate) & nmNavigable) || !IsUsable(candidate)) continue;
      Consider(candidate, current);
    }
    return best_;
  }

 private:
  void Consider(QWidget* candidate, const Bounds& current) {
    const Bounds c = Bounds::Of(candidate);
    switch (direction_) {
      case ndUp:
        if (climbing_ && candidate->isAncestorOf(start_) && !IsPageControl(candidate)) return;
        ConsiderVertical(candidate, c, current.top - c.top, current);
        return;
      case ndDown:
        ConsiderVertical(candidate, c, c.top - current.top, current);
        return;
      case ndLeft:
        if (c.left < current.left && OverlapsVertically(c, current)) ConsiderDistance(candidate, current.left - c.left);
        return;
      case ndRight:
        // A sibling lying within the current control's area is no step to the right; to the left
        // the case cannot arise, as such a sibling never starts further left.
        if (c.left > current.left && OverlapsVertically(c, current) && !LiesInside(c, current)) {
          ConsiderDistance(candidate, c.left - current.left);
        }
        return;
    }
  }

  // Rows are told apart by 4 pixels; within a row the candidate closest sideways wins.
  void ConsiderVertical(QWidget* candidate, const Bounds& c, int distance, const Bounds& current) {
    // The distance runs between the tops; a small or negative one means the same row or the wrong
    // direction.
    if (distance < 4) return;
    const int offset = std::abs(std::min(current.left - c.left, current.right - c.right));
    // A candidate at least 4 pixels nearer wins outright, and one within 3 pixels of the best wins
    // only by a smaller offset. With the best at distance 40 and offset 30, a candidate at 36 wins
    // whatever its offset, one at 42 only with an offset below 30.
    if (!best_ || distance < bestDistance_ - 3 ||
        (distance <= bestDistance_ + 3 && offset < bestOffset_)) {
      best_ = candidate;
      bestDistance_ = distance;
      bestOffset_ = offset;
    }
  }

  void ConsiderDistance(QWidget* candidate, int distance) {
    // On equal distances the earlier child stays.
    if (!best_ || distance < bestDistance_) {
      best_ = candidate;
      bestDistance_ = distance;
    }
  }

  int direction_;
  const QWidget* start_;
  bool climbing_;
  QWidget* best_ = nullptr;
  int bestDistance_ = 0;
  int bestOffset_ = 0;
};

// Entering a container from one side starts the search at its far edge.
Bounds PushToEdge(Bounds bounds, int direction) {
  // Going up, a top of 32767 puts the start below all the children, so the lowest row is the
  // nearest one; the other directions mirror this.
  switch (direction) {
    case ndUp: bounds.top = 32767; break;
    case ndDown: bounds.top = -32768; break;
    case ndRight: bounds.left = -32768; break;
    case ndLeft: bounds.left = 32767; break;
  }
  return bounds;
}

QWidget* Enter(QWidget* found, Bounds bounds, int direction, QWidget* start) {
  while (found && !CanTakeFocus(found)) {
    if (direction == ndUp && IsPageControl(found) && found->isAncestorOf(start)) return found;
    // Geometry is relative to the parent, so the bounds must be moved into the found container's
    // coordinates before its children are compared with them.
    bounds = PushToEdge(bounds, direction).Moved(-found->x(), -found->y());
    found = NeighbourSearch(direction, start, false).Run(found, bounds);
  }
  return found;
}

}  // namespace

QWidget* FindNeighbour(QWidget* control, int direction) {
  QWidget* container = control->parentWidget();
  Bounds bounds = Bounds::Of(control);
  if (direction == ndDown && IsPageControl(control)) {
    container = control;
    // Going down from a page control enters it: the start is a strip of no height along its top,
    // in its own coordinates.
    bounds = {0, 0, control->width(), 0};
  }
  if (!container) return nullptr;
  if (QWidget* found = NeighbourSearch(direction, control, false).Run(container, bounds)) {
    return Enter(found, bounds, direction, control);
  }
  // Each step compares the container just searched with its own siblings, both in their parent's
  // coordinates. The climb ends at the window, whose direct children are still searched.
  for (QWidget* searched = container; !searched->isWindow() && searched->parentWidget();
       searched = searched->parentWidget()) {
    const Bounds outer = Bounds::Of(searched);
    QWidget* found = NeighbourSearch(direction, control, true).Run(searched->parentWidget(), outer);
    if (!found) continue;
    if (direction == ndUp && IsPageControl(found) && found->focusPolicy() != Qt::NoFocus) return found;
    return Enter(found, outer, direction, control);
  }
  return nullptr;
}

namespace {

bool FocusTo(QWidget* target) {
  if (!target) return false;
  target->setFocus(Qt::OtherFocusReason);
  ScrollControlIntoView(target);
  return true;
}

QWidget* ByPosition(QWidget* control, int direction) {
  QWidget* neighbour = FindNeighbour(control, direction);
  return neighbour && neighbour->isEnabled() && neighbour->isVisible() ? neighbour : nullptr;
}

QWidget* Declared(QWidget* declared) {
  // A declared target is judged by its Qt focus policy, not by the library's navigation marks.
  const bool canFocus = declared && declared->isEnabled() && declared->isVisible() &&
                        declared->focusPolicy() != Qt::NoFocus;
  return canFocus ? declared : nullptr;
}

bool FocusControl(QWidget* control, QWidget* declared, eSkipOrder skipOrder, int direction) {
  QWidget* target = nullptr;
  switch (skipOrder) {
    case soAlwaysAuto: target = ByPosition(control, direction); break;
    case soFirstAuto:
      target = ByPosition(control, direction);
      if (!target) target = Declared(declared);
      break;
    case soAlwaysManual: target = Declared(declared); break;
    case soFirstManual:
      target = Declared(declared);
      if (!target) target = ByPosition(control, direction);
      break;
    // No target is chosen here, so the caller gets false and the focus stays where it is.
    case soSendMessage: break;
  }
  return FocusTo(target);
}

}  // namespace

bool FocusControlUp(QWidget* control, QWidget* declared, eSkipOrder skipOrder) {
  return FocusControl(control, declared, skipOrder, ndUp);
}

bool FocusControlDown(QWidget* control, QWidget* declared, eSkipOrder skipOrder) {
  return FocusControl(control, declared, skipOrder, ndDown);
}

bool FocusControlLeft(QWidget* control, QWidget* declared, eSkipOrder skipOrder) {
  return FocusControl(control, declared, skipOrder, ndLeft);
}

bool FocusControlRight(QWidget* control, QWidget* declared, eSkipOrder skipOrder) {
  return FocusControl(control, declared, skipOrder, ndRight);
}

void ScrollControlIntoView(QWidget* control) {
  // The walk goes on past the first scroll area, since with nested ones each has to scroll for the
  // control to be seen.
  for (QWidget* ancestor = control->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(ancestor)) area->ensureWidgetVisible(control);
  }
  if (control->parentWidget()) control->parentWidget()->repaint();
}

void DisableKeepingFocus(QWidget* part) {
  QWidget* focused = QApplication::focusWidget();
  QWidget* parent = part->parentWidget();
  // The focus must move before the part is disabled: Qt takes the focus from a disabled widget and
  // may pass it to another control.
  if (focused && parent && (focused == part || part->isAncestorOf(focused))) parent->setFocus(Qt::OtherFocusReason);
  part->setEnabled(false);
}
