/*
 * Draws a check box and carries its state between the window, the bound item and the undo list. A
 * click or a key shows the new state with SetChecked first and then stores it with SetData;
 * GetData goes the other way. checked_ is the state shown and storedState_ the one last loaded or
 * stored, so after the window has changed, storedState_ still holds the old state for the undo
 * item. applyingUndo_ silences CreateUndo while ApplyUndo sends a saved state down the same path.
 */
#include "KXCheckBox.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXQtColor.h"
#include "framework/controls/KXSheetCell.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The saved state in a check box's undo item; ApplyUndo ignores an item whose data is not of this
// type.
struct TCheckState : TKXUndoData {
  explicit TCheckState(bool c) : checked(c) {}
  bool checked;
};

constexpr std::uint8_t kCheckUndoMarker = 2;

}  // namespace

TKXCheckBox::TKXCheckBox(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  Tag = 0x3010300;
  Transparent = true;
  setAutoFillBackground(false);
  QFont boxFont = font();
  boxFont.setPointSize(10);
  setFont(boxFont);
  resize(120, DefaultControlHeight);
  SetTextColor(Globals->CheckMarkInactive);
}

void TKXCheckBox::SetTextColor(TColor color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(palette);
}

void TKXCheckBox::SetText(AnsiText text) {
  text_ = text;
  update();
}

void TKXCheckBox::SetChecked(bool checked, bool force) {
  if (!force && ReadOnly) return;
  // Setting the state already shown ends here, so OnCheckChanged is called for real changes only,
  // and after checked_ holds the new state.
  if (checked == checked_) return;
  checked_ = checked;
  update();
  if (OnCheckChanged) OnCheckChanged(this);
}

void TKXCheckBox::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXWinControl::CopyFromPattern(pattern, index, clear);
  // A pattern of another class passes on only what the base class copies.
  auto* box = qobject_cast<TKXCheckBox*>(pattern);
  if (!box) return;
  text_ = box->text_;
  OnChangeData = box->OnChangeData;
  TextAlignment = box->TextAlignment;
  CheckAlignment = box->CheckAlignment;
  IntType = box->IntType;
  BitNr = box->BitNr;
}

void TKXCheckBox::CreateUndo(eUndoItemKind kind, bool state) {
  if (applyingUndo_) return;
  RecordUndo(kind, std::make_unique<TCheckState>(state), kCheckUndoMarker, "Změna zaškrtávacího políčka"_cp);
}

void TKXCheckBox::GetData() {
  if (ControlFunction == cfGridPattern && ControlMaster) return;
  // Recorded before the load below replaces checked_.
  CreateUndo(eUndoItemKind::DependentValue, checked_);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  loading_ = inSetData_ = true;
  // Forced, so that a read-only box also shows what its item holds.
  SetChecked(ReadCheckItem(data, Reference.c_str(), IntType, BitNr), true);
  loading_ = inSetData_ = false;
  storedState_ = checked_;
}

bool TKXCheckBox::SetData(const void* value, eSetOperation operation) {
  if (ControlFunction == cfGridPattern && ControlMaster) return false;
  // The item records the state before the change, so that undo brings it back.
  CreateUndo(operation == setQuiet ? eUndoItemKind::DependentValue : eUndoItemKind::SingleValue, storedState_);
  if (value) {
    inSetData_ = true;
    SetChecked(*static_cast<const bool*>(value));
    inSetData_ = false;
  }
  const bool state = value ? *static_cast<const bool*>(value) : checked_;
  TKXDataObject* data = GetOwnerDataObject(this);
  // With no bound item nothing is stored: the handler alone learns the state, even for a quiet
  // operation, and the result is false.
  if (Reference.empty() || !data) {
    if (OnChangeData) OnChangeData(this, state, false);
    return false;
  }
  const bool changed = WriteCheckItem(data, Reference.c_str(), IntType, BitNr, state);
  // Must follow CreateUndo above, which still needs the old value.
  storedState_ = state;
  // Quiet stores and boxes that serve a grid call neither OnChangeData nor the program-wide hook.
  const bool reported = ControlFunction != cfGridPattern && ControlFunction != cfGridControl && operation != setQuiet;
  if (reported && OnChangeData) OnChangeData(this, state, false);
  if (changed) {
    if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->DataChanged();
  }
  // The program hears of the change once the sheet's owner has computed what follows from it.
  if (reported) CallHook(Globals->OnDataChanged, this);
  return true;
}

