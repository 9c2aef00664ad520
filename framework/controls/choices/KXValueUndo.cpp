/*
 * Puts integer values on the undo list around a store and replays them later. A TKXStoreUndo
 * brackets the store: its constructor records the start of the group and the old value, and its
 * destructor records the end. ApplyValueUndo hands the present value to the stack before it passes
 * the saved one on.
 */
#include "KXValueUndo.h"

#include "framework/document/KXConfig.h"
#include "framework/document/KXUndoStack.h"

void RecordValueUndo(TKXWinControl* control, eUndoItemKind kind, std::int32_t value, const char* description) {
  control->RecordUndo(kind, std::make_unique<TKXIntUndoData>(value), 0, description);
}

std::int32_t UndoValue(const TKXUndoItem& item) {
  const auto* data = dynamic_cast<const TKXIntUndoData*>(item.data.get());
  // An item with no data, or with data of another type, gives 0, the same as a saved 0.
  return data ? data->value : 0;
}

TKXStoreUndo::TKXStoreUndo(TKXWinControl* control, const std::int32_t& value, eSetOperation operation,
                           const char* description, bool record)
    : control_(control), value_(value), description_(description), record_(record) {
  if (!record) return;
  // Asked before this store records its own GroupBegin, so that the answer concerns a group opened
  // elsewhere.
  const TKXUndoStack* stack = Globals->UndoStack;
  const bool insideOtherGroup = stack && stack->IsGroupOpen();
  RecordValueUndo(control, eUndoItemKind::GroupBegin, value, description);
  const bool dependent = operation == setQuiet || insideOtherGroup;
  RecordValueUndo(control, dependent ? eUndoItemKind::DependentValue : eUndoItemKind::SingleValue, value, description);
}

TKXStoreUndo::~TKXStoreUndo() {
  // value_ is a reference: when the store turns 2 into 5, GroupBegin carries 2 and this item 5.
  // The referenced variable must outlive the object.
  if (record_) RecordValueUndo(control_, eUndoItemKind::GroupEnd, value_, description_);
}

void ApplyValueUndo(TKXWinControl* control, const TKXUndoItem& item, std::int32_t present, const char* description,
                    const std::function<void(std::int32_t saved, eSetOperation operation)>& store) {
  const bool single = item.kind == eUndoItemKind::SingleValue;
  // The stack decides where the present value goes while it replays a group; no open group is
  // needed for it.
  if (TKXUndoStack* stack = Globals->UndoStack; stack && !control->OnCreateUndo) {
    TKXUndoItem present_item;
    present_item.window = control;
    present_item.kind = single ? eUndoItemKind::SingleValue : eUndoItemKind::DependentValue;
    present_item.data = std::make_unique<TKXIntUndoData>(present);
    present_item.form = item.form;
    present_item.description = description;
    stack->AddItem(std::move(present_item));
  }
  store(UndoValue(item), single ? setStore : setQuiet);
}
