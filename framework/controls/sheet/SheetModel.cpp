/*
 * Holds a sheet's lines, look switches and scaled sizes without needing a window. The lines follow
 * the bound list by number, one per element with the extra line last, and SyncLinesToList brings
 * them level after the list has changed. EditLine, ActiveControl and LastLeftEdit are raw
 * pointers, so they are cleared before the lines they may point into are destroyed. The setter of
 * a single look switch stores it, derives the preset and then calls Paint, a hook that does
 * nothing here.
 */
#include "SheetModel.h"

#include "GridCell.h"
#include "GridLine.h"
#include "SheetCellValue.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFont>

namespace {

// Multiplying first keeps the precision: 22 at 120/100 gives 2640 / 100 = 26, where 120 / 100
// taken first would give 22. A zero divisor leaves the size unscaled.
int Scaled(int size, int multiplier, int divisor) { return divisor ? size * multiplier / divisor : size; }

}  // namespace

TSheetModel::TSheetModel() : Columns(this) { lines_.push_back(std::make_unique<TGridLine>(this, 0)); }

TSheetModel::~TSheetModel() {
  ForgetEditing();
  lines_.clear();
}

void TSheetModel::Bind(TKXDataObject* data, const AnsiString& reference) {
  dataObject_ = data;
  reference_ = reference;
}

bool TSheetModel::HasBinding() const { return SheetDataObject() && !IsBlankText(SheetReference()); }

TKXList* TSheetModel::BoundList() const {
  if (!HasBinding()) return nullptr;
  return SheetDataObject()->GetList(SheetReference().c_str());
}

TKXDataClass* TSheetModel::ElementClass() const {
  if (!HasBinding()) return nullptr;
  return SheetDataObject()->GetListClass(SheetReference().c_str());
}

TKXDataClassObject* TSheetModel::GetRowDataObject(int index) const {
  const TKXList* list = BoundList();
  if (!list || index < 0 || index >= list->GetCount()) return nullptr;
  return dynamic_cast<TKXDataClassObject*>(list->GetItem(std::uint16_t(index)));
}

int TSheetModel::GetLineCnt() const { return showExtraLine_ ? LineTotal() : LineTotal() - 1; }

TGridLine* TSheetModel::GetLine(int index) const {
  return index >= 0 && index < GetLineCnt() ? lines_[std::size_t(index)].get() : nullptr;
}

TGridLine* TSheetModel::LineAt(int index) const {
  return index >= 0 && index < LineTotal() ? lines_[std::size_t(index)].get() : nullptr;
}

TGridCell* TSheetModel::FindCellByControl(const TKXWinControl* control) const {
  // Without this check a null control would match the first cell whose EditControl is null.
  if (!control) return nullptr;
  for (const auto& line : lines_) {
    for (int col = 0; col < line->CellCount(); ++col) {
      if (line->Cell(col)->EditControl == control) return line->Cell(col);
    }
  }
  return nullptr;
}

void TSheetModel::ForgetEditing() {
  EditLine = nullptr;
  ActiveControl = nullptr;
  LastLeftEdit = nullptr;
}

// Compares numbers only, so replacing or reordering elements changes nothing here. With 4 lines
// and 5 elements, 6 are wanted and two go in at the front, which leaves the extra line last.
bool TSheetModel::SyncLinesToList() {
  const TKXList* list = BoundList();
  const int wanted = (list ? list->GetCount() : 0) + 1;
  if (LineTotal() == wanted) return false;
  // The edit line gives its editors back before lines go, so that no line stays in edit mode
  // behind the sheet's back.
  if (EditLine) {
    const bool repaint = RepaintOnModeChange;
    // Leaving edit mode must not repaint now, while the number of lines still disagrees with the
    // list; the previous setting is put back afterwards.
    RepaintOnModeChange = false;
    EditLine->SetMode(glmView, true);
    RepaintOnModeChange = repaint;
  }
  InternalFocused = false;
  ForgetEditing();
  while (LineTotal() < wanted) lines_.insert(lines_.begin(), std::make_unique<TGridLine>(this, 0));
  while (LineTotal() > wanted) lines_.erase(lines_.begin());
  // New lines were made with index 0 and the old ones have shifted, so the numbering starts again
  // from the front.
  Renumber(0);
  return true;
}

