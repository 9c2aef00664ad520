/*
 * Lets the user resize an aligned sibling by dragging a bar that touches it. A left press looks up
 * the sibling and records the pointer position and the starting size; each move computes the new
 * size from those records and shifts the bar along; a release ends the drag. Bar and sibling must
 * share the same Align value.
 */
#include "KXSplitterDLL.h"

#include <QMouseEvent>

#include <algorithm>

TKXSplitterDLL::TKXSplitterDLL(QWidget* parent) : QWidget(parent) {
  Align = alLeft;
  resize(3, 100);
  setCursor(Qt::SplitHCursor);
}

QWidget* TKXSplitterDLL::FindControl() const {
  if (!parentWidget()) return nullptr;
  const QRect bar = geometry();
  for (QObject* object : parentWidget()->children()) {
    auto* sibling = qobject_cast<QWidget*>(object);
    if (!sibling || sibling == this || sibling->isWindow() || !sibling->isVisibleTo(parentWidget())) continue;
    const TKXComponent* component = AsComponent(sibling);
    if (!component || component->Align != Align) continue;
    const QRect g = sibling->geometry();
    // The edges must meet exactly: a left-aligned control at x 0 with width 200 matches a bar at x
    // 200, not one at 201.
    const bool touches = (Align == alLeft && g.x() + g.width() == bar.x()) ||
                         (Align == alRight && bar.x() + bar.width() == g.x()) ||
                         (Align == alTop && g.y() + g.height() == bar.y()) ||
                         (Align == alBottom && bar.y() + bar.height() == g.y());
    if (touches) return sibling;
  }
  return nullptr;
}

void TKXSplitterDLL::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Without a control to resize the click starts nothing.
  control_ = FindControl();
  if (!control_) return;
  // Global coordinates are needed because the bar moves under the pointer during the drag, which
  // would shift local ones.
  const QPoint global = event->globalPosition().toPoint();
  startPosition_ = Horizontal() ? global.y() : global.x();
  startSize_ = Horizontal() ? control_->height() : control_->width();
}

void TKXSplitterDLL::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  // control_ is a QPointer, so it reads as null if the control is deleted during the drag.
  if (!control_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint global = event->globalPosition().toPoint();
  int delta = (Horizontal() ? global.y() : global.x()) - startPosition_;
  if (Align == alRight || Align == alBottom) delta = -delta;
  // The size is computed from the press, not from the last move, so clamping does not add up. From
  // 200, a drag of -190 gives 30 with the default MinSize, and change is -170.
  const int size = std::max(MinSize, startSize_ + delta);
  const int change = size - (Horizontal() ? control_->height() : control_->width());
  if (change == 0) return;
  switch (Align) {
    case alLeft:
      control_->resize(size, control_->height());
      move(x() + change, y());
      break;
    case alRight:
      // The control's left edge moves by the change so that its right edge stays put; the bar
      // follows to keep touching it.
      control_->setGeometry(control_->x() - change, control_->y(), size, control_->height());
      move(x() - change, y());
      break;
    case alTop:
      control_->resize(control_->width(), size);
      move(x(), y() + change);
      break;
    case alBottom:
      control_->setGeometry(control_->x(), control_->y() - change, control_->width(), size);
      move(x(), y() - change);
      break;
    default: break;
  }
}

void TKXSplitterDLL::mouseReleaseEvent(QMouseEvent* event) {
  control_ = nullptr;
  QWidget::mouseReleaseEvent(event);
}
