/*
 * Shows a radio button whose check is set from outside: a left-button release inside it or a
 * choosing key only sends WM_SelectChange with Index to the parent widget. The check on screen
 * follows later, when SetChecked is called. Focus changes pass through SetActive and SetInactive,
 * which set the colours, and painting is left to PaintRadioButton.
 */
#include "KXRadioButton.h"

#include "KXRadioPaint.h"

#include "framework/controls/KXLibraryEvents.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

void SetWidgetTextColor(QWidget* widget, TColor color) {
  QPalette p = widget->palette();
  // A TColor keeps red in its lowest byte, then green, then blue, so 0x0000FF gives pure red.
  p.setColor(QPalette::WindowText, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
  widget->setPalette(p);
}

TKXRadioButton::TKXRadioButton(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  Tag = kTag;
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
  resize(120, DefaultControlHeight * Globals->ScalePercentage / 100);
  Transparent = true;
  if (auto* group = dynamic_cast<TKXWinControl*>(parent)) SetColor(group->GetColor());
  SetWidgetTextColor(this, Globals->CheckMarkInactive);
}

bool TKXRadioButton::SetChecked(bool checked) {
  if (checked != checked_) {
    checked_ = checked;
    update();
  }
  return true;
}

int TKXRadioButton::computeAutoHeight() const { return RadioTextHeight(this, AnsiToQString(text_)); }

void TKXRadioButton::SetAutoHeight(bool autoHeight) {
  autoHeight_ = autoHeight;
  // The width stays, because the text is wrapped into it; switching the automatic height off
  // leaves the last height.
  if (autoHeight) resize(width(), computeAutoHeight());
}

void TKXRadioButton::SetText(AnsiText text) {
  text_ = text;
  if (autoHeight_) resize(width(), computeAutoHeight());
  update();
}

void TKXRadioButton::ReportChoice() {
  if (!parentWidget()) return;
  // sendEvent delivers at once and does not take the event over, so it can live on the stack.
  TKXMessageEvent choice(WM_SelectChange, Index, 0);
  QCoreApplication::sendEvent(parentWidget(), &choice);
}

void TKXRadioButton::mouseReleaseEvent(QMouseEvent* event) {
  TKXWinControl::mouseReleaseEvent(event);
  // Dragging off the button before releasing cancels the choice.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  if (OnClick) OnClick(this);
  ReportChoice();
}

void TKXRadioButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // A key reports the choice without calling OnClick, and the event still goes on to the base
  // class.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_X) ReportChoice();
  TKXWinControl::keyPressEvent(event);
}

void TKXRadioButton::SetActive() {
  TKXWinControl::SetActive();
  SetColor(Globals->CheckMarkActive);
  SetWidgetTextColor(this, Globals->CheckTextActive);
}

void TKXRadioButton::SetInactive() {
  TKXWinControl::SetInactive();
  SetWidgetTextColor(this, Globals->CheckMarkInactive);
}

void TKXRadioButton::focusInEvent(QFocusEvent* event) {
  TKXWinControl::focusInEvent(event);
  SetActive();
}

void TKXRadioButton::focusOutEvent(QFocusEvent* event) {
  TKXWinControl::focusOutEvent(event);
  SetInactive();
}

void TKXRadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintRadioButton(painter, this, checked_, AnsiToQString(text_));
}
