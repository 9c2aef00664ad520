// Inserting and deleting the elements of a sequence grid with their rows.
#include "KXGrid.h"

#include "GridMoves.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"

#include <algorithm>

namespace {

TKXDataObject* ElementData(TKXBasic* element) { return dynamic_cast<TKXDataObject*>(element); }

}  // namespace

bool TKXGrid::InsertLine(int row) { return InsertLine(nullptr, row); }

bool TKXGrid::InsertLine(TKXDataObject* element, int row) {
  if (ReferenceType == rtVector) return false;
  TKXList* list = BoundList();
  if (!list) return false;
  const int count = list->GetCount();
  if (row == kLastRow) row = RowCount() - 1;
  row = std::clamp(row, 0, count);
  TKXDataObject* source = row < count ? ElementData(list->GetItem(std::uint16_t(row))) : nullptr;
  if (!element) {
    TKXDataClass* elementClass = DataObject()->GetListClass(Reference.c_str());
    if (!elementClass) return false;
    element = new TKXDataClassObject(elementClass);
    if (source) element->Assign(source);
    if (OnInsertLine) OnInsertLine(this, source, element);
  }
  list->Insert(element, std::uint16_t(row));
  if (ReferenceType == rtSeqEditor || AutoHeight) SetHeightForRows(RowCount() + 1);
  SetRowCount(RowCount() + 1);
  MoveRow(RowCount() - 1, row);
  for (int col = 0; col < ColCount(); ++col) FillCell(col, row);
  if (!editor_) return true;
  // The editor stays with its element, which moved with its row; it is stored there before
  // the new row becomes current.
  BindEditor(Col(), Row());
  PlaceEditor();
  if (ReferenceType == rtSeqEditor && row != Row()) NewSelection(Col(), row);
  return true;
}

bool TKXGrid::DeleteLine(int row) {
  if (ReferenceType == rtVector) return false;
  TKXList* list = BoundList();
  if (!list || row < 0 || row >= list->GetCount()) return false;
  TKXBasic* element = list->GetItem(std::uint16_t(row));
  bool allowed = ReferenceType == rtSeqEditor;
  if (OnCanDelete) OnCanDelete(this, ElementData(element), row, allowed);
  if (!allowed) return false;
  const bool editing = editor_ != nullptr;
  // An editor elsewhere keeps its entry; the one on the deleted row goes with it.
  if (editing && Row() != row && !SetData(Col(), Row())) return false;
  DiscardEditor();
  const TGridMoveSpace space{ColCount(), RowCount(), [this](int c, int r) { return CanEnter(c, r); }};
  int col = Col();
  int current = Row();
  if (current == row) {
    if (const auto below = RowBelow(space, col, row)) {
      current = *below;
    } else if (const auto above = RowAbove(space, col, row)) {
      current = *above;
    }
  }
  DeleteRow(row);
  if (current > row) --current;
  current = std::clamp(current, 0, std::max(RowCount() - 1, 0));
  SetCurrentCell(col, current);
  list->Extract(std::uint16_t(row));
  if (OnDeleteLine) OnDeleteLine(this, ElementData(element), row);
  delete element;
  if (ReferenceType == rtSeqEditor || AutoHeight) SetHeightForRows(RowCount());
  // The user who deleted from the grid goes on in it.
  if (editing && RowCount() > 0) NewSelection(Col(), Row());
  return true;
}
