/*
 * Makes a set of radio button children act as one integer field. A button's choice arrives as a
 * WM_SelectChange event, goes through ButtonChosen to SetData, and there is validated, kept in
 * value_, shown on the buttons and written to the data object. GetData goes the other way, from
 * the data object to the buttons. Both hand the old value to the undo helpers before value_
 * changes.
 */
#include "KXGroupBox.h"

#include "KXRadioButton.h"
#include "KXValueUndo.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace {

const char* GroupBoxUndoText() { return "Změna zaškrtávacího políčka"_cp; }

}  // namespace

TKXGroupBox::TKXGroupBox(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmNavigable;
  Tag = kTag;
  setFocusPolicy(Qt::NoFocus);
  resize(180, 180);
  SetColor(Globals->ButtonFace);
}

std::int32_t TKXGroupBox::GetCurSel() const {
  for (QObject* child : children()) {
    // The 0 returned when nothing is checked looks the same as a checked button whose Index is 0.
    if (auto* button = dynamic_cast<TKXRadioButton*>(child); button && button->IsChecked()) return button->Index;
  }
  return 0;
}

bool TKXGroupBox::SetCurSel(std::int32_t index) {
  bool matched = false;
  // Every button is visited, even after a match, since the others must be unchecked. Buttons
  // sharing an Index are checked together.
  for (QObject* child : children()) {
    auto* button = dynamic_cast<TKXRadioButton*>(child);
    if (!button) continue;
    button->SetChecked(button->Index == index);
    button->repaint();
    matched = matched || button->Index == index;
  }
  return matched;
}

void TKXGroupBox::SetHideBorder(bool hide) {
  hideBorder_ = hide;
  update();
}

void TKXGroupBox::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  std::int32_t shown = NoDataDefault;
  if (!Reference.empty() && data) {
    // The undo step has to be recorded while value_ still holds the old value.
    RecordValueUndo(this, eUndoItemKind::DependentValue, value_, GroupBoxUndoText());
    value_ = ReadChoiceItem(data, Reference.c_str(), IntType);
    shown = value_;
  }
  // Without bound data only the buttons show NoDataDefault; value_ stays as it was.
  SetCurSel(shown);
}

bool TKXGroupBox::SetData(const void* value, eSetOperation operation) {
  // This must be built before value_ is assigned. While ApplyUndo runs, the last argument is
  // false.
  TKXStoreUndo undo(this, value_, operation, GroupBoxUndoText(), !applyingUndo_);
  const std::int32_t stored = value ? *static_cast<const std::int32_t*>(value) : value_;
  bool canChange = true;
  if (OnValidate) OnValidate(this, stored, canChange);
  if (!canChange) return false;
  value_ = stored;
  SetCurSel(stored);
  TKXDataObject* data = GetOwnerDataObject(this);
  // An unbound group still takes the value and calls OnChangeData, but answers false because
  // nothing was written.
  if (Reference.empty() || !data) {
    if (OnChangeData) OnChangeData(this, stored, false);
    return false;
  }
  WriteIntItem(data, Reference.c_str(), IntType, stored);
  if (OnChangeData) OnChangeData(this, stored, false);
  CallHook(Globals->OnDataChanged, this);
  return true;
}

void TKXGroupBox::ChangeData(bool fromLoaded) {
  if (OnChangeData) OnChangeData(this, GetCurSel(), fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXGroupBox::ButtonChosen(std::int32_t index) {
  if (ReadOnly) return;
  if (index != value_) {
    // Choosing the current button again clears the group if AllowUncheck is set: with value_ 2, a
    // second choice of 2 stores 0. Otherwise it does nothing.
    SetData(&index, setStore);
  } else if (AllowUncheck) {
    std::int32_t none = 0;
    SetData(&none, setStore);
  }
}

bool TKXGroupBox::event(QEvent* event) {
  if (event->type() == QEvent::Type(WM_SelectChange)) {
    ButtonChosen(std::int32_t(static_cast<TKXMessageEvent*>(event)->WParam()));
    return true;
  }
  return TKXWinControl::event(event);
}

void TKXGroupBox::ApplyUndo(TKXUndoItem& item) {
  ApplyValueUndo(this, item, value_, GroupBoxUndoText(), [this](std::int32_t saved, eSetOperation) {
    // The saved value goes back through SetData, so validation and change events run as for a
    // user's choice; the flag tells SetData that this is an undo.
    applyingUndo_ = true;
    SetData(&saved, setStore);
    applyingUndo_ = false;
  });
  setFocus();
  SetActive();
}

void TKXGroupBox::paintEvent(QPaintEvent*) {
  // Hiding the border hides the caption too, as both are drawn by the one call below.
  if (hideBorder_) return;
  QPainter painter(this);
  QStyleOptionGroupBox box;
  box.initFrom(this);
  box.text = AnsiToQString(Text);
  box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  box.textAlignment = Qt::AlignLeft;
  box.lineWidth = 1;
  box.textColor = palette().color(QPalette::WindowText);
  style()->drawComplexControl(QStyle::CC_GroupBox, &box, &painter, this);
}
