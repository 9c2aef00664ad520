#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TKXMMethod;
class TKXMVariant;

// A method entry that a valuation module builds on first request. The registry releases the
// entry when it is cleared but leaves the module's variants (their owned flag is clear), so
// the module keeps them here; a registry that no longer holds the entry (a test's own, or one
// cleared) gets a new one. The variants are never freed, so an entry is known for the module's
// own by its first variant even where a later entry took the address of a released one.
struct MethodEntryCache {
  TKXMMethod* method = nullptr;
  std::vector<std::unique_ptr<TKXMVariant>> variants;

  // The entry while the present registry holds it; null when it has to be built.
  TKXMMethod* Current() const;
  // Starts a new entry, registered by its construction.
  void Start(TKXMMethod* entry);
  // Keeps the variant and appends it to the entry.
  void Add(std::unique_ptr<TKXMVariant> variant);

 private:
  // The first variant of the latest entry.
  std::size_t firstVariant_ = 0;
};
