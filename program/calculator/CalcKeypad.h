#pragma once

#include "program/calculator/CalcKeys.h"
#include "platform/rtl/text/AnsiString.h"

// The keypad of the calculator: the expression typed so far, what the expression line
// shows, the memory and the two indicators. Every expression goes through the library's
// evaluator.
class TCalcKeypad {
 public:
  const AnsiString& Expression() const { return expression_; }
  const AnsiString& LineText() const { return line_; }
  // The line shows a result: the next digit starts a new expression.
  bool ResultFlag() const { return resultFlag_; }
  double Memory() const { return memory_; }
  // "M" while the memory was stored into, else empty.
  const AnsiString& MemoryIndicator() const { return memoryIndicator_; }
  // "Error" after an expression that cannot be computed, else empty.
  const AnsiString& ErrorIndicator() const { return errorIndicator_; }

  // Every key but "Smaž" ends here; "Smaž" also empties the calculator's list.
  void Press(CalcKey key);
  // The expression and the line take the text, as a value put there from outside.
  void ShowText(const AnsiString& text);
  // The user edited the line and left it: its text is computed as by "=".
  void LineEdited(const AnsiString& text);

 private:
  void Operand(const char* text);
  void Append(const char* text);
  void Equals();
  void Back();
  void Clear();
  void StoreMemory(bool add);
  void RecallMemory();
  // Replaces the expression by the result; false when it cannot be shown as one.
  bool ShowResult(long double value);
  void ClearErrorWhenValid();

  AnsiString expression_;
  AnsiString line_ = "0";
  bool resultFlag_ = false;
  double memory_ = 0;
  AnsiString memoryIndicator_;
  AnsiString errorIndicator_;
};
