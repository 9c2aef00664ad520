#include "program/calculator/CalcKeypad.h"

#include "program/calculator/CalcEvaluate.h"
#include "program/calculator/CalcNumberText.h"

#include <cmath>

namespace {

const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

void TCalcKeypad::Press(CalcKey key) {
  if (key >= CalcKey::Digit0 && key <= CalcKey::Digit9)
    return Operand(kDigits[int(key) - int(CalcKey::Digit0)]);
  switch (key) {
    case CalcKey::Comma:
      return Operand(",");
    case CalcKey::OpenBracket:
      return Operand("(");
    case CalcKey::CloseBracket:
      return Operand(")");
    case CalcKey::Plus:
      return Append("+");
    case CalcKey::Minus:
      return Append("-");
    case CalcKey::Times:
      return Append("*");
    case CalcKey::Divide:
      return Append("/");
    case CalcKey::Power:
      return Append("^");
    case CalcKey::Root:
      return Append("v");
    case CalcKey::Percent:
      // Hundredths of the number before it, in a form the evaluator reads ("20%" of 150 is
      // 150*20/100).
      return Append("/100");
    case CalcKey::Pi:
      return Append("PI");
    case CalcKey::Equals:
      return Equals();
    case CalcKey::Back:
      return Back();
    case CalcKey::Clear:
      return Clear();
    case CalcKey::MemoryClear:
      memory_ = 0;
      memoryIndicator_.clear();
      return;
    case CalcKey::MemoryRecall:
      return RecallMemory();
    case CalcKey::MemoryStore:
      return StoreMemory(false);
    case CalcKey::MemoryAdd:
      return StoreMemory(true);
    default:
      return;
  }
}

void TCalcKeypad::ShowText(const AnsiString& text) {
  expression_ = text;
  line_ = text;
}

void TCalcKeypad::LineEdited(const AnsiString& text) {
  ShowText(text);
  Equals();
}

// A digit, comma or bracket after a result starts a new expression.
void TCalcKeypad::Operand(const char* text) {
  if (resultFlag_) {
    expression_.clear();
    resultFlag_ = false;
  }
  if (*text == ',' && expression_.empty()) expression_ = "0";
  Append(text);
}

// An operator after a result goes on from it.
void TCalcKeypad::Append(const char* text) {
  resultFlag_ = false;
  expression_ += text;
  line_ = expression_;
  ClearErrorWhenValid();
}

void TCalcKeypad::Equals() {
  if (expression_.empty()) return;
  long double value;
  if (!CalcEvaluate(expression_, value) || !ShowResult(value)) {
    errorIndicator_ = "Error";
    return;
  }
  errorIndicator_.clear();
}

void TCalcKeypad::Back() {
  if (expression_.empty()) return;
  expression_.pop_back();
  line_ = expression_;
  ClearErrorWhenValid();
}

void TCalcKeypad::Clear() {
  expression_.clear();
  line_ = "0";
}

// An empty expression has no value to keep, so the memory stays as it is.
void TCalcKeypad::StoreMemory(bool add) {
  if (expression_.empty()) return;
  long double value;
  if (!CalcEvaluate(expression_, value) || !ShowResult(value)) {
    errorIndicator_ = "Error";
    return;
  }
  errorIndicator_.clear();
  memoryIndicator_ = "M";
  memory_ = add ? memory_ + double(value) : double(value);
}

void TCalcKeypad::RecallMemory() {
  expression_ = CalcResultText(memory_);
  line_ = expression_;
  ClearErrorWhenValid();
}

// A result that is not a finite number, or too large for the evaluator to read back, is
// not shown: the expression stays for the user to mend.
bool TCalcKeypad::ShowResult(long double value) {
  if (!std::isfinite(value)) return false;
  const AnsiString text = CalcResultText(value);
  long double check;
  if (!CalcEvaluate(text, check)) return false;
  expression_ = text;
  line_ = text;
  resultFlag_ = true;
  return true;
}

void TCalcKeypad::ClearErrorWhenValid() {
  long double value;
  if (CalcEvaluate(expression_, value)) errorIndicator_.clear();
}
