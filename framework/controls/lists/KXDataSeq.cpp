/*
 * Keeps a list view, its insertion line and a bound object list in step through callbacks that the
 * host installs. AttachedData rebuilds everything in a fixed order: columns, object lines,
 * insertion line, numbers, height. Later edits by key, menu, clipboard or drag end in
 * InsertOneItem, PasteObject or DeleteItem, which change both the line and the list, then renumber
 * from the changed position and fit the height. The index arithmetic relies on the insertion line
 * staying last, so the objects occupy 0 to Count() - 2.
 */
#include "KXDataSeq.h"

#include "KXDragControlObject.h"
#include "KXListItem.h"
#include "KXObjectClipboard.h"
#include "framework/controls/KXQtColor.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

// The tag travels in the action's data, where PopupMenuItemOnClick reads it back as an int to
// choose the command.
void AddMenuItem(QMenu& menu, AnsiText caption, bool enabled, eDataSeqMenuTag tag) {
  QAction* action = menu.addAction(AnsiToQString(caption));
  action->setEnabled(enabled);
  action->setData(int(tag));
}

QString Numbered(int position) { return QString::number(position) + QLatin1Char('.'); }

}  // namespace

TKXDataSeq::TKXDataSeq(QWidget* parent) : TKXCustomListView(parent), LastLineText("Vložte další položku ..."_cp) {
  Tag = kTag;
  Lines()->header()->setVisible(true);
}

// Data carries an object's address as an integer, or the marker 1 on the insertion line. A Data of
// 0 also comes out as null, so callers need just one test before they use the object.
TKXBasic* TKXDataSeq::ObjectOf(const TListItem* item) {
  if (!item || item->Data == kInsertionLine) return nullptr;
  return reinterpret_cast<TKXBasic*>(item->Data);
}

void TKXDataSeq::SetObject(TListItem* item, TKXBasic* object) { item->Data = reinterpret_cast<std::intptr_t>(object); }

bool TKXDataSeq::IsInsertionLine(const TListItem* item) const { return item && item->Data == kInsertionLine; }

TListItem* TKXDataSeq::FocusedObjectLine() const {
  TListItem* item = ItemFocused();
  return ObjectOf(item) ? item : nullptr;
}

void TKXDataSeq::Loaded() {
  RecordDesignBounds();
  if (OnAttachData) OnAttachData(this);
}

// The three pointers are stored before any callback runs, because ResetColumns passes data_ on and
// a host may read Objects() or Data() while it fills. The list is only referred to and is not
// freed here. With a null list the control shows the insertion line alone.
void TKXDataSeq::AttachedData(TKXList* list, void* data, void* owner) {
  objects_ = list;
  data_ = data;
  owner_ = owner;
  ResetColumns();
  ClearLines();
  if (objects_ && OnFillItems) OnFillItems(this, this, objects_, data_);
  AppendInsertionLine();
  UpdateNumbering(0);
  SetAutoHeight();
}

void TKXDataSeq::AppendInsertionLine() {
  TListItem* line = AddLine();
  // The line is already counted here: after three objects Count() is 4 and the caption is "4.".
  line->SetCaption(Numbered(Count()));
  line->AddSubItem(AnsiToQString(LastLineText));
  // This marker makes ObjectOf give null for the line, which keeps copy, cut and delete away from
  // it.
  line->Data = kInsertionLine;
  line->ImageIndex = -1;
  line->StateIndex = -1;
  line->TextColor = ToQColor(LastLineColor);
}

TListColumn* TKXDataSeq::AddColumn(AnsiText caption, AnsiText, bool withoutCheck, void* tag) {
  const QString text = AnsiToQString(caption);
  // A text 50 wide gives 70, or 90 with room for the check image, and both are raised to the
  // minimum of 100. A text 70 wide with the check image gives 110.
  int width = TextWidth(text) + 20;
  if (!withoutCheck) width += 20;
  TListColumn* column = AppendColumn(text, std::max(width, 100), Qt::AlignRight);
  // Image 0 is the unchecked state that ColumnClick toggles; -1 makes the column ignore clicks.
  SetColumnImage(column, withoutCheck ? -1 : 0);
  column->Tag = tag;
  update();
  return column;
}

