/*
 * Draws a button with a colour swatch and lets the user change the colour by a click. A click goes
 * through Click, which asks ChooseColor, stores the result with SetPickedColor and then tells
 * OnColorChanged. SetPickedColor also writes the bound data item, and GetData reads it back. The
 * chooser hook is shared by all picks, and an undo step surrounds each click.
 */
#include "framework/editor/dialogs/KXColorPick.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

TKXColorPick::ChooseColorHook& Chooser() {
  static TKXColorPick::ChooseColorHook chooser;
  return chooser;
}

// The caller's colour is written only after a valid choice; QColorDialog reports a cancel as an
// invalid colour.
bool ChooseColor(QColor& color, QWidget* parent) {
  if (Chooser()) return Chooser()(color, parent);
  const QColor chosen = QColorDialog::getColor(color, parent);
  if (!chosen.isValid()) return false;
  color = chosen;
  return true;
}

// Marks where the pick's undo step begins or ends, as a click of the library's buttons does.
void RecordPickMark(TKXColorPick* pick, eUndoItemKind kind) {
  TKXUndoItem item;
  item.window = pick;
  item.kind = kind;
  item.form = FindOwnerForm(pick);
  item.description = "Stisknutí tlačítka"_cp;
  Globals->UndoStack->AddItem(std::move(item));
}

// Closes the pick's undo step, also when a handler throws.
class PickUndoStep {
 public:
  // Without an undo stack pick_ stays null, so the destructor writes no end mark for a step that
  // never began. It tests the stack again because handlers run in between.
  explicit PickUndoStep(TKXColorPick* pick) : pick_(Globals->UndoStack ? pick : nullptr) {
    if (pick_) RecordPickMark(pick_, eUndoItemKind::GroupBegin);
  }
  ~PickUndoStep() {
    if (pick_ && Globals->UndoStack) RecordPickMark(pick_, eUndoItemKind::GroupEnd);
  }
  PickUndoStep(const PickUndoStep&) = delete;
  PickUndoStep& operator=(const PickUndoStep&) = delete;

 private:
  TKXColorPick* pick_;
};

}  // namespace

TKXColorPick::TKXColorPick(QWidget* parent) : QPushButton(" ", parent) {
  setMinimumSize(65, 22);
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TKXColorPick::SetChooseColor(ChooseColorHook hook) { Chooser() = std::move(hook); }

// The item holds red in the lowest byte: red 255, green 128 and blue 0 are stored as 0x000080FF.
// OnColorChanged is not called from here, so code can set a colour without looking like the user.
void TKXColorPick::SetPickedColor(const QColor& color) {
  if (TKXDataObject* data = Reference.empty() ? nullptr : ::GetOwnerDataObject(this))
    data->SetDword(Reference.c_str(), std::uint32_t(color.red() | color.green() << 8 | color.blue() << 16));
  pickedColor_ = color;
  update();
}

void TKXColorPick::GetData() {
  TKXDataObject* data = Reference.empty() ? nullptr : ::GetOwnerDataObject(this);
  if (!data) return;
  const std::uint32_t bgr = data->GetDword(Reference.c_str());
  SetPickedColor(QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)));
}

void TKXColorPick::SetEditable(bool editable) {
  editable_ = editable;
  update();
}

unsigned TKXColorPick::PickedRgb() const { return pickedColor_.rgb() & 0xFFFFFF; }

void TKXColorPick::SetPickedRgb(unsigned rgb) { SetPickedColor(QColor::fromRgb(rgb & 0xFFFFFF)); }

// What the pick and its handlers change is undone in one step.
void TKXColorPick::Click() {
  // Opened before the early returns, so that each way out of the method passes the destructor and
  // closes the step.
  const PickUndoStep step(this);
  if (!editable_) return;
  QColor color = pickedColor_;
  if (!ChooseColor(color, this)) return;
  // Stored before the handler runs, which can then read the new colour from the pick or from the
  // bound item.
  SetPickedColor(color);
  if (OnColorChanged) OnColorChanged(this);
}

void TKXColorPick::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The button's text is a single blank; cleared here so that the style draws only the button
  // itself.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect r = rect();
  const int h = r.height();
  // An editable pick leaves a square at the right for the sign. At 65 x 22 the swatch runs from 4
  // to 43 and the sign starts at 46; without the sign the swatch runs to 60.
  const int right = editable_ ? r.right() - h + 1 : r.right() - 4;
  const QRect swatch(QPoint(r.left() + 4, r.top() + 4), QPoint(right, r.bottom() - 4));
  painter.fillRect(swatch, pickedColor_);
  painter.setPen(Qt::darkGray);
  // drawRect draws its right and bottom lines one pixel outside the rectangle, so it is made
  // smaller to stay on the swatch.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = swatch.adjusted(-2, -2, 2, 2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
  if (!editable_) return;
  // The picker's sign: a small palette of three colours.
  const QRect sign(r.right() - h + 4, r.top() + 4, h - 8, h - 8);
  const int third = sign.height() / 3;
  painter.fillRect(QRect(sign.left(), sign.top(), sign.width(), third), QColor(220, 40, 40));
  painter.fillRect(QRect(sign.left(), sign.top() + third, sign.width(), third), QColor(40, 160, 40));
  // The last strip takes the rest of the division: a height of 14 gives strips of 4, 4 and 6.
  painter.fillRect(QRect(sign.left(), sign.top() + 2 * third, sign.width(), sign.height() - 2 * third), QColor(40, 80, 220));
}
