/*
 * Holds a sheet's columns in order, with the definition each one carries, and tells the sheet when
 * that definition changes. A column finds its sheet through its collection, so one made without a
 * collection just stores values and notifies nobody. Caption, alignment, reference and width
 * changes repaint the sheet, while hiding and new limits go through hooks of their own. The left
 * edges form a running sum of the widths, which has to be carried on to the columns that follow.
 */
#include "GridColumn.h"

#include "SheetModel.h"

#include "SheetCellValue.h"

#include "core/data/KXDataClass.h"

TGridColumn::TGridColumn(TGridColumns* collection) : collection_(collection) {}

TSheetModel* TGridColumn::Sheet() const { return collection_ ? collection_->GetOwner() : nullptr; }

int TGridColumn::Index() const { return collection_ ? collection_->IndexOf(this) : -1; }

void TGridColumn::Repaint() {
  if (TSheetModel* sheet = Sheet()) sheet->Paint();
}

void TGridColumn::SetCaptionAlignment(TAlignment alignment) {
  captionAlignment_ = alignment;
  Repaint();
}

void TGridColumn::SetContentAlignment(TAlignment alignment) {
  contentAlignment_ = alignment;
  Repaint();
}

void TGridColumn::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  Repaint();
}

void TGridColumn::SetReference(const AnsiString& reference) {
  reference_ = reference;
  TSheetModel* sheet = Sheet();
  // While loading, the type is left alone here, because the element class is looked up through the
  // sheet's binding.
  if (sheet && !sheet->IsLoading()) DetermineDataType();
  Repaint();
}

void TGridColumn::SetWidth(int width) {
  width_ = width;
  if (collection_) {
    const int index = Index();
    const TGridColumn* previous = collection_->GetItem(index - 1);
    // The first column has no predecessor and starts at 0. With widths 50, 50 and 30, setting the
    // first to 80 gives left edges 0, 80 and 130.
    left_ = previous ? previous->left_ + previous->width_ : 0;
    for (int i = index + 1; i < collection_->Count(); ++i) {
      const TGridColumn* before = collection_->GetItem(i - 1);
      collection_->GetItem(i)->left_ = before->left_ + before->width_;
    }
  }
  Repaint();
}

void TGridColumn::SetVisible(bool visible) {
  visible_ = visible;
  TSheetModel* sheet = Sheet();
  // The flag is already false when the sheet hears of it, so a layout done inside the hook skips
  // this column.
  if (!visible && sheet && !sheet->IsLoading()) sheet->ColumnHidden(this);
}

void TGridColumn::SetMinValue(double value) {
  minValue_ = value;
  if (TSheetModel* sheet = Sheet()) sheet->ColumnLimitsChanged(this);
}

void TGridColumn::SetMaxValue(double value) {
  maxValue_ = value;
  if (TSheetModel* sheet = Sheet()) sheet->ColumnLimitsChanged(this);
}

void TGridColumn::Assign(const TGridColumn& source) {
  caption_ = source.caption_;
  reference_ = source.reference_;
  captionAlignment_ = source.captionAlignment_;
  contentAlignment_ = source.contentAlignment_;
  columnType_ = source.columnType_;
  width_ = source.width_;
  StaticText = source.StaticText;
  Name = source.Name;
  ImageIndex = source.ImageIndex;
  visible_ = source.visible_;
  UseNrSeparator = source.UseNrSeparator;
  IntFixedDigits = source.IntFixedDigits;
  DblDecimalPlaces = source.DblDecimalPlaces;
  DblDecimalPlacesFixed = source.DblDecimalPlacesFixed;
  minValue_ = source.minValue_;
  maxValue_ = source.maxValue_;
}

void TGridColumn::DetermineDataType() {
  // Cleared first, so each early return below leaves the column unresolved instead of keeping the
  // type of its former reference.
  dataType_ = 0;
  const TSheetModel* sheet = Sheet();
  if (!sheet || IsBlankText(reference_) || !sheet->HasBinding()) return;
  TKXDataClass* elementClass = sheet->ElementClass();
  if (!elementClass) return;
  if (const DataItem* row = elementClass->GetItemEx(reference_.c_str(), 0xFFFF)) dataType_ = row->type;
}

TGridColumns::~TGridColumns() = default;

TGridColumn* TGridColumns::GetItem(int index) const {
  return index >= 0 && index < Count() ? items_[std::size_t(index)].get() : nullptr;
}

void TGridColumns::SetItem(int index, const TGridColumn& column) {
  if (TGridColumn* target = GetItem(index)) target->Assign(column);
}

TGridColumn* TGridColumns::Add() {
  items_.push_back(std::make_unique<TGridColumn>(this));
  TGridColumn* column = items_.back().get();
  // Count() already includes the new column, so its predecessor is at Count() - 2. For the first
  // column that is -1, GetItem gives null and the left edge stays 0.
  if (const TGridColumn* previous = GetItem(Count() - 2)) column->left_ = previous->left_ + previous->width_;
  if (sheet_) sheet_->Paint();
  return column;
}

void TGridColumns::Assign(const TGridColumns& source) {
  // Clear would empty the source as well if both were the same collection.
  if (&source == this) return;
  Clear();
  for (const auto& column : source.items_) {
    items_.push_back(std::make_unique<TGridColumn>(this));
    items_.back()->Assign(*column);
  }
  if (sheet_) sheet_->RebuildLines();
}

void TGridColumns::Clear() {
  // The sheet is told of all the columns while they still exist; the pointers it receives become
  // invalid at items_.clear().
  for (const auto& column : items_) {
    if (sheet_) sheet_->ColumnRemoved(column.get());
  }
  items_.clear();
}

int TGridColumns::IndexOf(const TGridColumn* column) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == column) return int(i);
  }
  return -1;
}
