/*
 * Shows a radio button that reads and writes its own data item. A click or a choosing key goes
 * through Click to SetCheck, which first updates the shown state and then calls SetData to store
 * it, notify the listeners and let the grid know. GetData runs the other way and only shows.
 * SetData without a value stores checked_, so ShowCheck has to come before it.
 */
#include "KXRadioButtonG.h"

#include "KXRadioButton.h"
#include "KXRadioPaint.h"

#include "framework/controls/KXComponent.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXLibraryEvents.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QKeyEvent>
#include <QPainter>

TKXRadioButtonG::TKXRadioButtonG(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  Tag = kTag;
  resize(120, DefaultControlHeight * Globals->ScalePercentage / 100);
  Transparent = true;
  SetWidgetTextColor(this, Globals->CheckMarkInactive);
}

void TKXRadioButtonG::ShowCheck(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  update();
}

bool TKXRadioButtonG::GetChecked() { return checked_; }

void TKXRadioButtonG::SetChecked(bool checked) {
  ShowCheck(checked);
  SetData(nullptr, setStore);
}

void TKXRadioButtonG::SetChecked() { SetCheck(true); }

void TKXRadioButtonG::SetCheck(bool checked) {
  ShowCheck(checked);
  // The grid hears of the change only after a successful store; without a Reference or a data
  // object the check is shown but nothing is posted.
  if (SetData(nullptr, setStore) && ControlMaster) PostLibraryMessage(ControlMaster, WM_GRID_COMMAND, 7);
}

void TKXRadioButtonG::Click() {
  if (AllowUncheck) {
    SetCheck(!GetChecked());
  } else {
    // A click on a button already checked stores the same state again, so the change handlers run
    // again too.
    SetCheck(true);
  }
  if (OnClick) OnClick(this);
}

// Loading shows the stored state and writes nothing.
void TKXRadioButtonG::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  if (IntType == itBool) {
    ShowCheck(data->GetBool(Reference.c_str()));
  } else {
    // Only the button's own byte counts as checked: with Index 3, a stored 3 shows the check,
    // while 0 or 1 shows none.
    ShowCheck(data->GetByte(Reference.c_str()) == CheckedByte());
  }
}

bool TKXRadioButtonG::SetData(const void* value, eSetOperation) {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return false;
  bool reported;
  if (IntType == itBool) {
    const bool stored = value ? *static_cast<const std::uint8_t*>(value) != 0 : checked_;
    data->SetBool(Reference.c_str(), stored);
    reported = stored;
  } else {
    // A given value is read as one byte and stored as it is. Without one, a checked button with
    // Index 4 stores 4, one with Index 0 stores 1, and an unchecked button stores 0.
    const std::uint8_t stored = value ? *static_cast<const std::uint8_t*>(value) : checked_ ? CheckedByte() : 0;
    data->SetByte(Reference.c_str(), stored);
    reported = stored == CheckedByte();
  }
  // Inside a grid the item is written but neither notification is sent from here.
  if (!IsGridFunction()) {
    if (OnChangeData) OnChangeData(this, reported, false);
    CallHook(Globals->OnDataChanged, this);
  }
  return true;
}

void TKXRadioButtonG::CopyFromPattern(TKXWinControl* pattern, int a, bool b) {
  TKXWinControl::CopyFromPattern(pattern, a, b);
  auto* radio = dynamic_cast<TKXRadioButtonG*>(pattern);
  if (!radio) return;
  IntType = radio->IntType;
  Index = radio->Index;
  AllowUncheck = radio->AllowUncheck;
}

void TKXRadioButtonG::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    TKXWinControl::mousePressEvent(event);
    return;
  }
  // Focus moves before the store, so the control losing it can finish its own focus handling
  // first.
  setFocus(Qt::MouseFocusReason);
  Click();
}

void TKXRadioButtonG::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_X) {
    // With Ctrl held, these keys are left to the base class.
    if (!(event->modifiers() & Qt::ControlModifier)) {
      Click();
      event->accept();
      return;
    }
  }
  TKXWinControl::keyPressEvent(event);
}

void TKXRadioButtonG::SetActive() {
  TKXWinControl::SetActive();
  SetColor(Globals->CheckMarkActive);
  SetWidgetTextColor(this, Globals->CheckTextActive);
}

void TKXRadioButtonG::SetInactive() {
  TKXWinControl::SetInactive();
  SetWidgetTextColor(this, Globals->CheckMarkInactive);
}

void TKXRadioButtonG::focusInEvent(QFocusEvent*) { SetActive(); }
void TKXRadioButtonG::focusOutEvent(QFocusEvent*) { SetInactive(); }

void TKXRadioButtonG::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintRadioButton(painter, this, checked_, AnsiToQString(Text));
}
