// The columns' shared editors: which one a column gets, how it is set up, and how the edit
// line takes them over and gives them back.
#include "KXSheet.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXMultiLineEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClass.h"

#include <cmath>
#include <vector>

namespace {

eAlignment EditAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return almRight;
    case taCenter: return almCenter;
    default: return almLeft;
  }
}

bool FindIntType(std::uint8_t type, eIntType& intType) {
  switch (type) {
    case dtByte: intType = itByte; return true;
    case dtWord: intType = itWord; return true;
    case dtDword: intType = itDWord; return true;
    case dtInt8: intType = itInt8; return true;
    case dtInt16: intType = itInt16; return true;
    case dtInt32: intType = itInt32; return true;
    case dtInt64: intType = itInt64; return true;
    case dtQword: intType = itQWord; return true;
    default: return false;
  }
}

// The choice box's integer type for an item type; 64-bit items are chosen as 32-bit values.
TKXSelection::eSelectionIntType SelectionTypeOf(std::uint8_t type) {
  switch (type) {
    case dtWord: return TKXSelection::itWord;
    case dtDword:
    case dtQword: return TKXSelection::itDWord;
    case dtInt8: return TKXSelection::itInt8;
    case dtInt16: return TKXSelection::itInt16;
    case dtInt32:
    case dtInt64: return TKXSelection::itInt32;
    case dtBookCode: return TKXSelection::itBookCode;
    default: return TKXSelection::itByte;
  }
}

// A limit as the integer editor takes it: truncated toward zero, to 32 bits for the narrow types.
std::int64_t IntLimit(double value, eIntType type) {
  const double truncated = std::trunc(value);
  if (type == itInt64 || type == itQWord) return std::int64_t(truncated);
  return std::int64_t(std::int32_t(std::int64_t(truncated)));
}

// The visiting order of the cells when a line enters edit mode: from the start column to the
// right, then from before it to the left.
std::vector<int> VisitOrder(int count, int start) {
  std::vector<int> order;
  for (int j = 0; j < count; ++j) order.push_back(start + j < count ? start + j : count - j - 1);
  return order;
}

}  // namespace

void TGridCell::SetFullReference(int lineIndex) {
  if (EditControl) EditControl->Reference = FullReference(lineIndex);
}

void TKXSheet::TypeColumns() {
  // A sheet of a frame that its owner binds later has no element class to read the columns'
  // types from yet: its editors wait for the binding, or every cell would stay without one.
  if (!TypesResolved && loaded_ && ElementClass()) {
    TypesResolved = true;
    for (int col = 0; col < Columns.Count(); ++col) {
      TGridColumn* column = Columns.GetItem(col);
      column->DetermineDataType();
      CreateEditControl(*column);
    }
  }
  HandOutChoiceTables();
}

void TKXSheet::HandOutChoiceTables() {
  const TGridLine* current = GetLine(CurrentLine);
  if (current && current->IsExtraLine()) return;
  for (int col = 0; col < Columns.Count(); ++col) {
    const TGridColumn* column = Columns.GetItem(col);
    auto* selection = dynamic_cast<TKXSelection*>(column->EditControl);
    if (!column->GetVisible() || column->GetColumnType() != gctSelection || !selection) continue;
    if (OnSelectionSetParams) {
      const SelItem* table = nullptr;
      OnSelectionSetParams(static_cast<TSheetModel*>(this), CurrentLine, col, column->Name, table);
      selection->SetParams(table);
    }
    if (OnSelectionSetSpecParams) {
      const BookCodeItem* codes = nullptr;
      OnSelectionSetSpecParams(static_cast<TSheetModel*>(this), CurrentLine, col, column->Name, codes);
      selection->SetSpecParams(codes);
    }
  }
}

