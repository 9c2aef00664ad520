/*
 * Steps the number of an associated integer or real edit up or down when one of two drawn buttons
 * is pressed. A mouse press goes to Press, which notes the button in pressed_ and calls Klik; Klik
 * leaves the work to OnUpDown if set, otherwise to the step method for the edit's type. That
 * method changes the bound item, or the text of an unbound edit, then reports the change and
 * refreshes the edit. pressed_ gives both the direction of the step and the sunken look, so it
 * must be set before Klik; the release clears it.
 */
#include "KXUpDown.h"

#include "KXDoubleEdit.h"
#include "KXIntEdit.h"
#include "KXIntItem.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataObject.h"
#include "core/numbers/KXEvaluator.h"
#include "framework/document/KXConfig.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TKXUpDown::TKXUpDown(QWidget* parent) : TKXWinControl(parent) {
  // Clicking the arrows must not take the keyboard focus from the edit.
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  resize(13 * Globals->ScalePercentage / 100, DefaultControlHeight * Globals->ScalePercentage / 100);
}

void TKXUpDown::SetAssociate(QWidget* control) {
  auto* edit = qobject_cast<TKXMainEdit*>(control);
  // Any other control is ignored, and the earlier association and position stay.
  if (!qobject_cast<TKXIntEdit*>(control) && !qobject_cast<TKXDoubleEdit*>(control)) return;
  associate_ = edit;
  const QRect g = edit->geometry();
  // Placed once, directly right of the edit and two thirds as wide as high: 14 by 21 for an edit
  // 21 high. A later move of the edit is not followed here.
  setGeometry(g.left() + g.width(), g.top(), g.height() * 2 / 3, g.height());
}

void TKXUpDown::Klik() {
  if (OnUpDown) {
    OnUpDown(this, pressed_);
    return;
  }
  // The QPointer turns null when the edit is destroyed, and then neither branch runs.
  if (qobject_cast<TKXIntEdit*>(associate_.data())) {
    StepIntEdit();
  } else if (qobject_cast<TKXDoubleEdit*>(associate_.data())) {
    StepDoubleEdit();
  }
}

namespace {

// The number a text shows, evaluated as the box reads its entries; 0 when it is none.
long double TextNumber(const AnsiString& text) {
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  const long double value = Evaluate(text.c_str(), errorPosition, errorMessage);
  return errorMessage || std::isnan(value) ? 0 : value;
}

}  // namespace

void TKXUpDown::StepIntEdit() {
  auto* edit = static_cast<TKXIntEdit*>(associate_.data());
  // udDown alone subtracts; with udNone, as when Klik is called without a press, the step goes up.
  const std::int64_t step = IntegerStep(Step, pressed_);
  TKXDataObject* data = GetOwnerDataObject(edit);
  std::int64_t value = 0;
  if (data && !edit->Reference.empty()) {
    const char* path = edit->Reference.c_str();
    value = ReadIntItem(data, path, edit->IntType);
    // A box that shows its empty value as empty stays empty.
    if (edit->allowedNaN && value == IntTypeRange(edit->IntType).empty) return;
    value = StepInteger(value, step, edit->IntType, edit->MinValue, edit->MaxValue);
    WriteIntItem(data, path, edit->IntType, value);
  } else {
    // Converting a long double outside the 64-bit range is undefined, so the value is first held
    // just inside it. Fractions are cut towards zero: 7.9 counts as 7.
    const long double shown = std::clamp(std::trunc(TextNumber(edit->GetText())), -9.2e18L, 9.2e18L);
    value = StepInteger(std::int64_t(shown), step, edit->IntType, edit->MinValue, edit->MaxValue);
    edit->SetText(edit->FormatValue(value));
  }
  if (edit->OnChangeData) edit->OnChangeData(edit, std::int32_t(value), false);
  CallHook(Globals->OnDataChanged, edit);
  // Comes after the handler and the hook, so the edit shows what they may have made of the item.
  edit->GetData();
}

void TKXUpDown::StepDoubleEdit() {
  auto* edit = static_cast<TKXDoubleEdit*>(associate_.data());
  const double step = RealStep(Step, pressed_);
  TKXDataObject* data = GetOwnerDataObject(edit);
  double value = 0;
  if (data && !edit->Reference.empty()) {
    const char* path = edit->Reference.c_str();
    value = data->GetDouble(path);
    // An empty value stays empty.
    if (std::isnan(value)) return;
    // The new value is stored before anyone is told, so handlers that read the item see it.
    value = StepReal(value, step, edit->MinValue, edit->MaxValue);
    data->SetDouble(path, value);
  } else {
    // A text without a number counts as 0 here, so an empty unbound box steps up to 1 with step 1
    // and no limits, whereas an empty bound item is left alone.
    value = StepReal(double(TextNumber(edit->GetText())), step, edit->MinValue, edit->MaxValue);
    edit->SetText(edit->FormatValue(value));
  }
  if (edit->OnChangeData) edit->OnChangeData(edit, value, false);
  CallHook(Globals->OnDataChanged, edit);
  edit->GetData();
}

void TKXUpDown::Press(int y) {
  // The split at half the height matches paintEvent: at height 21, rows 0 to 9 are up and the rest
  // down.
  pressed_ = y < height() / 2 ? udUp : udDown;
  update();
  Klik();
}

void TKXUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press(int(event->position().y()));
  TKXWinControl::mousePressEvent(event);
}

void TKXUpDown::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends the second press of a fast pair as a double click, so without this every other quick
  // click would be lost.
  if (event->button() == Qt::LeftButton) Press(int(event->position().y()));
  TKXWinControl::mouseDoubleClickEvent(event);
}

void TKXUpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ != udNone) {
    pressed_ = udNone;
    update();
  }
  TKXWinControl::mouseReleaseEvent(event);
}

namespace {

// A button's frame, raised or sunken, and its black triangle drawn line by line.
void PaintButton(QPainter& painter, QRect r, bool pressed, bool up) {
  painter.fillRect(r, QColor(0xF0, 0xF0, 0xF0));
  // Swapping the two edge colours is what makes the frame look sunken.
  const QColor light = pressed ? Qt::gray : Qt::white;
  const QColor dark = pressed ? Qt::white : Qt::gray;
  painter.setPen(light);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(dark);
  // The dark edges start one pixel in, so they do not paint over the corners of the light ones.
  painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
  painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
  painter.setPen(Qt::black);
  // Half the triangle's base, which is also its number of rows; at least 1, so a very narrow
  // button still gets a point.
  const int half = std::max(1, (r.width() - 4) / 2);
  const int centre = r.left() + r.width() / 2;
  const int top = r.top() + (r.height() - half) / 2;
  // The up triangle grows downwards from its tip, the down triangle shrinks towards it.
  int y = up ? top + half - 1 : top;
  const int direction = up ? -1 : 1;
  // Line lengths are odd to stay symmetrical about the centre. Width 14 gives half 5: rows of 9,
  // 7, 5 and 3 pixels, then the single point at the tip.
  for (int line = 2 * half - 1; line >= 2; line -= 2) {
    painter.drawLine(centre - line / 2, y, centre + line / 2, y);
    y += direction;
  }
  painter.drawPoint(centre, y);
}

}  // namespace

void TKXUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int middle = height() / 2;
  PaintButton(painter, QRect(0, 0, width(), middle), pressed_ == udUp, true);
  // The lower button takes the spare row of an odd height: 21 splits into 10 and 11.
  PaintButton(painter, QRect(0, middle, width(), height() - middle), pressed_ == udDown, false);
}
