/*
 * Keeps the fixed branch table and offers it both as the constant rows and as a newly allocated
 * choice array for a selection list.
 */
#include "services/banks/lb/LbBranches.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <iterator>

namespace {

// Id 0 is a real branch, so a walk over the rows must stop at -1 and not at 0.
constexpr LbBranch kLbBranches[] = {
    {22, "Praha Centrum"},
    {23, "Praha Na Poříčí"_cp},
    {25, "Praha Vítězná"_cp},
    {26, "Praha Anděl"_cp},
    {27, "Praha Dejvice"},
    {6, "Plzeň"_cp},
    {2, "Karlovy Vary"},
    {3, "Liberec"},
    {1, "Hradec Králové"_cp},
    {4, "Mladá Boleslav"_cp},
    {5, "Pardubice"},
    {0, "České Budějovice"_cp},
    {9, "Jihlava"},
    {8, "Brno Náměstí"_cp},
    {14, "Brno Veveří"_cp},
    {10, "Olomouc"},
    {16, "Zlín"_cp},
    {12, "Ostrava"},
    {28, "Privátní bankovnictví"_cp},
    {-1, nullptr},
};

}  // namespace

const LbBranch* LbBranches() { return kLbBranches; }

SelItem* LbBranchItems() {
  // The -1 row is no choice: 20 rows give 19 branches, and the new array has a 20th place for its
  // own end entry.
  constexpr std::size_t branches = std::size(kLbBranches) - 1;
  auto* items = new SelItem[branches + 1];
  for (std::size_t i = 0; i < branches; ++i)
    items[i] = {std::uint32_t(kLbBranches[i].id), kLbBranches[i].name, nullptr, kSelItemNoImage};
  items[branches] = kSelItemEndRow;
  return items;
}
