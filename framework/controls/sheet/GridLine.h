#pragma once

#include "SheetTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGridCell;

// One line of a sheet: a data line showing an element of the bound list, or the extra line
// at the end that stands for a new element. It has a cell per column of the sheet as it was
// when the line was made.
class TGridLine {
 public:
  TGridLine(TSheetModel* sheet, int index);
  TGridLine(const TGridLine&) = delete;
  TGridLine& operator=(const TGridLine&) = delete;
  ~TGridLine();

  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  TSheetModel* Sheet() const { return sheet_; }
  // The shown extra line: the sheet shows it and this is the last counted line.
  bool IsExtraLine() const;

  TGridLineMode GetMode() const { return mode_; }
  // Switches between editing and showing, as the sheet does it.
  void SetMode(TGridLineMode mode);
  void SetMode(TGridLineMode mode, bool hideQuietly);
  // Only the mode, for the sheet's own switching.
  void StoreMode(TGridLineMode mode) { mode_ = mode; }

  int CellCount() const { return int(cells_.size()); }
  // Null outside the cells.
  TGridCell* Cell(int col) const;
  // The control's column when it belongs to this line's sheet, else -1.
  int IndexOfCellByControl(const TKXWinControl* control) const;
  // The type code the data object reports for the cell's path (the path is given back); 0
  // without a column path, data object or sheet path.
  std::uint8_t GetDataTypeOfCell(int col, AnsiString& path) const;
  // Recomputes the texts of the visible cells and grows the line to the largest need.
  void ComputeHeight();

  int GetHeight() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int GetTop() const { return top_; }
  void SetTop(int top) { top_ = top; }

 private:
  TSheetModel* sheet_;
  std::vector<std::unique_ptr<TGridCell>> cells_;
  TGridLineMode mode_ = glmView;
  int index_;
  int height_;
  int top_ = 0;
};
