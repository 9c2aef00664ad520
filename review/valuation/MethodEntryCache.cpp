/*
 * Keeps a module's method entry and owns its variants, and tells whether the registry still holds
 * that entry. Start must come before the first Add, since it sets the entry that Add extends.
 */
#include "review/valuation/MethodEntryCache.h"

#include "document/methodology/MethodologyRegistry.h"

#include <algorithm>

TKXMMethod* MethodEntryCache::Current() const {
  const std::vector<TKXMMethod*>& methods = TKXRegReviewHierarchy::Methods();
  if (!method || std::find(methods.begin(), methods.end(), method) == methods.end()) return nullptr;
  // An entry without variants yet does not count as the module's own.
  const bool own = !method->variants.empty() && firstVariant_ < variants.size() &&
                   method->variants.front() == variants[firstVariant_].get();
  return own ? method : nullptr;
}

void MethodEntryCache::Start(TKXMMethod* entry) {
  method = entry;
  // With 3 variants already kept, the next Add lands at index 3, the one Current compares.
  firstVariant_ = variants.size();
}

void MethodEntryCache::Add(std::unique_ptr<TKXMVariant> variant) {
  method->variants.push_back(variant.get());
  variants.push_back(std::move(variant));
}