void TKXSheet::CreateEditControl(TGridColumn& column) {
  const std::uint8_t type = column.GetDataType();
  TGridColumnType kind = column.GetColumnType();
  const TSheetSizes& sizes = Sizes();
  TKXWinControl* control = nullptr;
  eIntType intType = itByte;
  const bool integer = FindIntType(type, intType);
  const bool selection = kind == gctSelection && (integer || type == dtBookCode);
  if (selection) {
    auto* box = new TKXSelection(this);
    box->IntType = SelectionTypeOf(type);
    box->setFixedHeight(sizes.editHeight);
    box->OnSetParams = [this, &column](TKXSelection* sender) { SelSetParams(column, sender); };
    box->AutoWidth = false;
    box->MenuBreakCount = GetSelMenuBreakCount();
    if (type == dtByte) {
      box->AutoEraseData = column.SelEraseData;
      box->AlwaysChange = column.SelAlwaysChange;
    }
    control = box;
  } else if (type == dtBool && (kind == gctCheck || kind == gctAuto)) {
    auto* box = new TKXCheckBox(this);
    box->Transparent = false;
    box->resize(column.GetWidth() - 2, sizes.editHeight);
    control = box;
  } else if (integer && (kind == gctEdit || kind == gctAuto)) {
    auto* edit = new TKXIntEdit(this);
    edit->IntType = intType;
    edit->resize(edit->width(), sizes.editHeight);
    edit->MaxValue = IntLimit(column.GetMaxValue(), intType);
    edit->MinValue = IntLimit(column.GetMinValue(), intType);
    edit->Alignment = EditAlignment(column.GetContentAlignment());
    edit->UseNrSeparator = column.UseNrSeparator;
    edit->FixedDigits = column.IntFixedDigits;
    edit->allowedNaN = column.AllowedNaN;
    if (intType == itInt64 || intType == itQWord) {
      edit->OnValidate64 = [this](TKXIntEdit* s, std::int64_t v, TKXString& m, bool& r) { onValidateInt64(s, v, m, r); };
    } else {
      edit->OnValidate = [this](TKXIntEdit* s, std::int32_t v, TKXString& m, bool& r) { onValidateInt(s, v, m, r); };
    }
    control = edit;
  } else if (type == dtByte && kind == gctButton) {
    control = new TKXButton(this);
  } else if (type == dtDouble && (kind == gctEdit || kind == gctAuto)) {
    auto* edit = new TKXDoubleEdit(this);
    edit->Alignment = EditAlignment(column.GetContentAlignment());
    edit->resize(edit->width(), sizes.editHeight);
    edit->UseNrSeparator = column.UseNrSeparator;
    edit->DecimalPlaces = column.DblDecimalPlaces;
    edit->DecimalPlacesFixed = column.DblDecimalPlacesFixed;
    edit->allowedNaN = column.AllowedNaN;
    edit->OnValidate = [this](TKXDoubleEdit* s, double v, TKXString& m, bool& r) { onValidateDouble(s, v, m, r); };
    edit->MaxValue = column.GetMaxValue();
    edit->MinValue = column.GetMinValue();
    control = edit;
  } else if (type == dtString && (kind == gctEdit || kind == gctAuto)) {
    auto* edit = new TKXStringEdit(this);
    edit->resize(edit->width(), sizes.editHeight);
    edit->OnValidate = [this](TKXStringEdit* s, const char* v, TKXString& m, bool& r) { onValidateString(s, v, m, r); };
    control = edit;
  } else if ((type == dtString && kind == gctMemo) || (type == dtExpression && (kind == gctExpression || kind == gctAuto))) {
    auto* memo = new TKXMultiLineEdit(this);
    memo->SetAutoHeight(true);
    if (type == dtExpression) {
      memo->resize(column.GetWidth() - 2, sizes.editHeight);
      memo->SetExprAutoDivide(true);
    }
    control = memo;
  } else if (kind == gctButton && type == 0) {
    control = new TKXButton(this);
  }
  if (!control) return;
  if (auto* button = dynamic_cast<TKXButton*>(control)) {
    button->OnClick = [this, &column](TKXWinControl*) { ButtonClick(column); };
    button->Images = Images;
    button->SetImageIndex(column.ImageIndex < 0 ? TKXButton::kNoImage : std::uint16_t(column.ImageIndex));
    button->resize(button->width(), sizes.buttonHeight);
    button->SetCaption(column.StaticText);
    if (type == dtByte) button->ChangeScale(ScaleMultiplier(), ScaleDivisor());
  }
  // An edit takes its alignment and look when it is loaded; it has no path yet and loads nothing.
  if (auto* edit = dynamic_cast<TKXMainEdit*>(control)) edit->Loaded();
  control->hide();
  control->SetInactiveColor(GetInactiveColor());
  control->SetInactiveColorUse(GetInactiveColorUse());
  control->Sheet = this;
  control->CellIndex = column.Index();
  control->move(column.GetLeft(), control->y());
  column.EditControl = control;
}

