#pragma once

#include <cstdint>
#include <optional>

// The income kind ("Typ" of a rent row, 0 to 6 as YieldSpaceKindItems lists them) of a room or
// unit taken over from the floors of the cost method. Its "Typ_vymery" holds one of three
// things, and the yield frames map all of them the same way:
// - a space id (1000 and above; a category is a multiple of 100, its subtypes category + 1 to
//   99): residential 1300 → 0, office 1000 and retail 1100 → 1, storage 1200 → 2, operations
//   1900 → 3, production 1400 → 4, other 1600 → 5, every other category → 5;
// - a space code of the rooms import (100 to 106): 100 to 105 → 0 to 5;
// - an area type (below 100): a residential one → 0, any other → 5.
// Non-lettable space (category 9900 and code 106) gives no rent row: nullopt.
std::optional<std::uint32_t> YieldIncomeKindOfArea(std::uint32_t areaKind);
