#pragma once

#include <QPoint>

#include <functional>
#include <optional>

// Where the grid's moves lead, over a table of cols × rows in which a cell can be entered
// when `available` says so. Each search answers the cell it reaches, or nothing.
struct TGridMoveSpace {
  int cols = 0;
  int rows = 0;
  std::function<bool(int col, int row)> available;
};

// The next available column right (left) of col in the row.
std::optional<int> ColumnRight(const TGridMoveSpace& space, int col, int row);
std::optional<int> ColumnLeft(const TGridMoveSpace& space, int col, int row);
// The next available row below (above) row in the column.
std::optional<int> RowBelow(const TGridMoveSpace& space, int col, int row);
std::optional<int> RowAbove(const TGridMoveSpace& space, int col, int row);
// Tab: right in the row, then the following rows from column 0 on; no wrap at the end.
std::optional<QPoint> TabTarget(const TGridMoveSpace& space, int col, int row);
// Shift+Tab: left in the row, then the preceding rows from their last column on.
std::optional<QPoint> ShiftTabTarget(const TGridMoveSpace& space, int col, int row);
// Scanning rows from the top (bottom), in each the columns from `fromCol` to the right, the
// first available cell.
std::optional<QPoint> TopActiveCell(const TGridMoveSpace& space, int fromCol);
std::optional<QPoint> BottomActiveCell(const TGridMoveSpace& space, int fromCol);
// The first available cell of the row, scanning its columns from the left.
std::optional<int> FirstAvailableColumn(const TGridMoveSpace& space, int row);
