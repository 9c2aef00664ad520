#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class TKXMMethod;
class TKXMVariant;

// A method entry that a valuation module builds on first request. The registry releases the
// entry when it is cleared but leaves the module's variants (their owned flag is clear), so
// the module keeps them here; a registry that holds none of the module's entries (a test's own,
// or one cleared) gets a new one, and a registry installed again finds the entry it was given,
// which its methodologies point to. The variants are never freed, so an entry is known for the
// module's own by its first variant even where a later entry took the address of a released one.
struct MethodEntryCache {
  // The latest entry built.
  TKXMMethod* method = nullptr;
  std::vector<std::unique_ptr<TKXMVariant>> variants;

  // The module's entry that the present registry holds; null when it has to be built.
  TKXMMethod* Current() const;
  // Starts a new entry, registered by its construction.
  void Start(TKXMMethod* entry);
  // Keeps the variant and appends it to the entry.
  void Add(std::unique_ptr<TKXMVariant> variant);

 private:
  struct BuiltEntry {
    TKXMMethod* method;
    std::size_t firstVariant;
  };
  std::vector<BuiltEntry> built_;
};
