/*
 * Copies a cadastre code list into a newly allocated selection table that the caller owns,
 * counting the codes first to size it.
 */
#include "appraisal/identification/texts/CodeListChoices.h"

#include "core/classes/KXBasic.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"

#include <cstddef>

namespace {

constexpr std::uint32_t kNotStated = 0xFFFFFFFF;

// A null codeText ends the list, so the array must have such a row.
std::size_t CountCodes(const KnCodeRow* codes) {
  std::size_t count = 0;
  while (codes[count].codeText) ++count;
  return count;
}

}  // namespace

std::unique_ptr<SelItem[]> NewCodeListSelItem(const KnCodeRow* codes) {
  if (!codes) return nullptr;
  const std::size_t count = CountCodes(codes);
  // Five codes give seven rows: "Neuvedeno" at 5, the end row at 6.
  auto table = std::make_unique<SelItem[]>(count + 2);
  for (std::size_t i = 0; i < count; ++i) table[i] = SelItem{codes[i].code, codes[i].text, codes[i].shortText, kSelItemNoImage};
  const char* notStated = "Neuvedeno";
  table[count] = SelItem{kNotStated, notStated, notStated, kSelItemNoImage};
  table[count + 1] = SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage};
  return table;
}
