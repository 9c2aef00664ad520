/*
 * Handles the sheet's life cycle, focus, mouse and keys, and the movement of its single edit line.
 * Arrow keys, clicks and line operations become numbered sheet commands that RunCommand turns into
 * calls. EditLine, ActiveControl, CurrentLine and InternalFocused are the shared state: EnterSheet
 * puts a line into edit mode, the focus methods choose the editor on it, and LeaveSheet undoes
 * both. Before the edit line or the active cell is moved by a key, a pending entry has to be
 * stored, and a refused entry keeps the focus where it is.
 */
#include "KXSheet.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "core/data/KXList.h"
#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

TKXSheet::TKXSheet(QWidget* parent) : TKXWinControl(parent) {
  NavigationMarks = nmControl;
  setAutoFillBackground(false);
  resize(200, 50);
  headerFont_ = font();
  headerFont_.setPointSize(10);
  extraLineFont_ = font();
  extraLineFont_.setPointSize(10);
  extraLineFont_.setItalic(true);
  TKXWinControl::SetInactiveColor(0xFFD7D7);
  TKXWinControl::SetInactiveColorUse(true);
  Color = GetSystemColor(eSystemColor::Window);
}

TKXSheet::~TKXSheet() {
  // Set before anything is torn down, so that events arriving from here on go straight to QWidget
  // and no longer run sheet commands.
  destroying_ = true;
  ForgetEditing();
  for (int col = 0; col < Columns.Count(); ++col) {
    TGridColumn* column = Columns.GetItem(col);
    delete column->EditControl;
    // The column outlives its editor for a while, since Columns is destroyed after this body; the
    // null keeps it from holding a dangling pointer.
    column->EditControl = nullptr;
  }
}

TKXDataObject* TKXSheet::SheetDataObject() const { return GetOwnerDataObject(const_cast<TKXSheet*>(this)); }

void TKXSheet::Loaded() {
  RecordDesignBounds();
  // IsLoading is false from here on, so later reference changes resolve their item types at once
  // and hidden columns are reported.
  loaded_ = true;
  RecomputeHeaderHeight();
  GetData();
  ChangeData(true);
}

void TKXSheet::GetData() {
  if (!HasBinding()) return;
  // The lines must match the list before CurrentLine is tested, otherwise the test would accept a
  // line whose element is gone.
  SyncLinesToList();
  const TKXList* list = BoundList();
  const bool counted = GetLine(CurrentLine) != nullptr;
  if (list && list->GetCount() > 0) {
    for (int col = 0; col < Columns.Count(); ++col) {
      TKXWinControl* control = Columns.GetItem(col)->EditControl;
      if (!control) continue;
      // With the current line still present its editors reload their values. Without it their
      // references are cleared, so they no longer point at an element that went away.
      if (counted)
        control->GetData();
      else
        control->Reference.clear();
    }
  }
  EnableByLines();
  if (!GetLine(CurrentLine)) {
    for (int col = 0; col < Columns.Count(); ++col) {
      if (TKXWinControl* control = Columns.GetItem(col)->EditControl) control->Reference.clear();
    }
    // The last line takes over: if five lines shrink to three while CurrentLine is 4, it becomes
    // 2. With no lines at all it becomes -1, which GetLine has to answer with null.
    CurrentLine = GetLineCnt() - 1;
  }
  Paint();
}

void TKXSheet::ChangeData(bool) { RecalcSize(); }

// A sheet without lines is disabled as a whole and so cannot take the focus; a shown extra line
// counts as a line here.
void TKXSheet::EnableByLines() { setEnabled(GetLineCnt() > 0); }

void TKXSheet::SetInactiveColorUse(bool use) {
  TKXWinControl::SetInactiveColorUse(use);
  for (int col = 0; col < Columns.Count(); ++col) {
    if (TKXWinControl* control = Columns.GetItem(col)->EditControl) control->SetInactiveColorUse(use);
  }
}

void TKXSheet::SetInactiveColor(TColor color) {
  TKXWinControl::SetInactiveColor(color);
  for (int col = 0; col < Columns.Count(); ++col) {
    if (TKXWinControl* control = Columns.GetItem(col)->EditControl) control->SetInactiveColor(color);
  }
}

