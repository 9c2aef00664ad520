/*
 * Joins a string box and a label into one control that keeps an expression and shows its result
 * beside it. The inner box passes its loads, stores and text changes to the surrounding
 * TKXExpEdit, which alone deals with the data item: GetData fills the box from it, and SetData
 * evaluates the text but stores the expression itself. The label is worked out from the text in
 * the box, so the result follows the typing before anything is stored.
 */
#include "KXExpEdit.h"

#include "KXExpressionResult.h"
#include "KXNumberText.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/numbers/KXEvaluator.h"
#include "core/numbers/KXExpression.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

// Null when the box sits in some other parent; the callers then leave the owner's part out, and
// SetData reports success.
TKXExpEdit* ParentExpEdit(QWidget* edit) { return qobject_cast<TKXExpEdit*>(edit->parentWidget()); }

constexpr int kInitialEditWidth = 120;

}  // namespace

TKXStringEditExp::TKXStringEditExp(QWidget* parent) : TKXStringEdit(parent) {}

void TKXStringEditExp::GetData() {
  if (TKXExpEdit* owner = ParentExpEdit(this)) owner->GetData();
}

bool TKXStringEditExp::SetData(const void* text, eSetOperation operation) {
  TKXExpEdit* owner = ParentExpEdit(this);
  return owner ? owner->SetData(text, operation) : true;
}

void TKXStringEditExp::DefaultKeyHandling(QKeyEvent* event) {
  // Asked before the key is handled but acted on afterwards, when the pasted text is in the box.
  const bool paste = event->matches(QKeySequence::Paste);
  TKXStringEdit::DefaultKeyHandling(event);
  // A pasted expression is stored at once.
  if (paste) SetData(nullptr, setStore);
}

void TKXStringEditExp::TextChanged() {
  TKXStringEdit::TextChanged();
  if (TKXExpEdit* owner = ParentExpEdit(this)) owner->WriteLabelResult();
}

void TKXStringEditExp::focusInEvent(QFocusEvent* event) {
  TKXStringEdit::focusInEvent(event);
  // Entering the box counts as editing at once, unless the base class has already put it in that
  // state.
  if (ParentExpEdit(this) && GetMStatus() != stEdited) SetEdited();
}

TKXExpEdit::TKXExpEdit(QWidget* parent)
    : TKXWinControl(parent), edit_(new TKXStringEditExp(this)), label_(new TKXLabel(this, "")) {
  NavigationMarks = nmControl;
  Tag = 0x3010104;
  // Only a container: the label beside the box shows the colour of the form.
  setAutoFillBackground(false);
  setPalette(QPalette());
  const int height = DefaultControlHeight * Globals->ScalePercentage / 100;
  resize(241, height);
  // The box inside takes the focus and the keys for the control; only the control is found
  // by the navigation.
  edit_->NavigationMarks = nmNone;
  setFocusProxy(edit_);
  edit_->setGeometry(0, 0, kInitialEditWidth, height);
  label_->setGeometry(kInitialEditWidth + 1, 0, 120, height);
}

void TKXExpEdit::Loaded() {
  TKXWinControl::Loaded();
  // The constructor runs before these properties are set on the control, so the inner box gets its
  // copies here.
  edit_->ControlFunction = ControlFunction;
  edit_->ControlMaster = ControlMaster;
  edit_->Reference = Reference;
  edit_->Alignment = almLeft;
  edit_->setFont(font());
  label_->setFont(font());
}

void TKXExpEdit::SetEditWidth(int width) {
  // The label takes what the box leaves: in a control 300 wide, a box of 200 leaves it 100,
  // starting at 200.
  label_->setGeometry(width, 0, this->width() - width, height());
  edit_->setGeometry(0, 0, width, height());
}

int TKXExpEdit::GetEditWidth() const { return edit_->width(); }

void TKXExpEdit::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  // Only the heights follow the control; the widths stay as SetEditWidth divided them.
  edit_->resize(edit_->width(), height());
  label_->resize(label_->width(), height());
}

void TKXExpEdit::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXWinControl::CopyFromPattern(pattern, index, clear);
  auto* edit = qobject_cast<TKXExpEdit*>(pattern);
  if (!edit) return;
  ResultText = edit->ResultText;
  DecimalPlaces = edit->DecimalPlaces;
  SetEditWidth(edit->GetEditWidth());
  edit_->ControlFunction = ControlFunction;
  edit_->ControlMaster = edit->ControlMaster;
  edit_->KillFocusMode = edit->Edit()->KillFocusMode;
}

void TKXExpEdit::WriteLabelResult() {
  const AnsiString text = edit_->GetText();
  const TKXString result = FormatExpressionResult(text.c_str(), ResultText.c_str(), DecimalPlaces);
  // An empty result leaves the label's last text standing.
  if (result.IsEmpty()) return;
  label_->SetText(result);
}

void TKXExpEdit::GetData() {
  if (ControlFunction == cfGridPattern) return;
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!Reference.empty() && data) edit_->SetText(data->GetExpression(Reference.c_str()));
  WriteLabelResult();
}

bool TKXExpEdit::SetData(const void* given, eSetOperation) {
  if (ControlFunction == cfGridPattern) return true;
  // errorPosition will point into this copy, so it must stay unchanged until the position is
  // worked out.
  const AnsiString text = given ? AnsiString(static_cast<const char*>(given)) : edit_->GetText();
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return false;
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  // Evaluated before the comparison with the stored text, so an invalid entry is refused even when
  // the item already holds it.
  const double value = double(Evaluate(text.c_str(), errorPosition, errorMessage));
  if (errorMessage) {
    // Positions count from 1: an error four characters past the start gives 5, and an error
    // without a place gives 1.
    const int position = errorPosition ? int(errorPosition - text.c_str()) + 1 : 1;
    ShowMessageBox(InvalidNumberMessage(errorMessage, position), kWarningCaption, MB_OK | MB_ICONWARNING);
    edit_->SetCursorPos(position);
    return false;
  }
  // The entry stored again as it stands changes nothing, and nobody hears of it.
  if (AnsiString(data->GetExpression(Reference.c_str())) == text) return true;
  data->SetExpression(Reference.c_str(), TKXExpression(text));
  WriteLabelResult();
  // The handler gets the evaluated number, while the item holds the expression; both calls come
  // after the item and the label are up to date.
  if (OnChangeData) OnChangeData(this, value, false);
  CallHook(Globals->OnDataChanged, this);
  return true;
}
