// The line operations: inserting, duplicating, deleting and moving elements of the bound
// list together with the sheet's lines, and cutting, copying and pasting an element through
// the clipboard.
#include "KXSheet.h"
#include "SheetClipboardRecord.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXNumberText.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/system/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <exception>

namespace {

// Without a handler the operation is permitted. A handler finds the answer already set to true, so
// it has to write to it only to refuse.
bool Allowed(const TCanLineEvent& event, TSheetModel* sheet, int index) {
  bool can = true;
  if (event) event(sheet, index, can);
  return can;
}

}  // namespace

// Performs the click in code by the control's type; other controls and null fall through both
// casts and are ignored.
void TKXSheet::ClickControl(QWidget* control) {
  if (auto* box = dynamic_cast<TKXCheckBox*>(control)) {
    box->Toggle();
  } else if (auto* button = dynamic_cast<TKXButton*>(control)) {
    button->Click();
  }
}

// Adds a line object first and then a new element, blank or assigned from source. Returns null
// when the handler refuses or the list does not take the element; without a bound list just the
// line is added.
TGridLine* TKXSheet::InsertLine(int index, TKXDataObject* source) {
  if (!Allowed(OnCanInsertLine, this, index)) return nullptr;
  TGridLine* line = InsertLineObject(index);
  TKXList* list = BoundList();
  TKXDataClass* elementClass = ElementClass();
  if (list && elementClass) {
    auto element = std::make_unique<TKXDataClassObject>(elementClass);
    if (source) element->Assign(source);
    try {
      // The unique_ptr still owns the element during this call, so an exception frees it.
      // Ownership passes to the list with the release below, once the insertion has succeeded.
      list->Insert(element.get(), std::uint16_t(std::min(index + 1, int(TKXList::kEnd))));
    } catch (const std::exception&) {
      // The list is full: the line goes again and nothing changes.
      RemoveLineObject(index);
      return nullptr;
    }
    TKXDataClassObject* inserted = element.release();
    if (OnLineInserted) OnLineInserted(this, inserted, nullptr, index + 1);
  }
  Paint();
  EnableByLines();
  if (InternalFocused) FocusOnColRow(0, index);
  return LineAt(index) == line ? line : LineAt(index);
}

TGridLine* TKXSheet::AddLine() { return InsertLine(ExtraLineIndex(), nullptr); }

// Runs the shared copy routine with the event off: OnCanInsertLine is still asked, but
// OnLineInserted is not raised.
bool TKXSheet::InsertCopyOfDataLine(int position, int sourceIndex) {
  return internalInsertCopyOfDataLine(position, sourceIndex, false);
}

bool TKXSheet::AddCopyOfDataLine(int sourceIndex) { return InsertCopyOfDataLine(ExtraLineIndex(), sourceIndex); }

bool TKXSheet::internalInsertCopyOfDataLine(int position, int sourceIndex, bool raiseEvent) {
  if (!Allowed(OnCanInsertLine, this, position)) return false;
  TKXList* list = BoundList();
  TKXDataClassObject* source = GetRowDataObject(sourceIndex);
  // A negative position has to stop here, because the cast to uint16_t further down would turn it
  // into a large index.
  if (!list || !source || position < 0) return false;
  auto copy = std::make_unique<TKXDataClassObject>(*source);
  // A position past the end appends: with 3 elements, position 7 becomes 3.
  const int at = std::min(position, int(list->GetCount()));
  try {
    list->Insert(copy.get(), std::uint16_t(at));
  } catch (const std::exception&) {
    return false;
  }
  TKXDataClassObject* inserted = copy.release();
  // The line follows once the list has accepted the copy, so the failure path above has no line to
  // take back, unlike InsertLine.
  InsertLineObject(at);
  if (raiseEvent && OnLineInserted) OnLineInserted(this, inserted, source, position);
  Paint();
  return true;
}

