/*
 * Keeps the review's list of disabled variants and updates its interface items. A disabled entry
 * pairs a variant with a method, and a null method, in an entry or in a query, matches any method.
 * Enabling and querying share this rule, so a pair just enabled no longer reads as disabled.
 */
#include "appraisal/review/model/Posudek.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"

#include <algorithm>

void TKXReview::DisableVariant(TKXMVariant* variant, TKXMMethod* method) {
  if (variant) disabledVariants_.push_back({variant, method});
}

void TKXReview::EnableVariant(TKXMVariant* variant, TKXMMethod* method) {
  // Erases all matching entries, so a variant disabled twice needs one call; an entry without a
  // method goes even when a single method is named.
  std::erase_if(disabledVariants_, [&](const TKXDisabledVariant& entry) {
    return entry.variant == variant && (!method || !entry.method || entry.method == method);
  });
}

bool TKXReview::IsVariantDisabled(const TKXMVariant* variant, const TKXMMethod* method) const {
  return std::any_of(disabledVariants_.begin(), disabledVariants_.end(), [&](const TKXDisabledVariant& entry) {
    return entry.variant == variant && (!method || !entry.method || entry.method == method);
  });
}

// The array ends at the first entry with a null variant; a null pointer just clears the list.
void TKXReview::SetDisabledVariants(const TKXDisabledVariant* variants) {
  disabledVariants_.clear();
  for (const TKXDisabledVariant* entry = variants; entry && entry->variant; ++entry) disabledVariants_.push_back(*entry);
}

void TKXReview::SetInterfaceContext(std::uint16_t propertyType, std::uint8_t buildingType,
                                    std::uint16_t methodologyCode) {
  // Stamps only the items present now.
  for (const auto& item : interfaceItems_) {
    item->propertyType = propertyType;
    item->buildingType = buildingType;
    item->methodologyCode = methodologyCode;
  }
}

TKXReviewInterfaceItem* TKXReview::FindInterfaceItem(std::int32_t id) {
  for (const auto& item : interfaceItems_)
    if (item->id == id) return item.get();
  return nullptr;
}

bool TKXReview::SetInterfaceItemShown(std::int32_t id, bool shown) {
  TKXReviewInterfaceItem* item = FindInterfaceItem(id);
  if (item) item->shown = shown;
  return item != nullptr;
}
