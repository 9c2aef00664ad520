/*
 * Checks OwnersShareOfLv, which adds up the shares of the owners listed on one title deed. Each
 * test fills a fresh DC_LV record through AddOwnerWithShare and compares numerator and denominator
 * apart, so that 2/4 and 1/2 count as different results.
 */
#include "appraisal/identification/deeds/LvOwnersShare.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

namespace {

TKXDataObject& AddOwnerWithShare(TKXDataObject& deed, std::uint64_t numerator, std::uint64_t denominator,
                                 bool used = true) {
  TKXDataObject& owner = Append(deed, "Vlastnici");
  owner.SetQword("Podil 1", numerator);
  owner.SetQword("Podil 2", denominator);
  owner.SetBool("IsUsed", used);
  return owner;
}

TEST(LvOwnersShareTest, AddsTheOwnersSharesReducedWhenSeveralOwnersHoldThem) {
  TKXDataClassObject deed(&DC_LV);
  AddOwnerWithShare(deed, 1, 4);
  AddOwnerWithShare(deed, 1, 4);
  AddOwnerWithShare(deed, 1, 2, false);
  // With the first flag false the owner marked as not used counts too: 1/4 + 1/4 + 1/2 comes out
  // as 1/1.
  const TKXFraction all = OwnersShareOfLv(deed, false, false);
  EXPECT_EQ(all.GetNumerator(), 1);
  EXPECT_EQ(all.GetDenominator(), 1);
  // With the first flag true that owner drops out: 1/4 + 1/4 gives 1/2, reduced although the last
  // flag is false.
  const TKXFraction used = OwnersShareOfLv(deed, true, false);
  EXPECT_EQ(used.GetNumerator(), 1);
  EXPECT_EQ(used.GetDenominator(), 2);
}

TEST(LvOwnersShareTest, SingleOwnersShareStaysUnreducedWithoutSimplifying) {
  TKXDataClassObject deed(&DC_LV);
  AddOwnerWithShare(deed, 2, 4);
  // One owner needs no addition, so 2/4 comes back as stored; the last flag is what reduces it to
  // 1/2.
  const TKXFraction share = OwnersShareOfLv(deed, false, false);
  EXPECT_EQ(share.GetNumerator(), 2);
  EXPECT_EQ(share.GetDenominator(), 4);
  const TKXFraction simplified = OwnersShareOfLv(deed, false, true);
  EXPECT_EQ(simplified.GetNumerator(), 1);
  EXPECT_EQ(simplified.GetDenominator(), 2);
}

}  // namespace