void TKXSheet::SelSetParams(TGridColumn& column, TKXWinControl* sender) {
  auto* selection = dynamic_cast<TKXSelection*>(sender);
  if (!selection) return;
  const SelItem* table = nullptr;
  if (OnSelectionSetParams) OnSelectionSetParams(&column, CurrentLine, column.Index(), column.Name, table);
  selection->SetParams(table);
  const BookCodeItem* codes = nullptr;
  if (OnSelectionSetSpecParams) OnSelectionSetSpecParams(&column, CurrentLine, column.Index(), column.Name, codes);
  selection->SetSpecParams(codes);
}

void TKXSheet::ButtonClick(TGridColumn& column) {
  if (OnButtonClick) OnButtonClick(this, CurrentLine, column.Index(), column.Name);
}

void TKXSheet::ColumnHidden(TGridColumn* column) {
  TKXWinControl* control = column->EditControl;
  if (CurrentLine >= 0 && control && !control->Reference.empty()) control->SetData(nullptr, setStore);
}

void TKXSheet::ColumnLimitsChanged(TGridColumn* column) {
  if (auto* real = dynamic_cast<TKXDoubleEdit*>(column->EditControl)) {
    real->MinValue = column->GetMinValue();
    real->MaxValue = column->GetMaxValue();
  } else if (auto* whole = dynamic_cast<TKXIntEdit*>(column->EditControl)) {
    whole->MinValue = std::int64_t(std::trunc(column->GetMinValue()));
    whole->MaxValue = std::int64_t(std::trunc(column->GetMaxValue()));
  }
}

void TKXSheet::ColumnRemoved(TGridColumn* column) {
  if (destroying_ || !column->EditControl) return;
  if (ActiveControl == column->EditControl) ActiveControl = nullptr;
  delete column->EditControl;
  column->EditControl = nullptr;
}

int TKXSheet::EditorHeight(TGridColumn* column) {
  auto* memo = dynamic_cast<TKXMultiLineEdit*>(column->EditControl);
  return memo ? memo->LinesHeight() : 0;
}

void TKXSheet::ApplyCellState(TKXWinControl* control, eEnableCell state) {
  control->setEnabled(state != ecDisabled);
  control->ReadOnly = state == ecReadOnly;
  if (auto* edit = dynamic_cast<TKXMainEdit*>(control)) {
    const bool readOnly = state == ecReadOnly;
    edit->SetReadOnly(readOnly);
    // A read-only cell's editor keeps the grey the cell is painted with outside the edit line,
    // so that it does not offer itself for typing beside the editable cells.
    edit->SetInactiveColor(readOnly ? Globals->DisabledBackground : GetInactiveColor());
    edit->SetInactiveColorUse(readOnly || GetInactiveColorUse());
  }
  if (state == ecHidden) control->hide();
}

// The expression's result column beside it shows the result while the expression is typed.
void TKXSheet::ConnectResultCell(TGridLine& line, int col) {
  auto* memo = dynamic_cast<TKXMultiLineEdit*>(line.Cell(col)->EditControl);
  if (!memo || col + 1 >= line.CellCount()) return;
  // A column of the automatic type edits an expression item with an editor in division mode.
  const TGridColumnType type = line.Cell(col)->Column()->GetColumnType();
  if (type != gctExpression && !(type == gctAuto && memo->GetExprAutoDivide())) return;
  TGridCell* result = line.Cell(col + 1);
  if (result->Column()->GetColumnType() != gctExprResult) return;
  if (OnCellSetExprResult)
    OnCellSetExprResult(result, line.Index(), col + 1, result->Column()->Name, result->Column()->StaticText);
  const AnsiString& pattern = result->Column()->StaticText;
  memo->SetResultCell(result, pattern.empty() ? AnsiString("%") : pattern);
}

void TKXSheet::ShowCellResult(TGridCell* cell, const AnsiString& text) {
  if (!cell || !cell->Line() || cell->Line() != EditLine) return;
  cell->Text = text;
  const QRect rect = CellRect(cell->Index(), cell->Line()->Index());
  if (!rect.isEmpty()) update(rect.adjusted(-1, -1, 1, 1));
}

// A name typed on the edit line grows the line with its editor, which would otherwise cover
// the lines below it.
void TKXSheet::EditorResized(TKXWinControl* editor) {
  TGridCell* cell = !Painting && EditLine && editor ? EditLine->Cell(editor->CellIndex) : nullptr;
  if (!cell || cell->EditControl != editor) {
    // Not the edit line's own editor: what it covered or uncovered is painted again all the same.
    update();
    return;
  }
  // The cell's need is its editor's height now, whatever its stored value.
  cell->InvalidateCache();
  RepaintLine(EditLine->Index());
}

