/*
 * Turns the typed text of a number box into a stored integer and back. SetData evaluates the
 * entry, checks it, writes it through WriteIntItem and then calls GetData, which shows what the
 * item now holds. A refusal returns false before anything is written. Without a Reference or a
 * data object the box itself keeps the number, and GetData leaves its text alone.
 */
#include "KXIntEdit.h"

#include "KXIntItem.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXSheetCell.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"

#include <cmath>

TKXIntEdit::TKXIntEdit(QWidget* parent) : TKXMainEdit(parent) {
  Alignment = almRight;
  Tag = 0x3010102;
}

AnsiString TKXIntEdit::FormatValue(std::int64_t value) const {
  return FormatIntValue(value, FixedDigits, Globals->ThousandsSeparator && UseNrSeparator);
}

void TKXIntEdit::CopyFromPattern(TKXWinControl* pattern, int index, bool clear) {
  TKXMainEdit::CopyFromPattern(pattern, index, clear);
  auto* edit = qobject_cast<TKXIntEdit*>(pattern);
  if (!edit) return;
  MinValue = edit->MinValue;
  MaxValue = edit->MaxValue;
  IntType = edit->IntType;
  UseNrSeparator = edit->UseNrSeparator;
  FixedDigits = edit->FixedDigits;
  OnChangeData = edit->OnChangeData;
  OnChangeData64 = edit->OnChangeData64;
}

void TKXIntEdit::GetData() {
  CreateUndo(eUndoItemKind::DependentValue);
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) return;
  const std::int64_t value = ReadIntItem(data, Reference.c_str(), IntType);
  // The type's reserved empty value becomes an empty text only when allowedNaN is set; otherwise
  // it is formatted like other numbers.
  SetText(value == IntTypeRange(IntType).empty && allowedNaN ? AnsiString() : FormatValue(value));
}

bool TKXIntEdit::Refuse(const AnsiString& message) {
  ShowMessageBox(message, kWarningCaption, MB_OK | MB_ICONWARNING);
  return false;
}

void TKXIntEdit::FireChanged(std::int64_t value) {
  if (OnChangeData64) OnChangeData64(this, value, false);
  // The older event gets just the low 32 bits: 4294967297 arrives as 1.
  if (OnChangeData) OnChangeData(this, std::int32_t(value), false);
}

bool TKXIntEdit::SetData(const void* given, eSetOperation operation) {
  TNumberEntry entry;
  if (given) {
    entry.value = *static_cast<const std::int32_t*>(given);
  } else {
    const AnsiString text = GetText();
    entry = EvaluateIntEntry(text.c_str());
    if (!entry.valid) {
      // errorPosition counts from one, the caret from zero.
      SetCursorPos(entry.errorPosition - 1);
      return Refuse(entry.message);
    }
  }
  if (entry.empty && !allowedNaN) return Refuse(kValueRequiredMessage);
  if (!entry.empty && !IntWithinType(entry.value, itInt64) && !IntWithinType(entry.value, itQWord)) {
    return Refuse(IntTypeMessage(IntType));
  }
  // A number above the signed 64-bit range is carried as the bits of its unsigned form and so
  // turns negative here. The later range and limit checks therefore use entry.value, not value.
  const std::int64_t value = entry.empty ? IntTypeRange(IntType).empty
                             : entry.value > 9223372036854775807.0L ? std::int64_t(std::uint64_t(entry.value))
                                                                    : std::int64_t(entry.value);
  if (!entry.empty && operation != setQuiet) {
    TKXString message;
    bool accepted = true;
    if (OnValidate64) {
      OnValidate64(this, value, message, accepted);
      if (!accepted) return Refuse(message);
    }
    // OnValidate replaces the check against MinValue and MaxValue, while OnValidate64 comes in
    // addition to it.
    if (OnValidate) {
      OnValidate(this, std::int32_t(value), message, accepted);
      if (!accepted) return Refuse(message);
    } else if (IntLimitsApply(MinValue, MaxValue) && !IntWithinLimits(entry.value, MinValue, MaxValue)) {
      return Refuse(IntLimitsMessage(MinValue, MaxValue));
    }
  }
  TKXDataObject* data = GetOwnerDataObject(this);
  if (Reference.empty() || !data) {
    SetText(entry.empty ? AnsiString() : FormatValue(value));
    FireChanged(value);
    CallHook(Globals->OnDataChanged, this);
    return true;
  }
  if (!entry.empty && !IntWithinType(entry.value, IntType)) return Refuse(IntTypeMessage(IntType));
  // The comparison has to come before the write, which would make both sides equal.
  const bool changed = value != ReadIntItem(data, Reference.c_str(), IntType);
  WriteIntItem(data, Reference.c_str(), IntType, value);
  const bool reported = (changed || AlwaysChange) && operation != setQuiet && ControlFunction != cfGridPattern &&
                        ControlFunction != cfGridControl;
  if (reported) FireChanged(value);
  // Reading back replaces a typed "1+2" by the formatted 3 and also shows a value that a change
  // handler stored in the same item.
  GetData();
  if (changed) {
    if (auto* sheet = dynamic_cast<TKXSheetHost*>(Sheet.data())) sheet->DataChanged();
  }
  // The program hears of the change once the sheet's owner has computed what follows from it.
  if (reported) CallHook(Globals->OnDataChanged, this);
  return true;
}

std::int64_t TKXIntEdit::ShownValue() const {
  const AnsiString text = GetText();
  const TNumberEntry entry = EvaluateIntEntry(text.c_str());
  // Numbers that do not fit a signed 64-bit integer are reported as the empty value too.
  if (!entry.valid || entry.empty || !IntWithinType(entry.value, itInt64)) return IntTypeRange(IntType).empty;
  return std::int64_t(std::trunc(entry.value));
}

void TKXIntEdit::ChangeData(bool fromLoaded) {
  if (OnChangeData || OnChangeData64) {
    const std::int64_t value = ShownValue();
    if (OnChangeData) OnChangeData(this, std::int32_t(value), fromLoaded);
    if (OnChangeData64) OnChangeData64(this, value, fromLoaded);
  }
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}

void TKXIntEdit::StoreUndoneText(const AnsiString& text, eUndoItemKind) {
  SetText(text);
  // setQuiet skips the validation handlers and the limits, so an undone value is not questioned
  // again.
  SetData(nullptr, setQuiet);
}