// Places a ready-made object after the given index and hands it to the list, without asking
// OnCanInsertLine or raising OnLineInserted. An exception from the list reaches the caller before
// a line has been added. With no bound list the object is left untouched.
void TKXSheet::InsertDataClassObject(TKXDataClassObject* object, int index) {
  TKXList* list = BoundList();
  if (!list || !object) return;
  const int at = std::min(index + 1, int(list->GetCount()));
  list->Insert(object, std::uint16_t(at));
  InsertLineObject(at);
  EnableByLines();
  Paint();
}

// Removes the line object, then its element, and moves editing to a neighbour if the sheet had the
// focus. The extra line cannot be deleted.
void TKXSheet::DeleteLine(int index) {
  TGridLine* line = GetLine(index);
  if (!line || line->IsExtraLine()) return;
  if (!Allowed(OnCanDeleteLine, this, index)) return;
  const int dataLines = ExtraLineIndex();
  int next = -1;
  if (InternalFocused) {
    // The line that takes over, as an index after the removal. With 3 data lines, deleting 1 gives
    // 1, the line that moved up; deleting 2 gives 1, the new last one; deleting the sole line
    // leaves -1.
    if (index < dataLines - 1)
      next = index;
    else if (dataLines > 1)
      next = index - 1;
  }
  // Taken before the mode changes below, since entering edit mode picks a new ActiveControl.
  const int col = ActiveControl ? ActiveControl->CellIndex : -1;
  RepaintOnModeChange = false;
  if (line->GetMode() == glmEdit) line->SetMode(glmView, true);
  RepaintOnModeChange = true;
  RemoveLineObject(index);
  // With repainting off, SwitchLineMode leaves LastLeftEdit at the line it closed. That line is
  // gone now, and the next mode change would follow the stale pointer.
  LastLeftEdit = nullptr;
  std::unique_ptr<TKXBasic> element;
  // Extract hands the element over instead of deleting it. It is kept alive until OnLineDeleted
  // has returned, so the handler can still read it.
  if (TKXList* list = BoundList(); list && index < list->GetCount()) element.reset(list->Extract(std::uint16_t(index)));
  if (TGridLine* chosen = GetLine(next)) {
    RepaintOnModeChange = false;
    chosen->SetMode(glmEdit);
    RepaintOnModeChange = true;
    if (next == GetLineCnt() - 1) setFocus(Qt::OtherFocusReason);
  }
  if (OnLineDeleted) OnLineDeleted(this, index, dynamic_cast<TKXDataObject*>(element.get()));
  element.reset();
  EnableByLines();
  // The current index fell off the end. The editors drop their paths, which still name the removed
  // line, and the index moves to the last line, or to -1 when none is left.
  if (!GetLine(CurrentLine)) {
    for (int c = 0; c < Columns.Count(); ++c) {
      if (TKXWinControl* control = Columns.GetItem(c)->EditControl) control->Reference.clear();
    }
    CurrentLine = GetLineCnt() - 1;
  }
  // Layout comes before the focus search, because it places and shows the editors of the new edit
  // line.
  Paint();
  bool focused = false;
  // The focus goes back to the column it was in if that editor can take it, otherwise to the first
  // cell from the left that can.
  if (EditLine && !EditLine->IsExtraLine()) {
    const TGridCell* remembered = EditLine->Cell(col);
    if (remembered && CanTakeFocus(remembered->EditControl)) {
      remembered->EditControl->setFocus(Qt::OtherFocusReason);
      ActiveControl = remembered->EditControl;
      focused = true;
    }
    for (int c = 0; !focused && c < EditLine->CellCount(); ++c) {
      const TGridCell* cell = EditLine->Cell(c);
      if (!CanTakeFocus(cell->EditControl)) continue;
      cell->EditControl->setFocus(Qt::OtherFocusReason);
      ActiveControl = cell->EditControl;
      focused = true;
    }
  }
  if (focused || !InternalFocused) return;
  if (GetLineCnt() == 0) {
    if (Surrogate && Surrogate->isEnabled() && Surrogate->isVisible()) Surrogate->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

// Returns true when a handler took over or the line moved, and also when the pending entry could
// not be stored, in which case nothing moves.
bool TKXSheet::MoveUp() {
  if (!EditLine) return false;
  const int index = EditLine->Index();
  if (OnMoveLineUp) {
    OnMoveLineUp(this, index);
    return true;
  }
  if (index == 0 || EditLine->IsExtraLine()) return false;
  // The editors' paths contain the line index. An entry stored after the exchange would land in
  // the neighbour's element.
  if (!StorePendingEdit()) return true;
  TKXList* list = BoundList();
  if (list && index < list->GetCount()) list->Insert(list->Extract(std::uint16_t(index)), std::uint16_t(index - 1));
  MoveLineObject(index, index - 1);
  RepaintLine(index - 1);
  RepaintLine(index);
  const int col = ActiveColumn();
  // Going to the other row first makes the moved line enter edit mode afresh, so that its editors
  // are bound to the new index.
  FocusOnColRow(col, index);
  FocusOnColRow(col, index - 1);
  return true;
}

bool TKXSheet::MoveDown() {
  if (!EditLine) return false;
  const int index = EditLine->Index();
  if (OnMoveLineDown) {
    OnMoveLineDown(this, index);
    return true;
  }
  // Covers both the last data line and the extra line: with 3 data lines, indexes 2 and 3 are
  // refused.
  if (index >= ExtraLineIndex() - 1) return false;
  if (!StorePendingEdit()) return true;
  TKXList* list = BoundList();
  // The target counts positions after the extraction: in A B C, taking A out leaves B C, and
  // inserting at 1 gives B A C.
  if (list && index + 1 < list->GetCount()) list->Insert(list->Extract(std::uint16_t(index)), std::uint16_t(index + 1));
  MoveLineObject(index, index + 1);
  RepaintLine(index);
  RepaintLine(index + 1);
  const int col = ActiveColumn();
  FocusOnColRow(col, index);
  FocusOnColRow(col, index + 1);
  return true;
}

bool TKXSheet::CopyLine() {
  if (!EditLine || EditLine->IsExtraLine()) return false;
  TKXDataClassObject* element = GetRowDataObject(EditLine->Index());
  if (!element) return false;
  const AnsiString record = WriteSheetRecord(*element);
  auto* mime = new QMimeData;
  // The explicit size keeps zero bytes inside the record, and QByteArray makes its own copy. The
  // clipboard takes ownership of the mime object in the next call.
  mime->setData(kSheetObjectFormat, QByteArray(record.data(), qsizetype(record.size())));
  QGuiApplication::clipboard()->setMimeData(mime);
  return true;
}

// The line is deleted only after the copy succeeded, which also guarantees that EditLine is set.
// True means that the copy was made; OnCanDeleteLine can still keep the line.
bool TKXSheet::CutLine() {
  if (!CopyLine()) return false;
  DeleteLine(EditLine->Index());
  return true;
}

bool TKXSheet::PasteLine() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  // Clipboard content of another kind is passed over silently; a record in the sheet's own format
  // that cannot be read brings up a message.
  if (!mime || !mime->hasFormat(kSheetObjectFormat)) return false;
  const QByteArray bytes = mime->data(kSheetObjectFormat);
  AnsiString message;
  const std::unique_ptr<TKXDataClassObject> pasted =
      ReadSheetRecord(std::string_view(bytes.constData(), std::size_t(bytes.size())), ElementClass(), message);
  if (!pasted) {
    ShowMessageBox(message, kWarningCaption, MB_ICONWARNING);
    return false;
  }
  if (!StorePendingEdit()) return true;
  const bool hadEditLine = EditLine != nullptr;
  // Line and column are noted before the insertion, which lays out the sheet again and can move
  // the focus.
  const int index = hadEditLine ? EditLine->Index() : 0;
  const int col = ActiveColumn();
  if (!InsertLine(index, pasted.get())) return false;
  if (!hadEditLine) return false;
  RepaintLine(index);
  RepaintLine(index + 1);
  FocusOnColRow(col, index + 1);
  return true;
}
