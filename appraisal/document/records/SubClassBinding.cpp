/*
 * Resolves the sub-class names of a row table through the class registry. A row is rewritten only
 * on a hit, so its name survives for another try.
 */
#include "appraisal/document/records/SubClassBinding.h"

#include "core/data/KXDataClass.h"

namespace {

bool HoldsRecords(const DataItem& row) {
  return row.type == dtList || row.type == dtDataObject || row.type == dtDataLink;
}

}  // namespace

void BindSubClassesByName(DataItem* rows) {
  for (DataItem* row = rows; row->name; ++row) {
    if (!HoldsRecords(*row) || row->sub.Class() || !row->sub.Name()) continue;
    if (TKXDataClass* found = TKXDataClass::FindDataClass(row->sub.Name())) row->sub = DataSub(found);
  }
}
