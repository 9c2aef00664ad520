// The moves of the current cell, and out of the grid when a move finds no cell.
#include "KXGrid.h"

#include "GridMoves.h"

#include "framework/controls/KXFocusNavigation.h"

namespace {

// The counts are read when the space is made, so each move makes a new one; CanEnter is asked
// during the search itself.
TGridMoveSpace MoveSpace(TKXGrid* grid) {
  return TGridMoveSpace{grid->ColCount(), grid->RowCount(), [grid](int col, int row) { return grid->CanEnter(col, row); }};
}

}  // namespace

// Only the current cell changes here; the editor follows in ReselectAfterCommand. RunGridCommand
// stores the editor's value beforehand, because NewSelection, called for a cell that is already
// current, stores nothing.
bool TKXGrid::GoRight(int col, int row) {
  const auto target = ColumnRight(MoveSpace(this), col, row);
  if (!target) return false;
  SetCurrentCell(*target, row);
  ScrollIntoView(*target, row);
  return true;
}

bool TKXGrid::GoLeft(int col, int row) {
  const auto target = ColumnLeft(MoveSpace(this), col, row);
  if (!target) return false;
  SetCurrentCell(*target, row);
  ScrollIntoView(*target, row);
  return true;
}

// The grid is recorded before the focus moves, since a grid that receives the focus may ask
// LastGridLeft where it came from.
bool TKXGrid::LeaveGrid(bool (*focus)(QWidget*, QWidget*, eSkipOrder), QWidget* declared) {
  RecordAsLastGridLeft();
  return focus(this, declared, SkipOrder);
}

// Unlike a move to the side, a move down with no row left goes out of the grid, and the result is
// then that of the focus function.
bool TKXGrid::GoDown(int col, int row) {
  const auto target = RowBelow(MoveSpace(this), col, row);
  if (!target) return LeaveGrid(FocusControlDown, aaDown);
  SetCurrentCell(col, *target);
  ScrollIntoView(col, *target);
  return true;
}

bool TKXGrid::GoUp(int col, int row) {
  const auto target = RowAbove(MoveSpace(this), col, row);
  if (!target) return LeaveGrid(FocusControlUp, aaUp);
  SetCurrentCell(col, *target);
  ScrollIntoView(col, *target);
  return true;
}

bool TKXGrid::GoTab(int col, int row) {
  const auto target = TabTarget(MoveSpace(this), col, row);
  if (!target) return false;
  SetCurrentCell(target->x(), target->y());
  ScrollIntoView(target->x(), target->y());
  return true;
}

bool TKXGrid::GoShiftTab(int col, int row) {
  const auto target = ShiftTabTarget(MoveSpace(this), col, row);
  if (!target) return false;
  SetCurrentCell(target->x(), target->y());
  ScrollIntoView(target->x(), target->y());
  return true;
}

bool TKXGrid::GoPageUp(int col, int row) { return GoPage(col, row, false); }
bool TKXGrid::GoPageDown(int col, int row) { return GoPage(col, row, true); }

// A page is the scrolling container's height less 40 pixels; the cell a page away from the
// middle of the current one becomes current, or the focus leaves the grid by a page when the
// current row is already the first (last) that can be entered.
bool TKXGrid::GoPage(int col, int row, bool down) {
  const TGridMoveSpace space = MoveSpace(this);
  // Only the row of the edge cell counts, so any column of the first or last row that can be
  // entered leads out of the grid.
  const auto edge = down ? BottomActiveCell(space, 0) : TopActiveCell(space, 0);
  if (edge && edge->y() == row) {
    RecordAsLastGridLeft();
    if (down) {
      FocusPageDown(this);
    } else {
      FocusPageUp(this);
    }
    return true;
  }
  QWidget* container = ScrollingContainer(this);
  if (!container) return false;
  const int page = container->height() - 40;
  const QRect current = CellRect(col, row);
  // With a container 500 high a page is 460: from a middle at 30, down gives 490 and up gives
  // -430. A current cell that is out of view counts from 0.
  const int y = (current.isEmpty() ? 0 : current.center().y()) + (down ? page : -page);
  std::optional<QPoint> target;
  int hitCol = 0;
  int hitRow = 0;
  if (y < 0 || y >= viewport()->height() || !MouseToCell(QPoint(std::max(current.center().x(), 0), y), hitCol, hitRow)) {
    // No cell lies a page away, so the move goes to the last or first row that can be entered in
    // the same column. The searches start just outside the grid, at RowCount() or -1, so that the
    // outermost row is itself considered.
    const auto end = down ? RowAbove(space, col, RowCount()) : RowBelow(space, col, -1);
    if (end && *end != row) target = QPoint(col, *end);
  } else if (CanEnter(hitCol, hitRow)) {
    target = QPoint(hitCol, hitRow);
  } else {
    // The cell hit cannot be entered: from its row on, in the direction of the page, the first row
    // with a usable column is taken, so the column may change.
    for (int r = hitRow; r >= 0 && r < RowCount() && !target; r += down ? 1 : -1) {
      if (const auto first = FirstAvailableColumn(space, r)) target = QPoint(*first, r);
    }
  }
  if (!target) return false;
  RepaintCell(col, row);
  // The old cell must still be current here: NewSelection then stores its editor's value, which
  // RunGridCommand does not do before a page move.
  NewSelection(target->x(), target->y());
  return true;
}

bool TKXGrid::GoHome() { return FocusHome(this); }
bool TKXGrid::GoEnd() { return FocusEnd(this); }

// The caller's cell stays untouched when no cell can be entered.
bool TKXGrid::GetTopActiveCell(QPoint& cell) {
  const auto found = TopActiveCell(MoveSpace(this), Col());
  if (found) cell = *found;
  return found.has_value();
}

bool TKXGrid::GetBottomActiveCell(QPoint& cell) {
  const auto found = BottomActiveCell(MoveSpace(this), Col());
  if (found) cell = *found;
  return found.has_value();
}

bool TKXGrid::SelectCellAtPosY(int y, QWidget*) {
  const TGridMoveSpace space = MoveSpace(this);
  int best = -1;
  int bestDistance = 0;
  for (int row = 0; row < RowCount(); ++row) {
    if (!FirstAvailableColumn(space, row)) continue;
    // Row tops are reckoned from the default row height, relative to the top row: with TopRow 2,
    // height 20 and y 45, row 4 lies at 40, a distance of 5, and row 5 at 60, a distance of 15. On
    // a tie the upper row stays.
    const int distance = std::abs((row - TopRow()) * GetDefaultRowHeight() - y);
    if (best < 0 || distance < bestDistance) {
      best = row;
      bestDistance = distance;
    }
  }
  if (best < 0) return false;
  return NewSelection(*FirstAvailableColumn(space, best), best);
}
