/*
 * Stores, scrolls and paints a table of text cells. The scroll bars count rows and columns, not
 * pixels; scrollContentsBy copies their values into topRow_ and leftCol_, from which painting, hit
 * testing and CellRect all measure. Clicks and arrow keys go through FocusCell, which asks
 * SelectCell before it moves the current cell and scrolls to it. A change of counts, widths, row
 * height or view size has to be followed by UpdateScrollBars, or the bars keep the old ranges.
 */
#include "KXStringGrid.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

TKXStringGrid::TKXStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Scrolling with the bars leaves the focus where it is.
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  // The ranges of the scroll bars are not set here; resizeEvent sets them once the view gets its
  // size.
  cells_.SetColCount(5);
  cells_.SetRowCount(5);
  colWidths_.assign(5, DefaultColWidth);
}

// Remaining columns keep their widths and new ones get the DefaultColWidth of this moment. The
// current cell is pulled inside without asking SelectCell: column 7 becomes 4 when the count drops
// to 5, and 0 when no columns are left.
void TKXStringGrid::SetColCount(int count) {
  count = std::max(count, 0);
  cells_.SetColCount(count);
  colWidths_.resize(std::size_t(count), DefaultColWidth);
  col_ = std::clamp(col_, 0, std::max(count - 1, 0));
  leftCol_ = std::clamp(leftCol_, 0, std::max(count - 1, 0));
  UpdateScrollBars();
  viewport()->update();
}

void TKXStringGrid::SetRowCount(int count) {
  count = std::max(count, 0);
  cells_.SetRowCount(count);
  row_ = std::clamp(row_, 0, std::max(count - 1, 0));
  topRow_ = std::clamp(topRow_, 0, std::max(count - 1, 0));
  UpdateScrollBars();
  viewport()->update();
}

int TKXStringGrid::ColWidth(int col) const {
  return col >= 0 && col < int(colWidths_.size()) ? colWidths_[std::size_t(col)] : DefaultColWidth;
}

void TKXStringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= int(colWidths_.size())) return;
  colWidths_[std::size_t(col)] = std::max(width, 0);
  UpdateScrollBars();
  viewport()->update();
}

// The minimum of 1 matters because VisibleRowCount and MouseToCell divide by this height.
void TKXStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(height, 1);
  UpdateScrollBars();
  viewport()->update();
}

// An equal text returns early, which spares a repaint when the same values are set again.
void TKXStringGrid::SetCellText(int col, int row, const AnsiString& text) {
  if (cells_.Get(col, row) == text) return;
  cells_.Set(col, row, text);
  InvalidateCell(col, row);
}

// The old position is kept because both cells must be repainted, one losing the highlight and one
// gaining it. The range is not checked; FocusCell does that before calling.
void TKXStringGrid::SetCurrentCell(int col, int row) {
  const int oldCol = col_;
  const int oldRow = row_;
  col_ = col;
  row_ = row;
  InvalidateCell(oldCol, oldRow);
  InvalidateCell(col, row);
}

// Contains comes first, so SelectCell is asked only about existing cells; an arrow key pressed at
// the grid's edge ends here.
void TKXStringGrid::FocusCell(int col, int row) {
  if (!cells_.Contains(col, row) || !SelectCell(col, row)) return;
  SetCurrentCell(col, row);
  ScrollIntoView(col, row);
}

bool TKXStringGrid::SelectCell(int, int) { return true; }

// Rounds down: a view 250 pixels high with rows of 24 shows 10 whole rows. The minimum of 1 keeps
// scrolling and paging moving in a view lower than one row.
int TKXStringGrid::VisibleRowCount() const { return std::max(viewport()->height() / defaultRowHeight_, 1); }

// The last page stays full: with 100 rows and 10 visible, the top row goes no further than 90.
void TKXStringGrid::SetTopRow(int row) {
  const int top = std::clamp(row, 0, std::max(RowCount() - VisibleRowCount(), 0));
  if (top == topRow_) return;
  verticalScrollBar()->setValue(top);
  // Normally setValue reaches scrollContentsBy, which updates topRow_ and reports the change. If
  // the bar's range stopped it short of the wanted row, the same steps are done here.
  if (verticalScrollBar()->value() != top) {
    topRow_ = top;
    viewport()->update();
    TopLeftChanged();
  }
}

// Scrolls no further than needed. With top row 0 and 10 visible rows, row 12 gives a top row of 3,
// so it becomes the last whole row.
void TKXStringGrid::ScrollIntoView(int col, int row) {
  if (row < topRow_) {
    SetTopRow(row);
  } else if (row >= topRow_ + VisibleRowCount()) {
    SetTopRow(row - VisibleRowCount() + 1);
  }
  if (col < leftCol_) {
    horizontalScrollBar()->setValue(col);
  } else {
    // Drops columns from the left until the wanted one fits: with widths of 64, a view of 200 and
    // leftCol_ 0, column 4 needs 320, then 256, then 192 pixels, so left ends at 2. A column wider
    // than the view stops at itself.
    int left = leftCol_;
    while (left < col && ColLeft(col) - ColLeft(left) + ColWidth(col) > viewport()->width()) ++left;
    if (left != leftCol_) horizontalScrollBar()->setValue(left);
  }
}

int TKXStringGrid::ColLeft(int col) const {
  int x = 0;
  for (int c = leftCol_; c < col; ++c) x += ColWidth(c);
  return x;
}

