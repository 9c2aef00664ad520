/*
 * Looks the kept entry up in the registry's present list by comparing addresses, without reading
 * through a pointer that may already be released.
 */
#include "review/MethodEntryCache.h"

#include "document/MethodologyRegistry.h"

#include <algorithm>

TKXMMethod* MethodEntryCache::Current() const {
  const std::vector<TKXMMethod*>& methods = TKXRegReviewHierarchy::Methods();
  return std::find(methods.begin(), methods.end(), method) != methods.end() ? method : nullptr;
}

void MethodEntryCache::Add(std::unique_ptr<TKXMVariant> variant) {
  method->variants.push_back(variant.get());
  variants.push_back(std::move(variant));
}
