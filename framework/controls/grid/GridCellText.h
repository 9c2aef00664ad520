#pragma once

#include "platform/rtl/text/AnsiString.h"

// The texts a grid keeps in its cells and what its drawing and editors read from them.

// An expression cell holds the expression, ";" and the label; a text without ";" is all
// expression.
struct TExpressionCell {
  AnsiString expression;
  AnsiString label;
};
TExpressionCell SplitExpressionCell(const AnsiString& text);
AnsiString JoinExpressionCell(const AnsiString& expression, const AnsiString& label);
// The label as a cell draws it: with a non-empty expression the first "%" of the label is
// replaced by the expression.
AnsiString ExpressionCellLabel(const TExpressionCell& cell);

// A check-box or radio cell: "1" checked, "0" not.
inline const char* CheckCellText(bool checked) { return checked ? "1" : "0"; }
inline bool IsCheckedCell(const AnsiString& text) { return text == "1"; }

// The image index a button cell holds: its text as a number, 0 when it is not one.
int ButtonCellImageIndex(const AnsiString& text);

// The longest text a whole-grid fill takes from an edit.
inline constexpr std::size_t kMaxFilledCellText = 199;
