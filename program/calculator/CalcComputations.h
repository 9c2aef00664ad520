#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The list of computations of the builder's view: each row a formula with its value, and
// the running total of the values.
class TCalcComputations {
 public:
  struct Row {
    AnsiString Formula;
    long double Value;
    // The value as the list shows it.
    AnsiString ValueText;
  };

  const std::vector<Row>& Rows() const { return rows_; }
  double Total() const { return total_; }
  // "0.0" until the first row, then the total as the rows show their values.
  const AnsiString& TotalText() const { return totalText_; }

  void Add(const AnsiString& formula, long double value);
  void Clear();

  // The rows' formulas joined by " + " in list order, as one expression. A row without a
  // formula (an impossible figure, value 0) adds nothing, so the expression stays valid.
  AnsiString AsExpression() const;

 private:
  std::vector<Row> rows_;
  double total_ = 0;
  AnsiString totalText_ = "0.0";
};
