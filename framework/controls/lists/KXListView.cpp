/*
 * Shows a bound list as lines and carries the user's edits back into it. GetData rebuilds all
 * lines, while inserting and deleting change the list and the one line concerned, then renumber
 * the lines below. Each line stores its element's position, not a pointer, so these numbers must
 * follow every change of the list. Keys and double clicks lead to the same insert, delete and open
 * methods, and the events let the form take part at each step.
 */
#include "KXListView.h"

#include "KXListItem.h"
#include "KXListValueText.h"
#include "framework/controls/KXQtColor.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <memory>

namespace {

// Integer arithmetic drops the fraction: 18 at 125 percent gives 22.
int ScaledByPercentage(int value) { return value * Globals->ScalePercentage / 100; }

TKXDataObject* RecordOf(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// An empty text counts as blank too.
bool IsBlank(const AnsiString& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

TKXListView::TKXListView(QWidget* parent) : TKXCustomListView(parent) { Tag = kTag; }

bool TKXListView::IsAddingLine(const TListItem* item) const { return item && item->Data == kAddingLine; }

void TKXListView::Loaded() {
  // Recorded before GetData, which can resize the control through SetAutoHeight.
  RecordDesignBounds();
  GetData();
}

// Looked up anew on each call, so callers must expect null whenever the data object, the Reference
// or a list at that path is absent.
TKXList* TKXListView::BoundList() const {
  TKXDataObject* data = GetOwnerDataObject(const_cast<TKXListView*>(this));
  if (!data || Reference.empty()) return nullptr;
  std::uint8_t type = dtList;
  void* slot = data->GetData(Reference.c_str(), type, TKXDataObject::kNoIndex);
  return slot && type == dtList ? *static_cast<TKXList**>(slot) : nullptr;
}

TKXBasic* TKXListView::ElementOf(const TListItem* item) const {
  TKXList* list = BoundList();
  // The adding line's -1 fails the range test and so yields null.
  if (!item || !list || item->Data < 0 || item->Data >= list->GetCount()) return nullptr;
  return list->GetItem(std::uint16_t(item->Data));
}

int TKXListView::IconIndex(TKXDataObject* element, const AnsiString& path) const {
  return element && !path.empty() ? ListValueIndex(*element, path.c_str()) : -1;
}

void TKXListView::FillLine(TListItem* item, TKXBasic* element) {
  TKXDataObject* record = RecordOf(element);
  item->ImageIndex = IconIndex(record, Icon1Reference);
  item->StateIndex = IconIndex(record, Icon2Reference);
  item->ClearSubItems();
  item->SetCaption(QString());
  for (int i = 0; i < ColumnCount(); ++i) {
    if (std::size_t(i) >= ColumnReferences.size() || IsBlank(ColumnReferences[std::size_t(i)])) continue;
    const QString text = record ? AnsiToQString(ListValueText(*record, ColumnReferences[std::size_t(i)].c_str(), NaNRepresentation))
                                : QString();
    if (i == 0)
      item->SetCaption(text);
    else
      item->AddSubItem(text);
  }
  ShowImage(item);
}

void TKXListView::GetData() {
  TKXList* list = BoundList();
  if (!list) return;
  // The selection is kept as an index because ClearLines removes the lines themselves.
  const int remembered = RememberSelIndex ? IndexOf(Selected()) : -1;
  Lines()->setUpdatesEnabled(false);
  ClearLines();
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TListItem* line = AddLine();
    line->Data = i;
    FillLine(line, list->GetItem(i));
  }
  if (EnableAdding) {
    TListItem* line = AddLine();
    line->Data = kAddingLine;
    line->SetCaption(AnsiToQString(LastLineText));
    line->ImageIndex = LastLineIcon1Index;
    line->StateIndex = LastLineIcon2Index;
    line->TextColor = ToQColor(LastLineColor);
    line->Italic = true;
    ShowImage(line);
  }
  Lines()->setUpdatesEnabled(true);
  if (AutoHeight) SetAutoHeight();
  if (!RememberSelIndex)
    SetItemFocused(Item(0));
  else
    SetItemFocused(remembered < 0 ? nullptr : Item(std::min(remembered, Count() - 1)));
}

// The adding line keeps its -1, which marks it, and except spares a line whose position is set
// separately.
void TKXListView::ShiftPositions(int from, int step, const TListItem* except) {
  for (int i = std::max(from, 0); i < Count(); ++i) {
    TListItem* line = Item(i);
    if (line != except && !IsAddingLine(line)) line->Data += step;
  }
}

// The list is changed first, then the line is added and the lines below renumbered. Inserting at 1
// among elements 0, 1 and 2 moves the old 1 and 2 to 2 and 3.
TListItem* TKXListView::InsertOneItem(int position, TListItem* source, bool) {
  TKXDataObject* data = GetOwnerDataObject(this);
  TKXList* list = BoundList();
  if (!data || !list) return nullptr;
  // Resolved before the insertion, while the source line's stored position still matches the list.
  TKXBasic* sourceElement = ElementOf(source);
  // With three elements and the adding line, Count() is 4, so the new element goes to 3, behind
  // the last one.
  if (position == -1) position = Count() - 1;
  position = std::max(position, 0);
  TKXDataClass* elementClass = data->GetListClass(Reference.c_str());
  if (!elementClass) {
    if (OnGetDataObject) OnGetDataObject(this, nullptr);
    return nullptr;
  }
  auto created = std::make_unique<TKXDataClassObject>(elementClass);
  TKXDataClassObject* element = created.get();
  if (sourceElement) {
    element->Assign(RecordOf(sourceElement));
    // The handler receives the new element already released and takes over putting it into the
    // list.
    if (OnCopyItem)
      OnCopyItem(this, list, created.release(), sourceElement, position);
    else
      list->Insert(element, std::uint16_t(position));
  } else {
    list->Insert(element, std::uint16_t(position));
  }
  created.release();
  // Called before FillLine, so values the handler sets in the new element appear in its line.
  if (!sourceElement && OnInsertItem) OnInsertItem(this, list, element);
  TListItem* line = InsertLine(position);
  FillLine(line, element);
  ShiftPositions(position + 1, 1, line);
  line->Data = position;
  if (AutoHeight) SetAutoHeight();
  SetItemFocused(line);
  return line;
}

void TKXListView::DeleteFocusedItem() {
  TListItem* line = ItemFocused();
  TKXList* list = BoundList();
  TKXBasic* element = ElementOf(line);
  if (!element) return;
  // Stays true without a handler; a handler can veto the deletion by clearing it.
  bool canDelete = true;
  if (OnCanDeleteItem) OnCanDeleteItem(this, list, element, canDelete);
  if (!canDelete) return;
  const int lineIndex = IndexOf(line);
  // Extract only takes the element out of the list; it must stay alive for OnDeleteItem and is
  // deleted at the end.
  list->Extract(element);
  DeleteLine(line);
  SetItemFocused(ItemFocused());
  if (OnDeleteItem) OnDeleteItem(this, list, element);
  ShiftPositions(lineIndex, -1, nullptr);
  delete element;
  if (AutoHeight) SetAutoHeight();
}

void TKXListView::SetAutoHeight() {
  const int rowHeight = std::max(Lines()->fontMetrics().height(), 20) - 2;
  Lines()->SetRowHeight(rowHeight);
  // One row more than there are lines. With rows of 18, five lines and no scaling this is 108,
  // plus 10 when the columns fit the width or 25 when they do not.
  int height = rowHeight * (Count() + 1);
  int needed = ScaledByPercentage(rowHeight);
  for (int i = 0; i < ColumnCount(); ++i) needed += ColumnWidth(i) + 1;
  height += needed < width() ? ScaledByPercentage(10) : ScaledByPercentage(25);
  resize(width(), height);
}

bool TKXListView::OpenLine(TListItem* item) {
  if (IsAddingLine(item) && !InsertOneItem(-1, nullptr, false)) return false;
  TKXList* list = BoundList();
  // InsertOneItem focuses the line it adds, so the focused line is the one to open in both cases.
  // Callers must therefore focus an ordinary line before passing it.
  if (OnCreateInterface && list) OnCreateInterface(this, list, ElementOf(ItemFocused()));
  return true;
}

bool TKXListView::LinesKey(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  TListItem* focused = ItemFocused();
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      FocusOut(event->key());
      return true;
    case Qt::Key_Up:
      // Up leaves the control only from the first line, as Down does only from the last; elsewhere
      // the key moves within the list.
      if (!Selected() || IndexOf(Selected()) != 0) return false;
      FocusOut(Qt::Key_Up);
      return true;
    case Qt::Key_Down:
      if (!Selected() || IndexOf(Selected()) != Count() - 1) return false;
      FocusOut(Qt::Key_Down);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!ctrl && focused) OpenLine(focused);
      return false;
    case Qt::Key_Insert:
      if (!focused) return true;
      // Insert copies the focused element to the place right below it; on the adding line it adds
      // nothing.
      if (!IsAddingLine(focused)) InsertOneItem(IndexOf(focused) + 1, focused, false);
      return false;
    case Qt::Key_Delete:
      DeleteFocusedItem();
      return false;
    default: return false;
  }
}

void TKXListView::LinesDoubleClick(QMouseEvent* event) {
  // The event's position is relative to the viewport, while LineAt is given one relative to this
  // control.
  TListItem* item = LineAt(Lines()->viewport()->mapTo(this, event->position().toPoint()));
  if (!item) return;
  SetItemFocused(item);
  OpenLine(item);
}

void TKXListView::LinesFocusIn() {
  if (!Selected() && Count() > 0) SetItemFocused(Item(0));
}