void TKXCheckBox::ChangeData(bool fromLoaded) {
  if (OnChangeData) OnChangeData(this, checked_, fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXCheckBox::ApplyUndo(TKXUndoItem& item) {
  auto* state = dynamic_cast<TCheckState*>(item.data.get());
  if (!state) return;
  // The state shown now goes to the other list, so that the change can be made again.
  RecordUndo(item.kind == eUndoItemKind::DependentValue ? eUndoItemKind::DependentValue : eUndoItemKind::SingleValue,
             std::make_unique<TCheckState>(checked_), kCheckUndoMarker, "Změna zaškrtávacího políčka"_cp);
  // Set only after the present state has been recorded by RecordUndo directly; from here on
  // SetData would otherwise record the same change a second time.
  applyingUndo_ = true;
  SetChecked(state->checked);
  SetData(nullptr, setStore);
  applyingUndo_ = false;
  setFocus(Qt::OtherFocusReason);
  SetActive();
}

void TKXCheckBox::SetActive() {
  SetColor(Globals->CheckMarkActive);
  setAutoFillBackground(true);
  SetTextColor(Globals->CheckTextActive);
  TKXWinControl::SetActive();
}

void TKXCheckBox::SetInactive() {
  SetTextColor(Globals->CheckMarkInactive);
  TKXWinControl::SetInactive();
  // A transparent box fills its background only while it is active, so leaving it turns the fill
  // off again.
  setAutoFillBackground(!Transparent);
}

void TKXCheckBox::focusInEvent(QFocusEvent* event) {
  SetActive();
  TKXWinControl::focusInEvent(event);
}

void TKXCheckBox::focusOutEvent(QFocusEvent* event) {
  SetInactive();
  TKXWinControl::focusOutEvent(event);
}

void TKXCheckBox::changeEvent(QEvent* event) {
  TKXWinControl::changeEvent(event);
  // SetTextColor sets the palette, and Qt reports that through this same method; reacting to
  // EnabledChange alone keeps the two from calling each other without end.
  if (event->type() != QEvent::EnabledChange) return;
  if (isEnabled()) {
    SetColor(GetInactiveColorUse() ? GetInactiveColor() : Globals->InactiveBackground);
    SetTextColor(Globals->CheckMarkInactive);
  } else {
    SetColor(Globals->DisabledBackground);
    SetTextColor(Globals->CheckTextDisabled);
  }
}

void TKXCheckBox::Toggle() { UserSets(!checked_); }

void TKXCheckBox::UserSets(bool checked) {
  // Tested here as well as in SetChecked, since SetData does not look at ReadOnly and would store
  // regardless.
  if (ReadOnly) return;
  SetChecked(checked);
  // With no value given SetData stores checked_, so SetChecked has to come first.
  SetData(nullptr, setStore);
}

void TKXCheckBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  TKXWinControl::mousePressEvent(event);
}

void TKXCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed_) {
    // Cleared wherever the button is released; a press dragged out of the box and let go there
    // toggles nothing.
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
      Toggle();
      // Called after the store, so the handler finds the new state already in place.
      if (OnClick) OnClick(this);
    }
  }
  TKXWinControl::mouseReleaseEvent(event);
}

void TKXCheckBox::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Space: Toggle(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Ctrl+Enter leaves the state alone and, like the other keys, goes on to the base class.
      if (!ctrl) Toggle();
      break;
    case Qt::Key_Delete: UserSets(false); break;
    case Qt::Key_X: UserSets(true); break;
    default: break;
  }
  TKXWinControl::keyPressEvent(event);
}

void TKXCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (autoFillBackground()) painter.fillRect(rect(), ToQColor(GetColor()));
  const QRect r = rect();
  const int s = DefaultControlHeight * Globals->ScalePercentage / 100;
  QRect square;
  QRect caption = r;
  if (TextAlignment == taRight) {
    square.setLeft(r.left());
    caption.setLeft(r.left() + s + 2);
  } else {
    // QRect's right edge is inclusive. In a box 100 wide with s = 20, right() is 99, the square
    // covers 80 to 99 and the caption ends at 77, which leaves a gap of two pixels.
    square.setLeft(r.right() + 1 - s);
    caption.setRight(r.right() - s - 2);
  }
  // Width and height are counted from the left and top edges, so each is set after its edge.
  square.setWidth(s);
  switch (CheckAlignment) {
    case caTop: square.setTop(r.top()); break;
    case caBottom: square.setTop(r.bottom() + 1 - s); break;
    // With a height of 30 and s = 20 the top is (0 + 29 + 1 - 20) / 2 = 5, leaving 5 pixels above
    // and below.
    case caCenter: square.setTop((r.top() + r.bottom() + 1 - s) / 2); break;
  }
  square.setHeight(s);
  // Whole-number division: at 150 percent the inset is 450 / 100 = 4.
  const int inset = 3 * Globals->ScalePercentage / 100;
  QStyleOptionButton option;
  option.initFrom(this);
  // The square keeps the window colours whatever the state's background.
  option.palette.setColor(QPalette::Base, ToQColor(Globals->InactiveBackground));
  option.palette.setColor(QPalette::Window, ToQColor(Globals->InactiveBackground));
  option.palette.setColor(QPalette::Text, ToQColor(Globals->InactiveText));
  option.palette.setColor(QPalette::WindowText, ToQColor(Globals->InactiveText));
  option.rect = square.adjusted(inset, inset, -inset, -inset);
  // Focus is shown by the active colours of the whole box, so the style is not told of it.
  option.state &= ~QStyle::State_HasFocus;
  option.state |= checked_ ? QStyle::State_On : QStyle::State_Off;
  if (!isEnabled()) option.state &= ~QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
  // Taken from the widget's own palette, where SetTextColor puts the state's colour, and not from
  // the option's palette changed above.
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                   AnsiToQString(text_));
}
