#pragma once

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <cstdint>

// The row of a rebuilt list that stood for the item with that "Index" before; null when none did.
inline TKXDataObject* FindRowByIndex(TKXList& rows, std::uint32_t index) {
  for (TKXDataObject* row : titledeed::RecordsOf(&rows))
    if (row->GetDword("Index") == index) return row;
  return nullptr;
}
