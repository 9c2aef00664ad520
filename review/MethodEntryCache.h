#pragma once

#include <memory>
#include <vector>

class TKXMMethod;
class TKXMVariant;

// A method entry that a valuation module builds on first request. The registry releases the
// entry when it is cleared but leaves the module's variants (their owned flag is clear), so
// the module keeps them here; a registry that no longer holds the entry (a test's own, or one
// cleared) gets a new one.
struct MethodEntryCache {
  TKXMMethod* method = nullptr;
  std::vector<std::unique_ptr<TKXMVariant>> variants;

  // The entry while the present registry holds it; null when it has to be built.
  TKXMMethod* Current() const;
  // Keeps the variant and appends it to the entry.
  void Add(std::unique_ptr<TKXMVariant> variant);
};
