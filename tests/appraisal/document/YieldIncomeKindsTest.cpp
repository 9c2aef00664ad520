/*
 * Checks how the kind of an area is mapped to one of the income kinds 0 to 5, or to none for space
 * that cannot be let. A table fixes chosen codes and the borders between them, and a scan over all
 * codes below 10000 guards the range of the result.
 */
#include "appraisal/document/yield/YieldIncomeKinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The kind is optional because 0 is a real income kind and so cannot stand for "no row".
struct IncomeKindCase {
  const char* name;
  std::uint32_t areaKind;
  std::optional<std::uint32_t> kind;
};

// Three numberings share one argument: room types from 0, import codes 100 to 106, and space types
// from 1000. Codes that match none of them, such as 64 and 107, fall to kind 5.
const IncomeKindCase kIncomeKindCases[] = {
    {"residential space", 1300, 0},
    {"residential subtype", 1305, 0},
    {"office space", 1000, 1},
    {"office subtype", 1042, 1},
    {"retail space counts as office", 1100, 1},
    {"retail subtype", 1199, 1},
    {"storage space", 1200, 2},
    {"operations space", 1900, 3},
    {"operations subtype", 1901, 3},
    {"production space", 1400, 4},
    {"other space", 1600, 5},
    {"logistics has no kind of its own", 1500, 5},
    {"inner parking", 1700, 5},
    {"other units", 1800, 5},
    {"a user's category", 2300, 5},
    {"non-lettable space", 9900, std::nullopt},
    {"non-lettable subtype", 9901, std::nullopt},
    {"import code residential", 100, 0},
    {"import code office", 101, 1},
    {"import code storage", 102, 2},
    {"import code operations", 103, 3},
    {"import code production", 104, 4},
    {"import code other", 105, 5},
    {"import code non-lettable", 106, std::nullopt},
    {"a code above the import codes", 107, 5},
    {"main living room", 0, 0},
    {"residential balcony", 8, 0},
    {"residential unfinished room", 11, 0},
    {"non-residential main room", 12, 5},
    {"non-residential balcony", 20, 5},
    {"residential garage", 24, 0},
    {"non-residential garage", 25, 5},
    {"residential terrace", 26, 0},
    {"non-residential terrace", 27, 5},
    {"residential illegal room", 28, 0},
    {"non-residential illegal room", 29, 5},
    {"an area type outside the table", 64, 5},
};

TEST(YieldIncomeKindsTest, MapsEveryAreaKindToOneIncomeKindOrNoRow) {
  for (const IncomeKindCase& entry : kIncomeKindCases) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(YieldIncomeKindOfArea(entry.areaKind), entry.kind);
  }
}

TEST(YieldIncomeKindsTest, EveryKindIsOneTheRentSheetOffers) {
  // The kind is unsigned, so an upper bound is enough. The scan reaches past 9901, the highest
  // code in the table.
  for (std::uint32_t areaKind = 0; areaKind < 10000; ++areaKind) {
    const std::optional<std::uint32_t> kind = YieldIncomeKindOfArea(areaKind);
    if (kind) {
      EXPECT_LE(*kind, 5u) << areaKind;
    }
  }
}

}  // namespace