TListColumn* TKXDataSeq::AddColumn(AnsiText caption, int width, bool autoSize) {
  TListColumn* column = AppendColumn(AnsiToQString(caption), width, Qt::AlignLeft);
  column->AutoSize = autoSize;
  // The minimum never exceeds the requested width: 250 gives 100, while 60 stays 60.
  column->MinWidth = std::min(width, 100);
  SetColumnWidth(column->Index, width);
  update();
  return column;
}

TListColumn* TKXDataSeq::AddColumn() { return AppendColumn(QString(), 50, Qt::AlignLeft); }

void TKXDataSeq::ResetColumns() {
  RemoveColumns();
  // Without data the host is not asked, and the view is left with no columns.
  if (data_ && OnSetColumns) OnSetColumns(this, data_);
  update();
}

void TKXDataSeq::UpdateName(TListItem* item, const AnsiString& text) {
  if (!item) return;
  // The caption holds the line number, so the name goes into the first sub-item.
  item->SetSubItem(0, AnsiToQString(text));
}

void TKXDataSeq::UpdateLine(TListItem* item) {
  if (!item || !OnUpdateItem) return;
  OnUpdateItem(this, item, data_);
  ShowImage(item);
}

void TKXDataSeq::UpdateAllLines() {
  for (int i = 0; i < Count(); ++i) {
    // The insertion line has no object from which the host could refresh it; it only takes part in
    // the renumbering below.
    if (!IsInsertionLine(Item(i))) UpdateLine(Item(i));
  }
  UpdateNumbering(0);
}

void TKXDataSeq::UpdateNumbering(int first) {
  // Lines before first keep their captions, so callers pass the lowest index that changed. After
  // index 2 of five lines is deleted, indexes 2 and 3 become "3." and "4.".
  for (int i = std::max(first, 0); i < Count(); ++i) Item(i)->SetCaption(Numbered(i + 1));
  update();
}

void TKXDataSeq::SetAutoHeight() {
  const int rowHeight = std::max(Lines()->fontMetrics().height(), 16);
  Lines()->SetRowHeight(rowHeight + 1);
  // Two rows are added to the lines: with a row height of 16 and four lines this is 17 * 6 = 102.
  int height = (rowHeight + 1) * (Count() + 2);
  int columnsWidth = 0;
  for (int i = 0; i < ColumnCount(); ++i) columnsWidth += ColumnWidth(i) + 1;
  // Wide columns get 16 more pixels of height. Columns of 100 and 150 count as 101 + 151, and with
  // the row height of 16 that is 268, so a control 260 wide grows from 102 to 118.
  if (rowHeight + columnsWidth >= width()) height += 16;
  resize(width(), height);
}

TKXBasic* TKXDataSeq::CreateItem(TKXBasic* source) {
  TKXBasic* dest = nullptr;
  // dest stays null when there is no handler or the handler declines, and callers take null as a
  // refusal.
  if (OnCreateItem) OnCreateItem(this, objects_, source, dest);
  return dest;
}

void TKXDataSeq::PlaceObject(TKXBasic* object, const TKXBasic* after) {
  if (objects_) objects_->InsertAfter(object, after);
}

void TKXDataSeq::FocusNewLine(TListItem* item) {
  SetItemFocused(item);
  // Lines above the new one keep their numbers; those from it down have moved by one.
  UpdateNumbering(IndexOf(item));
  SetAutoHeight();
}

bool TKXDataSeq::CanInsert() {
  // Insertion is allowed unless the host clears the flag.
  bool canInsert = true;
  if (OnCanInsertItem) OnCanInsertItem(this, canInsert);
  return canInsert;
}