// A partly visible cell returns its whole rectangle. With top row 2, left column 0 and default
// sizes, column 1 of row 3 lies at (64, 24), 63 by 23 pixels.
QRect TKXStringGrid::CellRect(int col, int row) const {
  if (!cells_.Contains(col, row) || row < topRow_ || col < leftCol_) return QRect();
  const QRect cell(ColLeft(col), (row - topRow_) * defaultRowHeight_, ColWidth(col) - 1, defaultRowHeight_ - 1);
  return cell.intersects(viewport()->rect()) ? cell : QRect();
}

bool TKXStringGrid::MouseToCell(QPoint point, int& col, int& row) const {
  // Integer division rounds towards zero, so y = -5 would otherwise count as the top row.
  if (point.x() < 0 || point.y() < 0) return false;
  row = topRow_ + point.y() / defaultRowHeight_;
  int x = 0;
  for (col = leftCol_; col < ColCount(); ++col) {
    if (point.x() < x + ColWidth(col)) return row < RowCount();
    x += ColWidth(col);
  }
  return false;
}

void TKXStringGrid::InvalidateCell(int col, int row) {
  const QRect rect = CellRect(col, row);
  // One more pixel to the right and below takes in the grid line.
  if (!rect.isEmpty()) viewport()->update(rect.adjusted(0, 0, 1, 1));
}

// The current row stays with its texts: moving row 2 to 5 turns a current 2 into 5 and 3 to 5 into
// 2 to 4, while 1 and 6 stay.
void TKXStringGrid::MoveRow(int from, int to) {
  if (!cells_.Contains(0, from) || !cells_.Contains(0, to) || from == to) return;
  cells_.MoveRow(from, to);
  if (row_ == from) {
    row_ = to;
  } else if (from < to && row_ > from && row_ <= to) {
    --row_;
  } else if (from > to && row_ >= to && row_ < from) {
    ++row_;
  }
  viewport()->update();
}

void TKXStringGrid::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  cells_.DeleteRow(row);
  // RowCount is already the new count. Deleting row 2 turns a current 5 into 4; a current 2 stays
  // and so takes the following row, unless the last row was deleted, when it steps back.
  if (row_ > row || row_ >= RowCount()) row_ = std::max(row_ - 1, 0);
  topRow_ = std::clamp(topRow_, 0, std::max(RowCount() - 1, 0));
  UpdateScrollBars();
  viewport()->update();
}

void TKXStringGrid::UpdateScrollBars() {
  verticalScrollBar()->setRange(0, std::max(RowCount() - VisibleRowCount(), 0));
  verticalScrollBar()->setPageStep(VisibleRowCount());
  int width = 0;
  int lastLeft = ColCount() - 1;
  // Finds the furthest useful left column by adding widths from the right end. Five columns of 64
  // in a view of 200 fit three, so the range ends at 2; a last column too wide for the view still
  // remains reachable.
  for (int c = ColCount() - 1; c >= 0; --c) {
    width += ColWidth(c);
    if (width > viewport()->width()) break;
    lastLeft = c;
  }
  horizontalScrollBar()->setRange(0, std::max(lastLeft, 0));
}

void TKXStringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// The pixel distances are ignored because one step is a row or column, so the whole view is
// repainted. The comparison keeps TopLeftChanged from being called when nothing moved.
void TKXStringGrid::scrollContentsBy(int, int) {
  const int top = verticalScrollBar()->value();
  const int left = horizontalScrollBar()->value();
  if (top == topRow_ && left == leftCol_) return;
  topRow_ = top;
  leftCol_ = left;
  viewport()->update();
  TopLeftChanged();
}

void TKXStringGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  // One row beyond the whole ones covers the row cut off by the bottom edge.
  const int rows = std::min(RowCount(), topRow_ + VisibleRowCount() + 1);
  for (int row = topRow_; row < rows; ++row) {
    for (int col = leftCol_; col < ColCount(); ++col) {
      const QRect rect = CellRect(col, row);
      if (rect.isEmpty()) break;
      if (!rect.adjusted(0, 0, 1, 1).intersects(event->rect())) continue;
      painter.save();
      // The clip keeps a cell's drawing inside its rectangle. It must be undone by restore before
      // the grid lines, which lie one pixel outside it.
      painter.setClipRect(rect);
      const bool selected = col == col_ && row == row_;
      if (OnDrawCell && !DefaultDrawing) {
        OnDrawCell(this, painter, col, row, rect);
      } else {
        DrawCell(painter, col, row, rect, selected);
      }
      painter.restore();
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
      painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
    }
  }
}

void TKXStringGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected) {
  painter.fillRect(rect, palette().color(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   AnsiToQString(Cell(col, row)));
}

void TKXStringGrid::mousePressEvent(QMouseEvent* event) {
  int col = 0;
  int row = 0;
  if (event->button() == Qt::LeftButton && MouseToCell(event->position().toPoint(), col, row)) FocusCell(col, row);
}

// Arrow keys are accepted even when FocusCell refuses the move; other keys return before that and
// go to the base class.
void TKXStringGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: FocusCell(col_ - 1, row_); break;
    case Qt::Key_Right: FocusCell(col_ + 1, row_); break;
    case Qt::Key_Up: FocusCell(col_, row_ - 1); break;
    case Qt::Key_Down: FocusCell(col_, row_ + 1); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}
