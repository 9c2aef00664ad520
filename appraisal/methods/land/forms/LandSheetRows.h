#pragma once

#include "framework/controls/sheet/SheetTypes.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/land/ParcelRows.h"

// The sheet's answer for a land rule's cell state.
inline eEnableCell LandSheetCellState(LandCellState state) {
  switch (state) {
    case LandCellState::ReadOnly:
      return ecReadOnly;
    case LandCellState::Hidden:
      return ecHidden;
    case LandCellState::Editable:
      break;
  }
  return ecEnabled;
}

// The record at the row of a list; null outside the list or for a missing list.
inline TKXDataObject* LandListRecord(TKXList* list, int row) {
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  TKXBasic* element = list->GetItem(std::uint16_t(row));
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}
