/*
 * Turns the text of a number box into a double and back. SetData takes the caller's double or
 * evaluates the entry, tests it, writes the item and reads it back through GetData, so the box
 * ends up showing the formatted stored value instead of what was typed. A refusal shows its
 * message and returns false before the item is touched. NaN stands for an empty box throughout.
 */
#include "KXDoubleEdit.h"

#include "KXNumberText.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXSheetCell.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXEvaluator.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"

#include <cmath>

TKXDoubleEdit::TKXDoubleEdit(QWidget* parent) : TKXMainEdit(parent) {
  Alignment = almRight;
  Tag = 0x3010103;
}

AnsiString TKXDoubleEdit::FormatValue(double value) const {
  // Separators appear only when both the program's setting and the box's own flag ask for them.
  return FormatDoubleValue(value, DecimalPlaces, Globals->ThousandsSeparator && UseNrSeparator);
}

void TKXDoubleEdit::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXMainEdit::CopyFromPattern(pattern, index, clear);
  auto* edit = qobject_cast<TKXDoubleEdit*>(pattern);
  if (!edit) return;
  MinValue = edit->MinValue;
  MaxValue = edit->MaxValue;
  DecimalPlaces = edit->DecimalPlaces;
  OnChangeData = edit->OnChangeData;
}

void TKXDoubleEdit::GetData() {
  // Recorded before SetText replaces the text in the window.
  CreateUndo(eUndoItemKind::DependentValue);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  const double value = data->GetDouble(Reference.c_str());
  SetText(std::isnan(value) ? AnsiString() : FormatValue(value));
}

// Returns false so that a check in SetData can show its message and leave in one statement.
bool TKXDoubleEdit::Refuse(const AnsiString& message) {
  ShowMessageBox(message, kWarningCaption, MB_OK | MB_ICONWARNING);
  return false;
}

bool TKXDoubleEdit::SetData(const void* given, eSetOperation operation) {
  double value = KX_NaN;
  if (given) {
    // With two decimals a given 0.125 becomes 0.13.
    value = RoundHalfUpToDecimals(*static_cast<const double*>(given), DecimalPlaces);
  } else {
    const AnsiString text = GetText();
    const TNumberEntry entry = EvaluateDoubleEntry(text.c_str(), DecimalPlaces);
    if (!entry.valid) {
      if (entry.errorPosition > 0) SetCursorPos(entry.errorPosition - 1);
      return Refuse(entry.message);
    }
    value = double(entry.value);
  }
  const bool empty = std::isnan(value);
  if (empty && !allowedNaN) return Refuse(kValueRequiredMessage);
  // A quiet store skips OnValidate and the limits, but an empty value is still refused above when
  // NaN is not allowed.
  if (!empty && operation != setQuiet) {
    // A handler replaces the limits: once it accepts the value, MinValue and MaxValue are not
    // consulted.
    if (OnValidate) {
      TKXString message;
      bool accepted = true;
      OnValidate(this, value, message, accepted);
      if (!accepted) return Refuse(message);
    } else if (DoubleLimitsApply(MinValue, MaxValue) && (value < MinValue || value > MaxValue)) {
      return Refuse(DoubleLimitsMessage(MinValue, MaxValue, DecimalPlaces));
    }
  }
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) {
    SetText(empty ? AnsiString() : FormatValue(value));
    if (OnChangeData) OnChangeData(this, value, false);
    return true;
  }
  const double stored = data->GetDouble(Reference.c_str());
  auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data());
  if (std::isnan(stored) && empty) {
    if (sheet) sheet->DataChanged();
  } else if (std::isnan(stored) != empty || stored != value) {
    data->SetDouble(Reference.c_str(), value);
    if (sheet) sheet->DataChanged();
    if (operation != setQuiet && ControlFunction != cfGridPattern && ControlFunction != cfGridControl) {
      if (OnChangeData) OnChangeData(this, value, false);
      CallHook(Globals->OnDataChanged, this);
    }
  }
  GetData();
  return true;
}

double TKXDoubleEdit::ShownValue() const {
  const AnsiString text = GetText();
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  // Neither rounded nor checked against the limits, so this can differ from what SetData would
  // store.
  const long double value = Evaluate(text.c_str(), errorPosition, errorMessage);
  return errorMessage ? KX_NaN : double(value);
}

void TKXDoubleEdit::ChangeData(bool fromLoaded) {
  if (OnChangeData) OnChangeData(this, ShownValue(), fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXDoubleEdit::StoreUndoneText(const AnsiString& text, eUndoItemKind) {
  SetText(text);
  // Quiet, so that neither the limits nor OnValidate can turn down a text being restored.
  SetData(nullptr, setQuiet);
}
