#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <vector>

// The identifiers of a choice list, in order, to compare with what a table should offer.
inline std::vector<std::uint32_t> Ids(const std::vector<SelItem>& items) {
  std::vector<std::uint32_t> ids;
  for (const SelItem& item : items) ids.push_back(item.id);
  return ids;
}
