/*
 * Turns lexicon pairs into the row arrays that choice controls read. Both public functions go
 * through BuildTable, which counts the pairs, then writes leading rows, pair rows and the end row
 * in one pass. The rows borrow the name pointers, so the texts must outlive the table.
 */
#include "appraisal/document/methodology/SelItemTables.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <initializer_list>

namespace {

constexpr std::uint32_t kUnassigned = 0xFFFFFFFF;

std::size_t CountPairs(const LexikonPair* pairs) {
  std::size_t count = 0;
  while (pairs[count].Name) ++count;
  return count;
}

// The rows of the pairs after the given leading rows, and the end row.
std::unique_ptr<SelItem[]> BuildTable(const LexikonPair* pairs, std::initializer_list<SelItem> leading) {
  if (!pairs) return nullptr;
  const std::size_t count = CountPairs(pairs);
  // The extra element is for the end row: three pairs after one leading row need five.
  auto table = std::make_unique<SelItem[]>(leading.size() + count + 1);
  SelItem* row = table.get();
  for (const SelItem& lead : leading) *row++ = lead;
  for (std::size_t i = 0; i < count; ++i) *row++ = SelItem{pairs[i].Code, pairs[i].Name, nullptr, kSelItemNoImage};
  *row = SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage};
  return table;
}

}  // namespace

std::unique_ptr<SelItem[]> MakeSelItems(const LexikonPair* pairs) { return BuildTable(pairs, {}); }

std::unique_ptr<SelItem[]> MakeSelItemsWithUnassigned(const LexikonPair* pairs) {
  return BuildTable(pairs, {SelItem{kUnassigned, "Nezařazeno"_cp, nullptr, kSelItemNoImage}});
}