void TKXSheet::ChangeScale(int multiplier, int divisor) {
  if (divisor == 0) return;
  // Multiplying before dividing keeps the fraction in integer arithmetic: 50 * 3 / 2 gives 75,
  // whereas 50 * (3 / 2) would give 50.
  resize(width() * multiplier / divisor, height() * multiplier / divisor);
  ApplyScale(multiplier, divisor);
  auto scaleFont = [&](QFont& f) { f.setPointSizeF(f.pointSizeF() * multiplier / divisor); };
  scaleFont(headerFont_);
  scaleFont(extraLineFont_);
  for (int col = 0; col < Columns.Count(); ++col) {
    TGridColumn* column = Columns.GetItem(col);
    column->SetLeft(column->GetLeft() * multiplier / divisor);
    column->SetWidth(column->GetWidth() * multiplier / divisor);
  }
}

bool TKXSheet::IsFirstLine() const { return CurrentLine == 0; }

bool TKXSheet::IsLastDataLine() const { return CurrentLine == ExtraLineIndex() - 1; }

bool TKXSheet::IsExtraLine() const {
  const TGridLine* line = GetLine(CurrentLine);
  return line && line->IsExtraLine();
}

void TKXSheet::SubComponentFocused(TKXWinControl* control) {
  // A cell's editor with the focus means the user works inside the sheet.
  InternalFocused = true;
  // Focus that moves while the sheet paints is not the user's choice of a cell, so it must not
  // replace ActiveControl or scroll the view.
  if (Painting) return;
  ActiveControl = control;
  if (EditLine) ScrollLineIntoView(*EditLine, control);
}

// The line being typed comes into the view of the scroll areas around the sheet, whatever the
// heights of the lines above it: the arrow keys move through a sheet taller than its view.
// Horizontally only the control with the focus is brought in; without one the view stays.
void TKXSheet::ScrollLineIntoView(const TGridLine& line, const QWidget* control) {
  // A negative top marks a line without a place on the sheet; xyToColRow skips such lines by the
  // same rule.
  if (line.GetTop() < 0) return;
  // The panels around the sheet follow its height through their layouts: they are laid out
  // first, so that the areas scroll over their present size.
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Goes up through all ancestors, because scroll areas can be nested and each one has to bring
  // the line into its own viewport.
  for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(ancestor);
    // An area counts only if its scrolled content is the sheet or contains it.
    if (!area || !area->widget() || (area->widget() != this && !area->widget()->isAncestorOf(this))) continue;
    const QPoint top = mapTo(area->widget(), QPoint(control ? control->x() : 0, line.GetTop()));
    // ensureVisible takes a point and margins, so the line is given as its middle plus half its
    // height on both sides. Rounding up keeps odd heights whole: 21 gives 11, which covers 22
    // pixels.
    const int halfHeight = (line.GetHeight() + 1) / 2;
    const int x = control ? top.x() + control->width() / 2
                          : area->horizontalScrollBar()->value() + area->viewport()->width() / 2;
    const int halfWidth = control ? control->width() / 2 : 0;
    area->ensureVisible(x, top.y() + halfHeight, halfWidth, halfHeight);
  }
}

void TKXSheet::OnPaste() {
  if (EditLine) EditLine->SetMode(glmEdit);
}

void TKXSheet::ButtonFocused(TKXWinControl* button) {
  // The button carries no line of its own, so its line is found from where it lies; its geometry
  // is read as sheet coordinates.
  const QPoint centre = button->geometry().center();
  int col = -1;
  int row = -1;
  xyToColRow(centre.x(), centre.y(), col, row);
  TGridLine* line = GetLine(row);
  if (line && line != EditLine) line->SetMode(glmEdit);
}

void TKXSheet::DataChanged() {
  if (!ActiveControl || !OnDataChanged) return;
  OnDataChanged(this, CurrentLine, ActiveControl->CellIndex, ActiveControl->Reference);
}

void TKXSheet::SetCellEditorImage(TKXWinControl* editor, QImage& image) {
  if (!OnCellSetImage || !editor) return;
  const QPoint centre = editor->geometry().center();
  int col = -1;
  int row = -1;
  xyToColRow(centre.x(), centre.y(), col, row);
  // The column comes from the editor's own CellIndex; the position is needed just for the row,
  // which is -1 if the editor's centre lies on no line.
  const TGridColumn* column = Columns.GetItem(editor->CellIndex);
  OnCellSetImage(editor, row, editor->CellIndex, column ? column->Name : AnsiString(), image);
}

// Without an active editor, or with a negative cell index, column 0 is used, so callers get an
// index they can start a search from.
int TKXSheet::ActiveColumn() const { return ActiveControl ? std::max(ActiveControl->CellIndex, 0) : 0; }

bool TKXSheet::BelongsToSheet(const QWidget* widget) const { return widget && (widget == this || isAncestorOf(widget)); }