void TKXSheet::SwitchLineMode(TGridLine& line, TGridLineMode mode, bool hideQuietly) {
  if (mode == glmEdit) {
    int start = 0;
    if (EditLine && EditLine != &line && GetLine(EditLine->Index())) {
      start = ActiveColumn();
      const bool repaint = RepaintOnModeChange;
      RepaintOnModeChange = false;
      EditLine->SetMode(glmView);
      RepaintOnModeChange = repaint;
    }
    const int previous = CurrentLine;
    CurrentLine = line.Index();
    ActiveControl = nullptr;
    for (int col : VisitOrder(line.CellCount(), std::min(start, std::max(line.CellCount() - 1, 0)))) {
      TGridCell* cell = line.Cell(col);
      TGridColumn* column = cell->Column();
      if (!column->GetVisible()) continue;
      cell->EditControl = column->EditControl;
      TKXWinControl* control = cell->EditControl;
      if (!control) continue;
      if (auto* memo = dynamic_cast<TKXMultiLineEdit*>(control)) memo->SetResultCell(nullptr, AnsiString());
      cell->SetFullReference(line.Index());
      if (auto* selection = dynamic_cast<TKXSelection*>(control)) selection->UpdateParams();
      control->GetData();
      ConnectResultCell(line, col);
      if (OnEditControlEnable) {
        cell->EnabledState = AskCellEnabled(&line, line.Index(), col);
        ApplyCellState(control, cell->EnabledState);
      }
      if (!ActiveControl && control->isEnabled()) ActiveControl = control;
    }
    EditLine = &line;
    line.StoreMode(glmEdit);
    if (RepaintOnModeChange) {
      RepaintLine(line.Index());
      if (LastLeftEdit && LastLeftEdit != &line) {
        RepaintLine(LastLeftEdit->Index());
      } else if (previous >= 0 && previous != line.Index() && !HideActiveLine && GetInactiveColorUse()) {
        RepaintLine(previous);
      }
      LastLeftEdit = nullptr;
    }
    return;
  }
  for (int col = 0; col < line.CellCount(); ++col) {
    TGridCell* cell = line.Cell(col);
    TKXWinControl* control = cell->EditControl;
    if (!cell->Column()->GetVisible() || !control) continue;
    // A focused editor hands the focus to the sheet first, so that hiding it does not look
    // like leaving the sheet.
    if (control->hasFocus() && isVisible()) setFocus(Qt::OtherFocusReason);
    auto* edit = dynamic_cast<TKXMainEdit*>(control);
    const std::uint8_t killFocus = edit ? edit->KillFocusMode : std::uint8_t(kfNone);
    if (edit && hideQuietly) edit->KillFocusMode = kfNone;
    control->hide();
    if (edit && hideQuietly) edit->KillFocusMode = killFocus;
    if (auto* memo = dynamic_cast<TKXMultiLineEdit*>(control)) memo->SetResultCell(nullptr, AnsiString());
    cell->EditControl = nullptr;
  }
  LastLeftEdit = &line;
  if (EditLine == &line) EditLine = nullptr;
  line.StoreMode(glmView);
  if (RepaintOnModeChange) {
    RepaintLine(line.Index());
    LastLeftEdit = nullptr;
  }
}

// An entry is checked by the cell it was typed in: when Tab stores it, the active control has
// already moved on to the next cell.
void TKXSheet::onValidateInt(TKXWinControl* sender, std::int32_t value, TKXString& message, bool& result) {
  result = true;
  if (EditLine && sender && OnValidateField) {
    OnValidateField(sender, sender->CellIndex, EditLine->Index(), &value, sender->Reference, message, result);
  }
}

void TKXSheet::onValidateInt64(TKXWinControl* sender, std::int64_t value, TKXString& message, bool& result) {
  result = true;
  if (EditLine && sender && OnValidateField) {
    OnValidateField(sender, sender->CellIndex, EditLine->Index(), &value, sender->Reference, message, result);
  }
}

void TKXSheet::onValidateDouble(TKXWinControl* sender, double value, TKXString& message, bool& result) {
  result = true;
  if (EditLine && sender && OnValidateField) {
    OnValidateField(sender, sender->CellIndex, EditLine->Index(), &value, sender->Reference, message, result);
  }
}

void TKXSheet::onValidateString(TKXWinControl* sender, const char* value, TKXString& message, bool& result) {
  result = true;
  if (EditLine && sender && OnValidateField) {
    OnValidateField(sender, sender->CellIndex, EditLine->Index(), value, sender->Reference, message, result);
  }
}