TListItem* TKXDataSeq::InsertOneItem(int index, TListItem* source, bool) {
  if (!CanInsert()) return nullptr;
  // Count() - 1 is the insertion line's index. With three objects it is 3: the new line takes 3
  // and the insertion line moves to 4, still last.
  if (index == -1) index = Count() - 1;
  // The source's object serves twice: the host may build the new object from it, and the new
  // object is placed after it in the list.
  TKXBasic* reference = ObjectOf(source);
  TListItem* line = InsertLine(index);
  if (OnCreateItem) {
    TKXBasic* dest = CreateItem(reference);
    // The line went in before the host was asked, so a refusal has to take it out again. Numbers
    // and height have not been touched yet and need no repair.
    if (!dest) {
      DeleteLine(line);
      return nullptr;
    }
    SetObject(line, dest);
    PlaceObject(dest, reference);
    UpdateLine(line);
  }
  FocusNewLine(line);
  return line;
}

void TKXDataSeq::DeleteItem(TListItem* item) {
  if (!item) return;
  // The index must be read first, since the line no longer exists when the numbering is redone.
  // DeleteLine comes after OnDeleteItem so that the handler still receives a live line. Permission
  // is not asked here; DeleteObject and CutObject call CanDelete beforehand.
  const int position = IndexOf(item);
  if (objects_) objects_->Remove(ObjectOf(item));
  if (OnDeleteItem) OnDeleteItem(this, item);
  DeleteLine(item);
  UpdateNumbering(position);
  SetAutoHeight();
}

bool TKXDataSeq::CanDelete(TListItem* item) {
  bool canDelete = true;
  if (OnCanDeleteItem) OnCanDeleteItem(this, ObjectOf(item), canDelete);
  return canDelete;
}

void TKXDataSeq::DeleteObject() {
  TListItem* item = FocusedObjectLine();
  if (item && CanDelete(item)) DeleteItem(item);
}

bool TKXDataSeq::CanMoveUp(const TListItem* item) const { return item && IndexOf(item) > 0 && !IsInsertionLine(item); }

// Count() - 2 is the last object line. With three objects only indexes 0 and 1 can move down;
// index 2 and the insertion line at 3 cannot.
bool TKXDataSeq::CanMoveDown(const TListItem* item) const { return item && IndexOf(item) < Count() - 2; }

bool TKXDataSeq::MoveLineUp() {
  TListItem* item = ItemFocused();
  if (!item) return false;
  // The move itself, in the list and in the view, is left to the host's handler. The result is
  // true whenever a line has the focus, even at the edge where nothing moves, and LinesKey passes
  // it on for Ctrl+Up.
  if (CanMoveUp(item) && OnMoveLineUp) OnMoveLineUp(this, objects_, item);
  return true;
}

bool TKXDataSeq::MoveLineDown() {
  TListItem* item = ItemFocused();
  if (!item) return false;
  if (CanMoveDown(item) && OnMoveLineDown) OnMoveLineDown(this, objects_, item);
  return true;
}

void TKXDataSeq::CopyObject() {
  if (TListItem* item = FocusedObjectLine()) PutObjectOnClipboard(*ObjectOf(item));
}

// A cut removes the object, so it is asked for like a delete; a refused cut copies nothing.
void TKXDataSeq::CutObject() {
  TListItem* item = FocusedObjectLine();
  if (!item || !CanDelete(item)) return;
  // The object must be copied before DeleteItem takes it out of the list.
  PutObjectOnClipboard(*ObjectOf(item));
  DeleteItem(item);
}

