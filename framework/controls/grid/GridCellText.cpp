/*
 * Packs an expression and its label into one cell string and takes them apart again, for storing,
 * drawing and button images.
 */
#include "GridCellText.h"

#include "platform/rtl/text/NumberFormat.h"

TExpressionCell SplitExpressionCell(const AnsiString& text) {
  const std::size_t semicolon = text.find(';');
  if (semicolon == AnsiString::npos) return {text, AnsiString()};
  // Only the first ";" splits: "a;b;c" gives "a" and "b;c", so a label may hold semicolons.
  return {text.substr(0, semicolon), text.substr(semicolon + 1)};
}

AnsiString JoinExpressionCell(const AnsiString& expression, const AnsiString& label) {
  return expression + ";" + label;
}

AnsiString ExpressionCellLabel(const TExpressionCell& cell) {
  AnsiString label = cell.label;
  const std::size_t percent = label.find('%');
  if (!cell.expression.empty() && percent != AnsiString::npos) label.replace(percent, 1, cell.expression);
  return label;
}

int ButtonCellImageIndex(const AnsiString& text) { return StrToIntDef(text, 0); }