bool TKXSheet::CanTakeFocus(const QWidget* control) const {
  return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

// A pending entry of the active editor is stored first; false when the editor refused it.
bool TKXSheet::StorePendingEdit() {
  // Nothing pending counts as success, so callers need to stop only when SetData refuses the
  // value.
  if (!ActiveControl || ActiveControl->GetMStatus() != stEdited) return true;
  return ActiveControl->SetData(nullptr, setStore);
}

// Focus and mouse.

void TKXSheet::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  EnterSheet();
  if (EditLine) ScrollLineIntoView(*EditLine, nullptr);
}

void TKXSheet::EnterSheet() {
  // Focus moving between the sheet and its own editors comes through here too; the flag keeps that
  // from starting the edit line anew.
  if (InternalFocused) return;
  if (GetLineCnt() > 0) {
    TGridLine* line = GetLine(CurrentLine);
    // CurrentLine may lie outside the lines after the list changed; the last line exists because
    // the count was just tested.
    if (!line) line = GetLine(GetLineCnt() - 1);
    line->SetMode(glmEdit);
  }
  InternalFocused = true;
}

void TKXSheet::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  const QWidget* next = QApplication::focusWidget();
  // Editing goes on when no widget of the application has the focus, when it stays inside the
  // sheet, or when it went to another window such as a dialog.
  if (!next || BelongsToSheet(next) || next->window() != window()) return;
  LeaveSheet();
}

// The user left the sheet for another control of its form.
void TKXSheet::LeaveSheet() {
  LastLeftEdit = nullptr;
  // Must be reset, or the next EnterSheet would return at once and leave the sheet without an edit
  // line.
  InternalFocused = false;
  if (EditLine) EditLine->SetMode(glmView);
  EditLine = nullptr;
  ActiveControl = nullptr;
}

void TKXSheet::mousePressEvent(QMouseEvent* event) {
  QWidget* before = QApplication::focusWidget();
  // The click chooses the cell that gets the focus: the line laid out again while the entry
  // left behind is stored must not hand it back to that entry's editor meanwhile.
  AutoFocus = false;
  setFocus(Qt::MouseFocusReason);
  // Lines made anew for a changed list leave the sheet without an edit line even while it keeps
  // the focus; a click enters it again as the focus coming in would.
  if (hasFocus()) EnterSheet();
  AutoFocus = true;
  TKXWinControl::mousePressEvent(event);
  const QWidget* after = QApplication::focusWidget();
  // An unchanged focus that is not on the sheet means the press did not win it, for instance
  // because another control kept it. The click then selects nothing.
  if ((after == before && after != this) || !InternalFocused || event->button() != Qt::LeftButton) return;
  int col = -1;
  int row = -1;
  if (!PointToColRow(event->position().toPoint(), col, row)) return;
  // Not null: PointToColRow succeeded, so the row is one that xyToColRow found among the lines.
  const TGridLine* line = GetLine(row);
  if (line->IsExtraLine()) {
    AddLine();
    return;
  }
  // Command 5 packs the cell into one number with 16 bits each for column and row: column 3, row 2
  // becomes 3 * 65536 + 2 = 196610.
  TKXMessageEvent select(WM_SHEET_COMMAND, 5, (std::intptr_t(col) << 16) | row);
  QCoreApplication::sendEvent(this, &select);
  ProcessEventsLocally();
  // sendEvent returns after the command has run, so EditLine is read anew here; both the command
  // and the events processed after it may have changed it.
  const TGridCell* cell = EditLine ? EditLine->Cell(col) : nullptr;
  if (cell && cell->EditControl && cell->EditControl->isEnabled()) {
    // The click is passed on from the event loop after this handler has returned. The guarded
    // pointer turns null if the editor is destroyed before that.
    QPointer<QWidget> control = cell->EditControl;
    QMetaObject::invokeMethod(
        this, [this, control] { if (control) ClickControl(control); }, Qt::QueuedConnection);
  }
}

// Keys.

void TKXSheet::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is not tested, so Enter and Insert on the number pad count as plain keys.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
  if (EditLine && plain) {
    const bool extra = EditLine->IsExtraLine();
    // On the extra line there is no element to duplicate, so Insert appends a new line there; on a
    // data line it asks for a copy through command 6.
    if (event->key() == Qt::Key_Insert) {
      if (extra)
        AddLine();
      else
        PostLibraryMessage(this, WM_SHEET_COMMAND, 6);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && extra) {
      AddLine();
    }
  }
  TKXWinControl::keyPressEvent(event);
}

