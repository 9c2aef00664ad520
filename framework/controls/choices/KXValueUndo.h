#pragma once

#include "framework/controls/KXWinControl.h"
#include "framework/document/KXUndoItem.h"

#include <cstdint>
#include <functional>
#include <memory>

// The value a choice control had, as its undo items keep it.
struct TKXIntUndoData : TKXUndoData {
  explicit TKXIntUndoData(std::int32_t v) : value(v) {}
  std::int32_t value;
};

// Records a choice control's value before a store: the group that the store's consequences
// join, and the value itself: a dependent value for a quiet store and for a store made while
// another control's group is open (a button's click), so that the group keeps it. The group
// is closed with the value after the store (which redo restores) when the store ends,
// whichever way it ends. Nothing is recorded when record is false (a store that applies an
// undo item, which records the present value itself).
class TKXStoreUndo {
 public:
  TKXStoreUndo(TKXWinControl* control, const std::int32_t& value, eSetOperation operation, const char* description,
               bool record = true);
  ~TKXStoreUndo();
  TKXStoreUndo(const TKXStoreUndo&) = delete;
  TKXStoreUndo& operator=(const TKXStoreUndo&) = delete;

 private:
  TKXWinControl* control_;
  const std::int32_t& value_;
  const char* description_;
  bool record_;
};

// Applies an undo item of a choice control: records the present value (so that redo restores
// it) and stores the saved one through store, which must not record again.
void ApplyValueUndo(TKXWinControl* control, const TKXUndoItem& item, std::int32_t present, const char* description,
                    const std::function<void(std::int32_t saved, eSetOperation operation)>& store);

// Records the control's value as the given kind of undo item.
void RecordValueUndo(TKXWinControl* control, eUndoItemKind kind, std::int32_t value, const char* description);
// The value an undo item of a choice control holds.
std::int32_t UndoValue(const TKXUndoItem& item);
