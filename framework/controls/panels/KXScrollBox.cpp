/*
 * Sizes a content widget from the children placed on it and lets the scroll area move it behind
 * the viewport. An event filter on the content and its direct children reports additions, moves,
 * resizes and visibility changes, and these lead back to the range calculation. That calculation
 * ends in SetRanges, which resizes the content and so can raise further events; a flag stops it
 * from entering itself.
 */
#include "KXScrollBox.h"

#include "KXPanel.h"

#include "framework/controls/KXCustomFrame.h"

#include <QChildEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The extent of a panel's or frame's contents, or an empty size for any other child.
QSize ContentsOf(QWidget* child) {
  QRect rect;
  if (auto* panel = qobject_cast<TKXPanel*>(child)) {
    panel->GetControlsRect(rect);
  } else if (auto* frame = qobject_cast<TKXCustomFrame*>(child)) {
    GetFrameControlsRect(frame, rect);
  } else {
    // A default QSize is -1 by -1, which has no effect in the callers' std::max.
    return {};
  }
  return {rect.right() + 1, rect.bottom() + 1};
}

}  // namespace

TKXScrollBox::TKXScrollBox(QWidget* parent) : QScrollArea(parent) {
  Tag = tagScrollBox;
  NavigationMarks = nmNavigable;
  auto* content = new QWidget;
  // The filter must be in place before children are added, because ChildAdded on the content is
  // what puts it on them.
  content->installEventFilter(this);
  setWidget(content);
  setWidgetResizable(false);
  verticalScrollBar()->setSingleStep(kIncrement);
  horizontalScrollBar()->setSingleStep(kIncrement);
}

void TKXScrollBox::SetRanges(int horizontal, int vertical) {
  horzRange_ = horizontal;
  vertRange_ = vertical;
  // The content fills at least the viewport, while the stored ranges stay as given: a range of 500
  // in a viewport 640 wide gives a content width of 640.
  widget()->resize(std::max(horizontal, viewport()->width()), std::max(vertical, viewport()->height()));
}

void TKXScrollBox::KXCalcAutoRange() {
  // Resizing the content can show or hide scroll bars, and the resulting resizeEvent would start
  // the calculation again.
  if (!AutoScroll || calculating_) return;
  calculating_ = true;
  int right = 0;
  int bottom = 0;
  int rightAligned = 0;
  int bottomAligned = 0;
  int contentsHeight = 0;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || !child->isVisibleTo(widget())) continue;
    const TKXComponent* component = AsComponent(child);
    const TAlign align = component ? component->Align : alNone;
    const std::uint8_t anchors = component ? component->Anchors : std::uint8_t(akLeft | akTop);
    const QRect g = child->geometry();
    switch (align) {
      case alNone:
        right = std::max(right, g.x() + g.width());
        bottom = std::max(bottom, g.y() + g.height());
        break;
      case alLeft:
        if (!(anchors & akRight)) right = std::max(right, g.x() + g.width());
        // A side-aligned child counts with the height of its contents, not its own height. The
        // tallest one is added below.
        contentsHeight = std::max(contentsHeight, ContentsOf(child).height());
        break;
      case alRight:
        rightAligned += g.width();
        contentsHeight = std::max(contentsHeight, ContentsOf(child).height());
        break;
      case alTop:
        right = std::max(right, ContentsOf(child).width());
        if (!(anchors & akBottom)) bottom = std::max(bottom, g.y() + g.height());
        break;
      case alBottom: bottomAligned += g.height(); break;
      case alClient: break;
    }
  }
  // A free child ending at 300, 200 and a bottom-aligned one 30 high give 300 + 12 by 200 + 30 +
  // 24, or 312 by 254.
  SetRanges(right + rightAligned + kHorizontalMargin, bottom + contentsHeight + bottomAligned + kVerticalMargin);
  calculating_ = false;
}

void TKXScrollBox::ChangeScale(int multiplier, int divisor) {
  const bool autoScroll = AutoScroll;
  // The product is formed in 64 bits so that it cannot overflow an int. 600 scaled by 120 / 96
  // gives 750; the divisor must not be zero.
  const auto scale = [=](int range) { return range == 0 ? 0 : int(std::int64_t(range) * multiplier / divisor); };
  SetRanges(scale(horzRange_), scale(vertRange_));
  AutoScroll = autoScroll;
}

void TKXScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  KXCalcAutoRange();
}

void TKXScrollBox::wheelEvent(QWheelEvent* event) {
  // Accepted even without a visible bar, so the wheel does not go on to scroll a parent.
  event->accept();
  QScrollBar* bar = verticalScrollBar();
  if (!bar->isVisible()) return;
  // A wheel notch reports 120, so two notches, 240, move the bar by 112. The bar itself keeps the
  // value within its range.
  bar->setValue(bar->value() - event->angleDelta().y() / 120 * kIncrement);
}

// The children's changes on the content make the ranges follow, as the alignment of a
// scrolling control would.
bool TKXScrollBox::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (watched == widget()) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
      KXCalcAutoRange();
      break;
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // The content's own moves and resizes are left out: scrolling moves it and SetRanges resizes
      // it.
      if (watched != widget()) KXCalcAutoRange();
      break;
    default: break;
  }
  // The base class also needs these events, as it updates its scroll bars when the content is
  // resized.
  return QScrollArea::eventFilter(watched, event);
}
