#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <cstdint>
#include <memory>

// The row of a rebuilt list that stood for the item with that "Index" before; null when none did.
inline TKXDataObject* FindRowByIndex(TKXList& rows, std::uint32_t index) {
  for (TKXDataObject* row : titledeed::RecordsOf(&rows))
    if (row->GetDword("Index") == index) return row;
  return nullptr;
}

// The row a rebuild makes for the item: a copy of the earlier row of its "Index", so that every
// item the appraiser entered there stays whatever it is, or a new row of the class. The caller
// writes over it what the title deeds say of the item.
inline std::unique_ptr<TKXDataClassObject> RowTakingOver(TKXList& earlier, std::uint32_t index,
                                                         TKXDataClass* rowClass) {
  if (auto* previous = dynamic_cast<TKXDataClassObject*>(FindRowByIndex(earlier, index)))
    return std::make_unique<TKXDataClassObject>(previous);
  return std::make_unique<TKXDataClassObject>(rowClass);
}
