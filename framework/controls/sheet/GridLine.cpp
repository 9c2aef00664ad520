/*
 * Implements a sheet line as a row of cells plus a mode, a height and a position. The line decides
 * little itself: a mode change is handed to the sheet, and the columns supply visibility,
 * references and editors.
 */
#include "GridLine.h"

#include "GridCell.h"
#include "SheetCellValue.h"
#include "SheetModel.h"

#include "core/data/KXDataObject.h"

#include <algorithm>

TGridLine::TGridLine(TSheetModel* sheet, int index)
    : sheet_(sheet), index_(index), height_(sheet->Sizes().lineHeight) {
  for (int col = 0; col < sheet->GetColCnt(); ++col) {
    cells_.push_back(std::make_unique<TGridCell>(this, sheet->Columns.GetItem(col)));
  }
}

TGridLine::~TGridLine() = default;

bool TGridLine::IsExtraLine() const {
  return sheet_->GetShowExtraLine() && index_ == sheet_->GetLineCnt() - 1;
}

void TGridLine::SetMode(TGridLineMode mode) { SetMode(mode, false); }

void TGridLine::SetMode(TGridLineMode mode, bool hideQuietly) {
  if (mode == mode_) return;
  sheet_->SwitchLineMode(*this, mode, hideQuietly);
}

TGridCell* TGridLine::Cell(int col) const {
  return col >= 0 && col < CellCount() ? cells_[std::size_t(col)].get() : nullptr;
}

int TGridLine::IndexOfCellByControl(const TKXWinControl* control) const {
  // Columns without an editor hold null, so a null control would otherwise match the first of
  // them.
  if (!control) return -1;
  for (int col = 0; col < sheet_->GetColCnt(); ++col) {
    if (sheet_->Columns.GetItem(col)->EditControl == control) return col;
  }
  return -1;
}

std::uint8_t TGridLine::GetDataTypeOfCell(int col, AnsiString& path) const {
  const TGridColumn* column = sheet_->Columns.GetItem(col);
  TKXDataObject* data = sheet_->SheetDataObject();
  if (!column || IsBlankText(column->GetReference()) || !data || sheet_->SheetReference().empty()) return 0;
  path = sheet_->SheetReference() + ".#" + std::to_string(index_) + "." + column->GetReference();
  return data->TestData(path.c_str());
}

void TGridLine::ComputeHeight() {
  // Starting from the standard height lets a line shrink again after its text gets shorter.
  height_ = sheet_->Sizes().lineHeight;
  for (const auto& cell : cells_) {
    if (!cell->Column()->GetVisible()) continue;
    height_ = std::max(height_, cell->SetTextComputeMinHeight(mode_));
  }
}
