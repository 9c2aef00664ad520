/*
 * Paints a bevelled container and measures the widgets placed on it. Most property setters store a
 * value and ask for a repaint; they do not lay anything out again. Loading runs downwards: the
 * owned controls load first, and with AutoSize on the panel then takes its size from them. Changes
 * of size or visibility run upwards through the parent chain, so that auto-sized frames around the
 * panel adjust to it.
 */
#include "KXPanel.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXQtColor.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QEvent>
#include <QPainter>
#include <QRect>

namespace {

// Draws one bevel of the given width inside the rectangle and returns the rectangle inside it.
QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width) {
  // bvNone takes no room, while bvSpace goes through the loop and shrinks the rectangle without
  // drawing. A raised bevel of width 2 on a 100 by 40 area leaves 96 by 36.
  if (cut == bvNone) return rect;
  const QColor light = Qt::white;
  const QColor shadow = ToQColor(GetSystemColor(eSystemColor::ButtonShadow));
  const QColor topLeft = cut == bvLowered ? shadow : light;
  const QColor bottomRight = cut == bvLowered ? light : shadow;
  for (int i = 0; i < width; ++i) {
    if (cut != bvSpace) {
      painter.setPen(topLeft);
      painter.drawLine(rect.topLeft(), rect.topRight());
      painter.drawLine(rect.topLeft(), rect.bottomLeft());
      // These two lines are drawn last, so the bottom left and top right corner pixels take this
      // colour.
      painter.setPen(bottomRight);
      painter.drawLine(rect.bottomLeft(), rect.bottomRight());
      painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    rect.adjust(1, 1, -1, -1);
  }
  return rect;
}

Qt::Alignment CaptionAlignment(TAlignment alignment) {
  switch (alignment) {
    case taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: break;
  }
  return Qt::AlignCenter;
}

}  // namespace

TKXPanel::TKXPanel(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmNavigable;
  Tag = tagPanel;
  setFocusPolicy(Qt::NoFocus);
  resize(185, 41);
  SetColor(Globals->ButtonFace);
}

void TKXPanel::Loaded() {
  TKXWinControl::Loaded();
  // The controls on the panel load with it, as those on the form load with the form.
  LoadOwnedControls(this);
  // Measuring has to wait until the controls have loaded. right() and bottom() are inclusive,
  // hence the + 1. A panel without visible children leaves both at -1 and shrinks to the frame
  // width.
  if (AutoSize) {
    QRect contents;
    GetControlsRect(contents);
    resize(contents.right() + 1 + FrameWidth(), contents.bottom() + 1 + FrameWidth());
  }
}

// Adds up the same insets that paintEvent takes off, so the two must change together. The
// defaults, one raised outer bevel of width 1, give 1.
int TKXPanel::FrameWidth() const {
  int width = borderWidth_;
  if (bevelOuter_ != bvNone) width += bevelWidth_;
  if (bevelInner_ != bvNone) width += bevelWidth_;
  if (borderStyle_ == bsSingle) width += 1;
  return width;
}

void TKXPanel::GetControlsRect(QRect& rect) {
  rect.setLeft(0);
  rect.setTop(0);
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // isVisibleTo() also counts children of a panel that is itself still hidden, as it may be
    // while loading.
    if (!child || child->isWindow() || !child->isVisibleTo(this)) continue;
    if (auto* panel = qobject_cast<TKXPanel*>(child)) {
      // A nested panel's contents count from its own top; its right edge is taken as measured.
      const int savedBottom = rect.bottom();
      // The bottom starts again at -1 so that the nested contents are measured alone. With 99
      // saved and a nested panel at y 40 whose contents end at 79, the result is 119.
      rect.setBottom(-1);
      panel->GetControlsRect(rect);
      rect.setBottom(std::max(savedBottom, rect.bottom() + panel->y()));
    } else if (auto* frame = qobject_cast<TKXCustomFrame*>(child)) {
      GetFrameControlsRect(frame, rect);
    } else {
      WidenBy(child, rect);
    }
  }
}

void TKXPanel::SetBevelInner(TBevelCut bevel) {
  bevelInner_ = bevel;
  update();
}

void TKXPanel::SetBevelOuter(TBevelCut bevel) {
  bevelOuter_ = bevel;
  update();
}

void TKXPanel::SetBevelWidth(int width) {
  bevelWidth_ = width;
  update();
}

void TKXPanel::SetBorderWidth(int width) {
  borderWidth_ = width;
  update();
}

void TKXPanel::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  update();
}

void TKXPanel::SetTransparent(bool transparent) {
  Transparent = transparent;
  // Together with the early return in paintEvent this lets the parent show through; border, bevels
  // and caption then disappear too.
  setAutoFillBackground(!transparent);
  update();
}

void TKXPanel::SetCaption(AnsiText caption) {
  caption_ = caption;
  update();
}

void TKXPanel::SetPanelAlignment(TAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TKXPanel::paintEvent(QPaintEvent*) {
  if (Transparent) return;
  QPainter painter(this);
  QRect area = rect();
  if (borderStyle_ == bsSingle) {
    painter.setPen(Qt::black);
    // drawRect() outlines one pixel beyond the rectangle's width and height, so without the -1 the
    // right and bottom edges would be clipped.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(1, 1, -1, -1);
  }
  area = DrawBevel(painter, area, bevelOuter_, bevelWidth_);
  area.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  area = DrawBevel(painter, area, bevelInner_, bevelWidth_);
  if (caption_.empty()) return;
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(area, CaptionAlignment(alignment_), AnsiToQString(caption_));
}

void TKXPanel::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  ResizeFrame();
}

bool TKXPanel::event(QEvent* event) {
  // The base class handles the event before the frames measure the panel again.
  const bool handled = TKXWinControl::event(event);
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) ResizeFrame();
  return handled;
}

void TKXPanel::ResizeFrame() {
  // The walk goes on past the first frame, so nested frames adjust from the innermost outwards.
  for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
    if (ComponentTag(owner) != tagFrame) continue;
    if (auto* frame = qobject_cast<TKXCustomFrame*>(owner); frame && frame->AutoSize) frame->AdjustAutoSize();
  }
}