// A paste is an insertion like any other, so the host may refuse it.
void TKXDataSeq::PasteObject() {
  if (!ClipboardHoldsObject() || !CanInsert()) return;
  const AnsiString record = ObjectRecordOnClipboard();
  TListItem* focused = FocusedObjectLine();
  // The paste goes below the focused object, or just above the insertion line when no object line
  // has the focus.
  const int index = focused ? IndexOf(focused) + 1 : Count() - 1;
  TListItem* line = InsertLine(index);
  // The record is read into a temporary object first, so a record that can't be read never reaches
  // the list. The host's OnCreateItem therefore runs twice in a successful paste, and it must
  // return a fresh object each time because this one is deleted here.
  std::unique_ptr<TKXBasic> scratch(CreateItem(nullptr));
  if (!scratch || !ReadObjectRecord(record, *scratch)) {
    DeleteLine(line);
    return;
  }
  TKXBasic* object = CreateItem(nullptr);
  if (!object) {
    DeleteLine(line);
    return;
  }
  // Only the host knows what to take over from the temporary object; without a handler the new
  // object stays as it was created.
  if (OnPasteItem) OnPasteItem(this, object, scratch.get());
  scratch.reset();
  SetObject(line, object);
  PlaceObject(object, ObjectOf(focused));
  UpdateLine(line);
  FocusNewLine(line);
}

bool TKXDataSeq::OpenLine(TListItem* item) {
  // InsertOneItem focuses the line it made, so ItemFocused() below yields the new object and not
  // the insertion line.
  if (IsInsertionLine(item) && !InsertOneItem(-1, nullptr, false)) return false;
  if (OnCreateInterface) OnCreateInterface(this, ObjectOf(ItemFocused()));
  return true;
}

bool TKXDataSeq::LinesKey(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  TListItem* focused = ItemFocused();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (ctrl || !focused) return false;
      // The result is inverted: false after the line was opened, true when the insertion was
      // refused. Insert below reports in the same way.
      return !OpenLine(focused);
    case Qt::Key_Up:
      if (ctrl) return MoveLineUp();
      // Up leaves the control only from the first line, and Down only from the last one, which is
      // the insertion line.
      if (!Selected() || IndexOf(Selected()) != 0) return false;
      FocusOut(Qt::Key_Up);
      return true;
    case Qt::Key_Down:
      if (ctrl) return MoveLineDown();
      if (!Selected() || IndexOf(Selected()) != Count() - 1) return false;
      FocusOut(Qt::Key_Down);
      return true;
    case Qt::Key_Insert:
      if (!ObjectOf(focused)) return false;
      // The new line goes below the focused one, whose object is the source: with index 1 focused
      // it lands at 2.
      return !InsertOneItem(IndexOf(focused) + 1, focused, false);
    case Qt::Key_Delete:
      if (!ObjectOf(focused)) return false;
      DeleteObject();
      return true;
    default: return false;
  }
}

void TKXDataSeq::LinesPress(QMouseEvent* event) {
  // Mouse positions are relative to the viewport, while LineAt is given points of this control.
  // Only a left press on an object line arms a drag; the insertion line and empty space do not.
  dragPending_ = event->button() == Qt::LeftButton && ObjectOf(LineAt(Lines()->viewport()->mapTo(this, event->position().toPoint())));
  pressPoint_ = event->position().toPoint();
}

