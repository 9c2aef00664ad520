#include "appraisal/document/yield/YieldIncomeKinds.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The yield frames keep their own list of residential area types below the cost method:
// it must follow the area-type table.
TEST(YieldIncomeKindsOfRoomsTest, AreaTypesFollowTheirResidentialFlag) {
  for (std::uint32_t areaType = 0; areaType < kAreaTypeCount; ++areaType)
    EXPECT_EQ(YieldIncomeKindOfArea(areaType), std::optional<std::uint32_t>(AreaTypeResidential(areaType) ? 0 : 5))
        << areaType;
}

// A space chosen in a room line is stored as its import code: both give the same income kind.
TEST(YieldIncomeKindsOfRoomsTest, AChosenSpaceKeepsItsKindWhenStoredAsItsCode) {
  for (const SelItem* space = SpaceAreaTypeChoices(); space->id != kSelItemEnd; ++space) {
    SCOPED_TRACE(space->id);
    EXPECT_EQ(YieldIncomeKindOfArea(AreaKindOfChoice(space->id)), YieldIncomeKindOfArea(space->id));
    EXPECT_EQ(YieldIncomeKindOfArea(AreaKindOfChoice(space->id + 7)), YieldIncomeKindOfArea(space->id + 7));
  }
}

}  // namespace
