/*
 * Checks how the four summaries of a rent roll are reduced to one flag per category of space.
 * BuildRentRollSummary creates a separate view record from the rent roll, and PresentFlags lists
 * the flags set in it. A category counts by holding a value at all, so a new rent roll, whose
 * summaries start empty, gives no flags.
 */
#include "appraisal/sections/recap/RentRollSummary.h"

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataClassObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> PresentFlags(TKXDataObject& rentRoll) {
  // The view is created by the callee and handed back through the reference, and the caller has to
  // delete it; the unique_ptr takes it over at once.
  TKXDataObject* view = nullptr;
  BuildRentRollSummary(rentRoll, view);
  const std::unique_ptr<TKXDataObject> owned(view);
  EXPECT_EQ(static_cast<TKXDataClassObject*>(view)->GetDataClass(), &DC_RENT_ROLL_V);
  std::vector<std::string> present;
  // The result follows the order of RentRollCategoryFlags, not the order in which values were set,
  // so expected lists must use that order.
  for (const char* flag : RentRollCategoryFlags)
    if (view->GetBool(flag)) present.push_back(flag);
  return present;
}

TEST(RentRollSummary, ANewRentRollHasNoCategory) {
  TKXDataClassObject rentRoll(&DC_RENT_ROLL);
  EXPECT_TRUE(PresentFlags(rentRoll).empty());
}

// A category is present when any of the four summaries holds a value for it, zero included.
TEST(RentRollSummary, ACategoryIsPresentWhenAnySummaryHoldsAValue) {
  struct Case {
    const char* path;
    double value;
    const char* flag;
  };
  for (const Case& c : {Case{"RentRoll vynosy.Hotel", 1200, "IsHotel"},
                        Case{"RentRoll plochy.Kancelare", 0, "IsKancelare"},
                        Case{"Vynosovka plochy.Parkovani vnitrni", 15, "IsParkovaniVnitrni"},
                        Case{"Vynosovka vynosy.Ostatni jednotky", 0, "IsOstatniJednotky"}}) {
    SCOPED_TRACE(c.path);
    TKXDataClassObject rentRoll(&DC_RENT_ROLL);
    rentRoll.SetDouble(c.path, c.value);
    EXPECT_EQ(PresentFlags(rentRoll), std::vector<std::string>{c.flag});
    // Building the view must leave the rent roll as it was, so the value is read once more
    // afterwards.
    EXPECT_EQ(rentRoll.GetDouble(c.path), c.value);
  }
  TKXDataClassObject rentRoll(&DC_RENT_ROLL);
  // Storage space has a value in two summaries and still yields a single flag.
  rentRoll.SetDouble("RentRoll plochy.Sklady", 10);
  rentRoll.SetDouble("Vynosovka vynosy.Sklady", 20);
  rentRoll.SetDouble("Vynosovka vynosy.Byty", 30);
  EXPECT_EQ(PresentFlags(rentRoll), (std::vector<std::string>{"IsSklady", "IsByty"}));
}

}  // namespace