TGridLine* TSheetModel::InsertLineObject(int index) {
  index = std::clamp(index, 0, LineTotal());
  auto line = std::make_unique<TGridLine>(this, index);
  TGridLine* inserted = line.get();
  lines_.insert(lines_.begin() + index, std::move(line));
  Renumber(index);
  return inserted;
}

void TSheetModel::RemoveLineObject(int index) {
  if (index < 0 || index >= LineTotal()) return;
  const TGridLine* line = lines_[std::size_t(index)].get();
  if (EditLine == line) {
    EditLine = nullptr;
    ActiveControl = nullptr;
  }
  // Dropped whichever line it points to, unlike EditLine, which survives the removal of another
  // line.
  LastLeftEdit = nullptr;
  lines_.erase(lines_.begin() + index);
  Renumber(index);
}

// The target is the place after removal: moving 0 to 2 in A B C D gives B C D, then B C A D.
// Numbering restarts at the lower of the two indexes, since nothing before it moved.
void TSheetModel::MoveLineObject(int from, int to) {
  if (from < 0 || to < 0 || from >= LineTotal() || to >= LineTotal() || from == to) return;
  auto line = std::move(lines_[std::size_t(from)]);
  lines_.erase(lines_.begin() + from);
  lines_.insert(lines_.begin() + to, std::move(line));
  Renumber(std::min(from, to));
}

void TSheetModel::RebuildLines() {
  const int count = LineTotal();
  ForgetEditing();
  lines_.clear();
  for (int i = 0; i < count; ++i) lines_.push_back(std::make_unique<TGridLine>(this, i));
  Paint();
}

void TSheetModel::Renumber(int from) {
  for (int i = std::max(from, 0); i < LineTotal(); ++i) lines_[std::size_t(i)]->SetIndex(i);
}

void TSheetModel::DetermineColumnTypes() {
  for (int col = 0; col < Columns.Count(); ++col) Columns.GetItem(col)->DetermineDataType();
}

// A preset holds only while all five switches match it; hiding just the header of a table gives
// svsNone.
void TSheetModel::DeriveVisualStyle() {
  if (showHeader_ && showGridLines_ && showExtraLine_ && showBorder_ &&
      extraLineStyle_ == TSheetExtraLineStyle::elsTable) {
    visualStyle_ = svsTable;
  } else if (!showHeader_ && !showGridLines_ && showExtraLine_ && !showBorder_ &&
             extraLineStyle_ == TSheetExtraLineStyle::elsGrid) {
    visualStyle_ = svsGrid;
  } else {
    visualStyle_ = svsNone;
  }
}

// Works the other way round from the single setters: the preset sets the switches. Choosing
// svsNone leaves them as they are.
void TSheetModel::SetVisualStyle(TSheetVisualStyle style) {
  if (style == visualStyle_) return;
  visualStyle_ = style;
  if (style == svsTable) {
    showHeader_ = showGridLines_ = showExtraLine_ = showBorder_ = true;
    extraLineStyle_ = TSheetExtraLineStyle::elsTable;
  } else if (style == svsGrid) {
    showHeader_ = showGridLines_ = showBorder_ = false;
    showExtraLine_ = true;
    extraLineStyle_ = TSheetExtraLineStyle::elsGrid;
  }
  RecomputeHeaderHeight();
  Paint();
}

void TSheetModel::SetShowHeader(bool show) {
  if (show == showHeader_) return;
  showHeader_ = show;
  DeriveVisualStyle();
  RecomputeHeaderHeight();
  Paint();
}

void TSheetModel::SetShowGridLines(bool show) {
  if (show == showGridLines_) return;
  showGridLines_ = show;
  DeriveVisualStyle();
  Paint();
}

void TSheetModel::SetExtraLineStyle(TSheetExtraLineStyle style) {
  if (style == extraLineStyle_) return;
  extraLineStyle_ = style;
  DeriveVisualStyle();
  Paint();
}

