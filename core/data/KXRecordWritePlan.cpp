/*
 * Packs the heads of the carried rows into one string, end to end, and gives each step an offset
 * into it rather than a pointer, which would dangle once the string grew.
 */
#include "core/data/KXRecordWritePlan.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"

#include <cstring>

TKXRecordWritePlan::TKXRecordWritePlan(const std::vector<DataItem*>& rows) {
  for (const DataItem* row : rows) {
    if (!Carries(*row)) continue;
    const auto length = std::uint32_t(std::strlen(row->name));
    // headAt is taken before the appends below move the end of heads_. A name of 5 bytes gives a
    // headSize of 4 + 5 + 1 = 10.
    Step step{row, std::uint32_t(heads_.size()), 4 + length + 1, 0, row->offset, row->type};
    if (kxdata::IsPlainType(row->type)) step.flagAndPlainValueSize = 1 + kxdata::ValueWidth(row->type);
    heads_.append(reinterpret_cast<const char*>(&length), sizeof length);
    heads_.append(row->name, length);
    heads_.push_back(char(row->type));
    steps_.push_back(step);
  }
}

bool TKXRecordWritePlan::Carries(const DataItem& row) {
  if (!row.stored) return false;
  switch (row.type) {
    case dtListClass:
    case dtDataLink:
      return false;
    case dtArray:
      return kxdata::IsStreamElementType(ElementType(row));
    case dtDataObject:
    case dtBasic:
      return true;
    default:
      return kxdata::IsKnownType(row.type);
  }
}
