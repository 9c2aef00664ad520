/*
 * Hands old items to the review hooks one at a time and checks the number each hook leaves behind.
 * A case pairs a hook with an old class, a label and a code; the helper puts the code in a
 * variant, passes its address to the hook and reads the same variant back, so an untouched code
 * returns as it went in. The cases cover renumbered codes, codes without a pair, and classes or
 * labels a hook has no table for; one value wider than 32 bits follows them.
 */
#include "services/banks/legacy/HbGroupHook.h"
#include "services/banks/legacy/LegacyHooks.h"
#include "services/banks/legacy/LegacyMethodologyTable.h"
#include "core/classes/KXVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The value the hook leaves in the holder of an old value.
std::uint64_t HookedLegacyValue(ReviewHook hook, const char* oldClass, const char* oldLabel, TKXVariant value) {
  // The hook writes through the pointer into this function's own copy, so the caller's variant
  // keeps its old value. The label goes in twice, and the null pointers and the -1 are the same
  // for every case.
  hook(nullptr, oldClass, oldLabel, oldLabel, &value, nullptr, -1);
  return value.unsignedValue;
}

// The parameter fixes the width: table codes go in as 32-bit unsigned numbers, while the wide
// value at the end of the test is assigned directly as 64 bits.
TKXVariant LegacyNumber(std::uint32_t number) {
  TKXVariant value;
  value = number;
  return value;
}

}  // namespace

// Each hook renumbers the codes of its own keys; a code its table lacks stays, and so does every
// other item.
TEST(LegacyHooksTest, CodesAreRenumberedByTheHooksTables) {
  const struct {
    const char* name;
    ReviewHook hook;
    const char* oldClass;
    const char* label;
    std::uint32_t old;
    // Equal to the old code where the hook must leave it alone, as with 999. Zero is a real result
    // too: Bawag's property code 57 becomes 0.
    std::uint64_t expected;
  } kCases[] = {
      {"Sporitelna property 1031", SporitelnaReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 1031, 21},
      {"Sporitelna property 60", SporitelnaReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 60, 125},
      {"Sporitelna property 6, first pair", SporitelnaReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 6, 71},
      {"Sporitelna property 999", SporitelnaReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 999, 999},
      {"Bawag property 40", BawagReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 40, 135},
      {"Bawag property 57", BawagReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 57, 0},
      {"Bawag building 12", BawagReviewHook, "DC_REVIEW_DATA", "Typ stavby", 12, 2},
      {"Brandhof property 16", BrandhofReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 16, 83},
      {"ZEvid property 1002", ZEvidReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 1002, 12},
      {"Raiffeisen property 6", RaiffeisenReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 6, 173},
      {"Ckom methodology", CkomReviewHook, "DC_REVIEW_DATA", "Metodika", 2816, 81},
      {"Sporitelna methodology", SporitelnaReviewHook, "DC_REVIEW_DATA", "Metodika", 2816, 2816},
      {"loan purpose 5", SporitelnaReviewHook, "DC_REVIEW_DATA", "Ucel uveru", 5, 32},
      {"loan purpose 3", CkomReviewHook, "DC_REVIEW_DATA", "Ucel uveru", 3, 8},
      {"empty loan purpose", BawagReviewHook, "DC_REVIEW_DATA", "Ucel uveru", 255, 255},
      {"general has no loan table", GeneralReviewHook, "DC_REVIEW_DATA", "Ucel uveru", 5, 5},
      {"general building 2", GeneralReviewHook, "DC_REVIEW_DATA", "Typ stavby", 2, 4},
      {"general property 50", GeneralReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 50, 121},
      {"Sporitelna construction 26", SporitelnaReviewHook, "DC_VECNA_VYBAVENI_ITEM", "Konstrukce", 26, 27},
      {"Sporitelna old construction 0", SporitelnaReviewHook, "DC_VYBAVENI_ITEM", "Konstrukce", 0, 1},
      {"empty construction", SporitelnaReviewHook, "DC_VYBAVENI_ITEM", "Konstrukce", 255, 255},
      {"construction elsewhere", BrandhofReviewHook, "DC_VYBAVENI_ITEM", "Konstrukce", 26, 26},
      {"HB methodology 1033", HbGroupReviewHook, "DC_HB_ODHAD", "Metodika", 1033, 25},
      {"HB methodology 1026", HbGroupReviewHook, "DC_HB_ODHAD", "Metodika", 1026, 23},
      {"HB methodology 1030", HbGroupReviewHook, "DC_HB_ODHAD", "Metodika", 1030, 1030},
      {"HB property 75", HbGroupReviewHook, "DC_HB_ODHAD", "Typ nemovitosti", 75, 135},
      {"HB property 114", HbGroupReviewHook, "DC_HB_ODHAD", "Typ nemovitosti", 114, 34},
      {"HB property 33", HbGroupReviewHook, "DC_HB_ODHAD", "Typ nemovitosti", 33, 91},
      {"HB property elsewhere", HbGroupReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", 75, 75},
      {"another class", SporitelnaReviewHook, "DC_LV", "Typ nemovitosti", 1031, 1031},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(HookedLegacyValue(c.hook, c.oldClass, c.label, LegacyNumber(c.old)), c.expected) << c.name;

  // A value beyond 32 bits compares as 4294967295 and matches no pair.
  TKXVariant wide;
  // The low 32 bits of this number are 6. Cutting it to 32 bits would match the pair that turns 6
  // into 71 above, so getting the whole number back shows that it is not cut.
  wide = std::uint64_t(0x100000006ULL);
  EXPECT_EQ(HookedLegacyValue(SporitelnaReviewHook, "DC_REVIEW_DATA", "Typ nemovitosti", wide), 0x100000006ULL);
}

