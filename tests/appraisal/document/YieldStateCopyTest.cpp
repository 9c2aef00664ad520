/*
 * Checks that copying yield data from the method of the other state brings over values and rent
 * rows but leaves the target's own state flag and its link to the unit overview alone. The copy is
 * tried in both directions and with a null source.
 */
#include "appraisal/document/yield/YieldStateCopy.h"
#include "tests/appraisal/document/ValuationFixture.h"

namespace {

using YieldStateCopyTest = ValuationTest;

TEST_F(YieldStateCopyTest, TheCopyOfTheOtherStateKeepsThisMethodsState) {
  TKXDataClassObject current(&DC_VYNOSOVA_TRH);
  current.SetBool("IsFuture", false);
  current.SetDouble("Urok", 6.5);
  current.SetWord("Doba pronajmuti", 40);
  Append(current, "Vynosy").SetDouble("Hodnota", 120000);
  yield->SetBool("IsFuture", true);
  // Differs from the source's 6.5, so the copy must be seen to overwrite it.
  yield->SetDouble("Urok", 4);
  AssignYieldDataOfOtherState(*yield, &current);
  EXPECT_TRUE(yield->GetBool("IsFuture"));
  EXPECT_EQ(yield->GetDouble("Urok"), 6.5);
  EXPECT_EQ(yield->GetWord("Doba pronajmuti"), 40);
  ASSERT_EQ(yield->GetList("Vynosy")->GetCount(), 1);
  EXPECT_EQ(Element(*yield, "Vynosy", 0).GetDouble("Hodnota"), 120000);

  // The link to the unit overview stays the one of this method's state.
  TKXDataClassObject overview(&DC_VYNOSOVA_TRH), otherOverview(&DC_VYNOSOVA_TRH);
  // GetDataObject returns a reference to the stored pointer, so the link can be set by assignment.
  // Different objects on the two sides show which link survives.
  yield->GetDataObject("Prehled jednotek") = &overview;
  current.GetDataObject("Prehled jednotek") = &otherOverview;
  AssignYieldDataOfOtherState(*yield, &current);
  EXPECT_EQ(yield->GetDataObject("Prehled jednotek"), &overview);
  // Both links point to local objects and are cleared before those are destroyed, so neither tree
  // is left with a dangling pointer.
  yield->GetDataObject("Prehled jednotek") = nullptr;
  current.GetDataObject("Prehled jednotek") = nullptr;

  AssignYieldDataOfOtherState(current, yield.get());
  EXPECT_FALSE(current.GetBool("IsFuture"));
  AssignYieldDataOfOtherState(*yield, nullptr);
  EXPECT_TRUE(yield->GetBool("IsFuture"));
}

}  // namespace
