/*
 * Stores a string table as a vector of rows, each kept colCount_ texts wide, so that one bounds
 * check is enough for Get and Set.
 */
#include "GridCells.h"

#include <algorithm>

namespace {

// Get returns a reference, so a cell outside the table needs a string that outlives the call.
const AnsiString kEmpty;

}  // namespace

void TGridCells::SetColCount(int count) {
  colCount_ = std::max(count, 0);
  for (auto& row : rows_) row.resize(std::size_t(colCount_));
}

void TGridCells::SetRowCount(int count) {
  rows_.resize(std::size_t(std::max(count, 0)), std::vector<AnsiString>(std::size_t(colCount_)));
}

const AnsiString& TGridCells::Get(int col, int row) const {
  return Contains(col, row) ? rows_[std::size_t(row)][std::size_t(col)] : kEmpty;
}

void TGridCells::Set(int col, int row, const AnsiString& text) {
  if (Contains(col, row)) rows_[std::size_t(row)][std::size_t(col)] = text;
}

void TGridCells::MoveRow(int from, int to) {
  if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount() || from == to) return;
  auto moved = std::move(rows_[std::size_t(from)]);
  rows_.erase(rows_.begin() + from);
  // The index is applied after the removal, so it is the row's final place: in A B C D, moving 0
  // to 2 gives B C A D.
  rows_.insert(rows_.begin() + to, std::move(moved));
}

void TGridCells::DeleteRow(int row) {
  if (row >= 0 && row < RowCount()) rows_.erase(rows_.begin() + row);
}
