/*
 * Searches a table for the next cell that can be entered, without touching any widget. The
 * single-direction searches walk one row or column away from the start cell, which is itself not
 * tested. The Tab searches try the current row first and then go on row by row, while the top and
 * bottom searches scan whole rows. Every test of a cell goes through Available, and an empty
 * result means that no cell was found.
 */
#include "GridMoves.h"

#include <algorithm>

namespace {

bool Available(const TGridMoveSpace& space, int col, int row) {
  // The bounds come first, so the callback sees only cells inside the table; without a callback
  // every such cell is available.
  return col >= 0 && row >= 0 && col < space.cols && row < space.rows && (!space.available || space.available(col, row));
}

std::optional<QPoint> ScanRow(const TGridMoveSpace& space, int row, int fromCol) {
  for (int col = std::max(fromCol, 0); col < space.cols; ++col) {
    if (Available(space, col, row)) return QPoint(col, row);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ColumnRight(const TGridMoveSpace& space, int col, int row) {
  for (int c = col + 1; c < space.cols; ++c) {
    if (Available(space, c, row)) return c;
  }
  return std::nullopt;
}

std::optional<int> ColumnLeft(const TGridMoveSpace& space, int col, int row) {
  // A start beyond the table is pulled back to its edge. With 5 columns, col 5 or 9 begins at
  // column 4, which lets ShiftTabTarget pass space.cols to search a whole row.
  for (int c = std::min(col, space.cols) - 1; c >= 0; --c) {
    if (Available(space, c, row)) return c;
  }
  return std::nullopt;
}

std::optional<int> RowBelow(const TGridMoveSpace& space, int col, int row) {
  for (int r = row + 1; r < space.rows; ++r) {
    if (Available(space, col, r)) return r;
  }
  return std::nullopt;
}

std::optional<int> RowAbove(const TGridMoveSpace& space, int col, int row) {
  for (int r = std::min(row, space.rows) - 1; r >= 0; --r) {
    if (Available(space, col, r)) return r;
  }
  return std::nullopt;
}

std::optional<int> FirstAvailableColumn(const TGridMoveSpace& space, int row) {
  if (const auto cell = ScanRow(space, row, 0)) return cell->x();
  return std::nullopt;
}

std::optional<QPoint> TabTarget(const TGridMoveSpace& space, int col, int row) {
  if (const auto right = ColumnRight(space, col, row)) return QPoint(*right, row);
  for (int r = row + 1; r < space.rows; ++r) {
    if (const auto first = FirstAvailableColumn(space, r)) return QPoint(*first, r);
  }
  return std::nullopt;
}

std::optional<QPoint> ShiftTabTarget(const TGridMoveSpace& space, int col, int row) {
  if (const auto left = ColumnLeft(space, col, row)) return QPoint(*left, row);
  for (int r = std::min(row, space.rows) - 1; r >= 0; --r) {
    // From column 0 of row 2 in a table of 3 columns, this tries columns 2, 1, 0 of row 1, then
    // those of row 0.
    if (const auto last = ColumnLeft(space, space.cols, r)) return QPoint(*last, r);
  }
  return std::nullopt;
}

std::optional<QPoint> TopActiveCell(const TGridMoveSpace& space, int fromCol) {
  for (int row = 0; row < space.rows; ++row) {
    if (const auto cell = ScanRow(space, row, fromCol)) return cell;
  }
  return std::nullopt;
}

std::optional<QPoint> BottomActiveCell(const TGridMoveSpace& space, int fromCol) {
  // Only the rows run backwards; within a row the leftmost available cell from fromCol on still
  // wins.
  for (int row = space.rows - 1; row >= 0; --row) {
    if (const auto cell = ScanRow(space, row, fromCol)) return cell;
  }
  return std::nullopt;
}
