#pragma once

#include "GridCells.h"

#include "framework/controls/KXComponent.h"

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

class QPainter;

// A table of text cells with a current cell, scrolled by whole rows and columns. Each row is
// DefaultRowHeight pixels high and each column its width, the grid line taking the last pixel
// of both. Derived grids draw the cells (DrawCell), decide whether a cell may become current
// (SelectCell) and follow the scrolling (TopLeftChanged).
class TKXStringGrid : public QAbstractScrollArea, public TKXComponent {
  Q_OBJECT

 public:
  using DrawCellEvent = std::function<void(TKXStringGrid* sender, QPainter& painter, int col, int row, const QRect& rect)>;

  explicit TKXStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return cells_.ColCount(); }
  void SetColCount(int count);
  int RowCount() const { return cells_.RowCount(); }
  void SetRowCount(int count);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int GetDefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);
  int DefaultColWidth = 64;

  const AnsiString& Cell(int col, int row) const { return cells_.Get(col, row); }
  void SetCellText(int col, int row, const AnsiString& text);

  // The current cell.
  int Col() const { return col_; }
  int Row() const { return row_; }
  // Makes the cell current when SelectCell agrees and scrolls it into view.
  void FocusCell(int col, int row);
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void SetTopRow(int row);
  // How many whole rows the view shows.
  int VisibleRowCount() const;

  // The cell's rectangle in the view's coordinates, without the grid line; empty when the
  // cell is not in view.
  QRect CellRect(int col, int row) const;
  // The cell under a point of the view; false outside the cells.
  bool MouseToCell(QPoint point, int& col, int& row) const;
  void InvalidateCell(int col, int row);

  // Moves a row and its texts; the current row moves with the rows it passes.
  void MoveRow(int from, int to);
  // Removes a row and its texts.
  void DeleteRow(int row);

  // The grid's own drawing of a cell (its text at left + 2, top + 2) when no other drawing is set.
  bool DefaultDrawing = true;
  DrawCellEvent OnDrawCell;

 protected:
  virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
  virtual bool SelectCell(int col, int row);
  virtual void TopLeftChanged() {}

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // Sets the current cell without asking SelectCell and without scrolling.
  void SetCurrentCell(int col, int row);
  void ScrollIntoView(int col, int row);

 private:
  void UpdateScrollBars();
  int ColLeft(int col) const;

  TGridCells cells_;
  std::vector<int> colWidths_;
  int defaultRowHeight_ = 24;
  int col_ = 0;
  int row_ = 0;
  int topRow_ = 0;
  int leftCol_ = 0;
};