namespace {

// The result is false for each key that uses it, whatever becomes of the command, so the caller
// cannot learn from it whether a move succeeded.
bool PostSelf(QObject* sheet, int command) {
  PostLibraryMessage(sheet, WM_SHEET_COMMAND, command);
  return false;
}

}  // namespace

bool TKXSheet::OnVK_LEFT() { return PostSelf(this, 3); }
bool TKXSheet::OnVK_RIGHT() { return PostSelf(this, 4); }
bool TKXSheet::OnVK_UP() { return PostSelf(this, 1); }
bool TKXSheet::OnVK_DOWN() { return PostSelf(this, 2); }
bool TKXSheet::OnPageUp() { return PostSelf(this, 10); }
bool TKXSheet::OnPageDown() { return PostSelf(this, 11); }
bool TKXSheet::OnHome() { return PostSelf(this, 8); }
bool TKXSheet::OnEnd() { return PostSelf(this, 9); }
bool TKXSheet::OnCtrlDelete() { return PostSelf(this, 7); }

bool TKXSheet::event(QEvent* event) {
  if (destroying_) return QWidget::event(event);
  if (event->type() == QEvent::Type(WM_SHEET_COMMAND)) {
    // An event with this type number but another class falls through to the base handling instead
    // of being read as a command.
    if (auto* message = dynamic_cast<TKXMessageEvent*>(event)) {
      RunCommand(int(message->WParam()), message->LParam());
      return true;
    }
  }
  if (event->type() == QEvent::Type(WM_GET_SHEET_PTR)) return true;
  return TKXWinControl::event(event);
}

// Commands 1 to 4 try to move inside the sheet first and go to a neighbouring control of the form
// if that returns false. When vertical moves find no neighbour either, the sheet takes the focus
// itself; horizontal moves leave it where it is.
void TKXSheet::RunCommand(int command, std::intptr_t argument) {
  switch (command) {
    case 1:
      if (!GoUp() && !FocusControlUp(this, aaUp, SkipOrder)) setFocus();
      break;
    case 2:
      if (!GoDown() && !FocusControlDown(this, aaDown, SkipOrder)) setFocus();
      break;
    case 3:
      if (!GoLeft()) FocusControlLeft(this, aaLeft, SkipOrder);
      break;
    case 4:
      if (!GoRight()) FocusControlRight(this, aaRight, SkipOrder);
      break;
    case 5: {
      const int row = int(argument & 0xFFFF);
      // The command is dropped if the sheet has been left or the line has gone by the time it
      // runs.
      if (InternalFocused && GetLine(row)) FocusOnColRow(int((argument >> 16) & 0xFFFF), row);
      break;
    }
    case 6:
      if (EditLine && !EditLine->IsExtraLine()) {
        const int row = EditLine->Index();
        const int col = ActiveColumn();
        if (internalInsertCopyOfDataLine(row + 1, row, true)) FocusOnColRow(col, row + 1);
      }
      break;
    case 7:
      if (EditLine) DeleteLine(EditLine->Index());
      break;
    case 12: {
      // Moving between the sheet's own cells, or leaving the window, is not leaving the sheet.
      const QWidget* next = QApplication::focusWidget();
      if (next && !BelongsToSheet(next) && next->window() == window()) LeaveSheet();
      break;
    }
    case 13: MoveUp(); break;
    case 14: MoveDown(); break;
    case 15: CopyLine(); break;
    case 16: CutLine(); break;
    case 17: PasteLine(); break;
    default: break;
  }
}

// Moving the edit line.

bool TKXSheet::GoUp() {
  if (!EditLine || EditLine->Index() == 0) return false;
  if (!StorePendingEdit()) return true;
  const int col = ActiveColumn();
  // Lines where no editor accepts the focus are passed over, but FocusOnColRow has switched each
  // tried line to edit mode by then.
  for (int row = EditLine->Index() - 1; row >= 0; --row) {
    if (FocusOnColRow(col, row)) return true;
  }
  return false;
}

bool TKXSheet::GoDown() {
  if (!EditLine || EditLine->Index() >= GetLineCnt() - 1) return false;
  if (!StorePendingEdit()) return true;
  const int col = ActiveColumn();
  for (int row = EditLine->Index() + 1; row < GetLineCnt(); ++row) {
    if (FocusOnColRow(col, row)) return true;
    // The extra line may offer no editor to focus. The sheet takes the focus itself then, so that
    // Insert and Enter reach keyPressEvent and can add a line.
    if (GetShowExtraLine() && EditLine && EditLine->IsExtraLine()) {
      setFocus();
      return true;
    }
  }
  return false;
}