void TKXDataSeq::LinesMove(QMouseEvent* event) {
  if (!dragPending_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint moved = event->position().toPoint() - pressPoint_;
  // Either axis is enough: a move of (4, 4) still waits, while (5, 0) starts the drag.
  if (std::abs(moved.x()) < kDragThreshold && std::abs(moved.y()) < kDragThreshold) return;
  // Cleared before Execute, which returns only when the drag is over, so that moves arriving
  // meanwhile can't start a second one.
  dragPending_ = false;
  TKXDragControlObject::Execute(this, Qt::CopyAction | Qt::MoveAction);
}

void TKXDataSeq::LinesDoubleClick(QMouseEvent* event) {
  TListItem* item = LineAt(Lines()->viewport()->mapTo(this, event->position().toPoint()));
  if (!item) return;
  // OpenLine takes the object from the focused line, so the focus has to be set first.
  SetItemFocused(item);
  OpenLine(item);
}

bool TKXDataSeq::AcceptsDrag(const QPoint& position) {
  TKXDataSeq* source = TKXDragControlObject::CurrentSource<TKXDataSeq>();
  // Without a data sequence as its source the drag is accepted at any point, and DragDrop then
  // changes nothing.
  if (!source) return true;
  if (!LineAt(position)) return false;
  if (source == this) return true;
  // For a drag from another sequence the answer is no unless the host's OnDragOver says otherwise.
  bool accept = false;
  if (OnDragOver) OnDragOver(this, source, accept);
  return accept;
}

void TKXDataSeq::DragDrop(const QPoint& position) {
  TKXDataSeq* source = TKXDragControlObject::CurrentSource<TKXDataSeq>();
  TListItem* target = LineAt(position);
  if (!source || !target) return;
  // The new line takes the target's index and pushes the target down by one. Its object comes from
  // OnCreateItem, with the dragged object as the source.
  InsertOneItem(IndexOf(target), source->FocusedObjectLine(), true);
}

void TKXDataSeq::LinesDragMove(QDragMoveEvent* event) {
  const QPoint position = Lines()->viewport()->mapTo(this, event->position().toPoint());
  if (AcceptsDrag(position)) {
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TKXDataSeq::LinesDrop(QDropEvent* event) {
  const QPoint position = Lines()->viewport()->mapTo(this, event->position().toPoint());
  if (!AcceptsDrag(position)) {
    event->ignore();
    return;
  }
  DragDrop(position);
  event->acceptProposedAction();
}

void TKXDataSeq::ColumnClick(int index) {
  TListColumn* column = Column(index);
  if (!column) return;
  if (column->ImageIndex == 0 || column->ImageIndex == 1) {
    // Computed from the image before the click: image 0 was unchecked, so the column is now
    // checked and shows image 1.
    const bool checked = column->ImageIndex == 0;
    SetColumnImage(column, checked ? 1 : 0);
    if (OnColumnStatusChanged) OnColumnStatusChanged(this, checked, column->Tag);
  }
  update();
}

std::unique_ptr<QMenu> TKXDataSeq::BuildPopupMenu() {
  auto menu = std::make_unique<QMenu>(this);
  // False on the insertion line, which disables cut, copy and delete there.
  const bool object = FocusedObjectLine() != nullptr;
  TListItem* focused = ItemFocused();
  // A list view has no text to take back.
  AddMenuItem(*menu, "Zpět"_cp, false, dsUndo);
  menu->addSeparator();
  AddMenuItem(*menu, "Vyjmout objekt"_cp, object, dsCutObject);
  AddMenuItem(*menu, "Kopírovat objekt"_cp, object, dsCopyObject);
  AddMenuItem(*menu, "Vložit objekt"_cp, ClipboardHoldsObject(), dsPasteObject);
  AddMenuItem(*menu, "Odstranit objekt"_cp, object, dsDeleteObject);
  menu->addSeparator();
  AddMenuItem(*menu, "Posunout řádek nahoru"_cp, CanMoveUp(focused), dsLineUp);
  AddMenuItem(*menu, "Posunout řádek dolů"_cp, CanMoveDown(focused), dsLineDown);
  return menu;
}

void TKXDataSeq::PopupMenuItemOnClick(QAction* item) {
  // Each command tests its own conditions again, so it does nothing when its entry no longer
  // applies.
  switch (item->data().toInt()) {
    case dsCutObject: CutObject(); break;
    case dsCopyObject: CopyObject(); break;
    case dsPasteObject: PasteObject(); break;
    case dsDeleteObject: DeleteObject(); break;
    case dsLineUp: MoveLineUp(); break;
    case dsLineDown: MoveLineDown(); break;
    default: break;
  }
}

void TKXDataSeq::LinesContextMenu(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu = BuildPopupMenu();
  // The menu returns null when it is dismissed without a choice.
  if (QAction* chosen = menu->exec(event->globalPos())) PopupMenuItemOnClick(chosen);
}
