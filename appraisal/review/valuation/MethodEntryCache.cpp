/*
 * Remembers the method entries a module has built, so that a registry still holding one gets it
 * back instead of a duplicate.
 */
#include "appraisal/review/valuation/MethodEntryCache.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"

#include <algorithm>

TKXMMethod* MethodEntryCache::Current() const {
  const std::vector<TKXMMethod*>& methods = TKXRegReviewHierarchy::Methods();
  for (const BuiltEntry& built : built_) {
    if (std::find(methods.begin(), methods.end(), built.method) == methods.end()) continue;
    const bool own = !built.method->variants.empty() && built.firstVariant < variants.size() &&
                     built.method->variants.front() == variants[built.firstVariant].get();
    if (own) return built.method;
  }
  return nullptr;
}

void MethodEntryCache::Start(TKXMMethod* entry) {
  method = entry;
  // The present variant count is the index of the entry's first variant: with four variants per
  // entry, the entries start at 0, 4 and 8.
  built_.push_back({entry, variants.size()});
}

void MethodEntryCache::Add(std::unique_ptr<TKXMVariant> variant) {
  method->variants.push_back(variant.get());
  variants.push_back(std::move(variant));
}