bool TKXSheet::GoLeft() {
  if (!EditLine || !ActiveControl) return false;
  if (!StorePendingEdit()) return true;
  // Stops at the first column without wrapping to the line above; the false result lets RunCommand
  // go on to the control left of the sheet.
  for (int col = ActiveControl->CellIndex - 1; col >= 0; --col) {
    const TGridCell* cell = EditLine->Cell(col);
    if (cell && CanTakeFocus(cell->EditControl)) {
      ActiveControl = cell->EditControl;
      ActiveControl->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool TKXSheet::GoRight() {
  if (!EditLine || !ActiveControl) return false;
  if (!StorePendingEdit()) return true;
  // The limit is the line's own cell count, as cells are made with the line and not looked up from
  // the columns.
  for (int col = ActiveControl->CellIndex + 1; col < EditLine->CellCount(); ++col) {
    const TGridCell* cell = EditLine->Cell(col);
    if (cell && CanTakeFocus(cell->EditControl)) {
      ActiveControl = cell->EditControl;
      ActiveControl->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

// Puts the line into edit mode and focuses the wanted column's editor, or the next one to the
// right that can take it. A false result does not undo the mode change or the scrolling.
bool TKXSheet::FocusOnColRow(int col, int row) {
  TGridLine* line = GetLine(row);
  if (!line) return false;
  // With AutoFocus off, the mode switch does not pick an editor by itself; the loop below makes
  // that choice.
  AutoFocus = false;
  line->SetMode(glmEdit);
  AutoFocus = true;
  ScrollLineIntoView(*line, nullptr);
  const int count = GetColCnt();
  // Also covers a sheet without columns: with count 0 any col ends here, before the modulo below
  // would divide by zero.
  if (col >= count || col < 0) return false;
  for (int i = 0; i < count; ++i) {
    // The search wraps around: with 4 columns and col 2 it tries 2, 3, 0 and 1.
    const TGridCell* cell = line->Cell((col + i) % count);
    TKXWinControl* control = cell ? cell->EditControl : nullptr;
    // An editor that already has the focus is passed over, so a line with no other usable editor
    // gives false.
    if (!control || !control->isEnabled() || control->hasFocus() || !CanTakeFocus(control)) continue;
    control->setFocus(Qt::OtherFocusReason);
    ActiveControl = control;
    if (OnSelect) OnSelect(this);
    return true;
  }
  return false;
}

// Unlike FocusOnColRow this accepts just the named cell: if its editor cannot take the focus the
// result is false, though the line stays in edit mode.
bool TKXSheet::SelectCell(int col, int row) {
  TGridLine* line = LineAt(row);
  if (!line) return false;
  AutoFocus = false;
  line->SetMode(glmEdit);
  AutoFocus = true;
  ScrollLineIntoView(*line, nullptr);
  const TGridCell* cell = line->Cell(col);
  if (!cell || !CanTakeFocus(cell->EditControl)) return false;
  cell->EditControl->setFocus(Qt::OtherFocusReason);
  ActiveControl = cell->EditControl;
  if (OnSelect) OnSelect(this);
  return true;
}

// Column and row are searched separately, so a point beside the lines but under a column still
// yields that column, with row -1.
void TKXSheet::xyToColRow(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  // Columns begin at 2 and each takes its width plus one pixel. Widths 50 and 30 cover x from 2 to
  // 52 and from 53 to 83. Hidden columns take no room, so the positions are summed here instead of
  // read from GetLeft.
  int left = 2;
  for (int c = 0; c < Columns.Count(); ++c) {
    const TGridColumn* column = Columns.GetItem(c);
    if (!column->GetVisible()) continue;
    if (x >= left && x < left + column->GetWidth() + 1) {
      col = c;
      break;
    }
    left += column->GetWidth() + 1;
  }
  for (int r = 0; r < GetLineCnt(); ++r) {
    const TGridLine* line = GetLine(r);
    if (line->GetTop() >= 0 && y >= line->GetTop() && y < line->GetTop() + line->GetHeight()) {
      row = r;
      break;
    }
  }
}

bool TKXSheet::PointToColRow(QPoint point, int& col, int& row) const {
  xyToColRow(point.x(), point.y(), col, row);
  // A hit needs both parts; a half match is reset so that callers never see one valid index beside
  // -1.
  if (col < 0 || row < 0) {
    col = -1;
    row = -1;
    return false;
  }
  return true;
}
