#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The texts of a string grid's cells, column by column and row by row. Rows are inserted,
// moved and deleted whole; a cell outside the table reads as empty and takes no text.
class TGridCells {
 public:
  int ColCount() const { return colCount_; }
  int RowCount() const { return int(rows_.size()); }
  void SetColCount(int count);
  // New rows are empty; rows beyond the count go.
  void SetRowCount(int count);

  bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < colCount_ && row < RowCount(); }
  const AnsiString& Get(int col, int row) const;
  void Set(int col, int row, const AnsiString& text);

  // Moves a row to another index; the rows between shift by one.
  void MoveRow(int from, int to);
  void DeleteRow(int row);

 private:
  int colCount_ = 0;
  std::vector<std::vector<AnsiString>> rows_;
};
