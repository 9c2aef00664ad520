/*
 * Keeps the rows, the total and its text in step, since Add and Clear update all three.
 */
#include "program/calculator/CalcComputations.h"

#include "program/calculator/CalcNumberText.h"

void TCalcComputations::Add(const AnsiString& formula, long double value) {
  rows_.push_back({formula, value, CalcValueText(value)});
  // The row keeps the long double; the total adds it rounded to double.
  total_ += double(value);
  totalText_ = CalcValueText(total_);
}

void TCalcComputations::Clear() {
  rows_.clear();
  total_ = 0;
  totalText_ = "0.0";
}

AnsiString TCalcComputations::AsExpression() const {
  AnsiString expression;
  for (const Row& row : rows_) {
    if (row.Formula.empty()) continue;
    if (!expression.empty()) expression += " + ";
    expression += row.Formula;
  }
  return expression;
}