void TSheetModel::SetShowExtraLine(bool show) {
  if (show == showExtraLine_) return;
  showExtraLine_ = show;
  DeriveVisualStyle();
  Paint();
}

void TSheetModel::SetShowBorder(bool show) {
  if (show == showBorder_) return;
  showBorder_ = show;
  DeriveVisualStyle();
  Paint();
}

void TSheetModel::SetAutoWidth(bool autoWidth) {
  if (autoWidth == autoWidth_) return;
  autoWidth_ = autoWidth;
  if (!IsLoading()) Paint();
}

void TSheetModel::SetAutoHeight(bool autoHeight) {
  if (autoHeight == autoHeight_) return;
  autoHeight_ = autoHeight;
  if (!IsLoading()) Paint();
}

bool TSheetModel::ExtraLineAsGrid() const {
  TSheetExtraLineStyle style = extraLineStyle_;
  if (style == TSheetExtraLineStyle::elsAutomatic) style = Globals->DefaultExtraLineStyle;
  switch (style) {
    case TSheetExtraLineStyle::elsGrid: return true;
    // With the extra line shown, an empty list counts 1 line and gets the grid look; the first
    // element makes it 2 and brings the table look.
    case TSheetExtraLineStyle::elsFirstGrid: return GetLineCnt() < 2;
    default: return false;
  }
}

AnsiString TSheetModel::ShownExtraLineText() const {
  return ExtraLineText.empty() ? AnsiString("Poklepáním přidáte další položky..."_cp) : ExtraLineText;
}

void TSheetModel::ApplyScale(int multiplier, int divisor) {
  scaleM_ = multiplier;
  scaleD_ = divisor;
  // These sizes start from the unscaled defaults, so calling again replaces the earlier scale. The
  // header and line heights can be set individually and are scaled from their present values
  // instead.
  const TSheetSizes base;
  const int header = scaled_.headerHeight;
  scaled_.lineHeight = Scaled(base.lineHeight, multiplier, divisor);
  scaled_.editHeight = Scaled(base.editHeight, multiplier, divisor);
  scaled_.buttonHeight = Scaled(base.buttonHeight, multiplier, divisor);
  scaled_.fieldBoxHeight = Scaled(base.fieldBoxHeight, multiplier, divisor);
  scaled_.checkBoxWidth = Scaled(base.checkBoxWidth, multiplier, divisor);
  scaled_.checkBoxHeight = Scaled(base.checkBoxHeight, multiplier, divisor);
  scaled_.headerHeight = Scaled(header, multiplier, divisor);
  for (const auto& line : lines_) line->SetHeight(Scaled(line->GetHeight(), multiplier, divisor));
}

int TSheetModel::GetSelMenuBreakCount() {
  if (menuBreakCount_ >= 1) return menuBreakCount_;
  // The default is not stored here, so a handler assigned later is still asked. Once asked, its
  // answer is kept, with 20 standing in for anything below 1.
  if (!OnSelMenuBreakCount) return 20;
  int count = 0;
  OnSelMenuBreakCount(this, count);
  menuBreakCount_ = count < 1 ? 20 : count;
  return menuBreakCount_;
}

void TSheetModel::SwitchLineMode(TGridLine& line, TGridLineMode mode, bool) {
  if (mode == glmEdit) {
    // Only one line is to be in edit mode, so the former one goes back to view before EditLine
    // moves on. Leaving edit mode keeps CurrentLine.
    if (EditLine && EditLine != &line) EditLine->StoreMode(glmView);
    CurrentLine = line.Index();
    EditLine = &line;
  } else if (EditLine == &line) {
    EditLine = nullptr;
  }
  line.StoreMode(mode);
}

// The handler gets the column's own setting as a preset and may override it either way; a missing
// column answers ecEnabled without asking.
eEnableCell TSheetModel::AskCellEnabled(TSheetSender sender, int row, int col) {
  const TGridColumn* column = Columns.GetItem(col);
  eEnableCell state = column && !column->Enabled ? ecDisabled : ecEnabled;
  if (OnEditControlEnable && column) OnEditControlEnable(sender, row, col, column->Name, state);
  return state;
}
