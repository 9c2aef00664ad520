#include "appraisal/review/model/ValuationPass.h"

#include "tests/appraisal/review/ValuationMethodsFixture.h"

#include <memory>
#include <vector>

namespace valuationmethodstest {
namespace {

// Two houses in parts 1 and 2, a third in part 1 again, and a rented house in part 1 whose
// yield method takes the buildings' reproduction price.
class ValuationPassTest : public ValuationMethodsTest {
 protected:
  void SetUp() override {
    ValuationMethodsTest::SetUp();
    first = AddHouse(1, "100", 1000, 0);
    AddHouse(2, "200", 1000, 0);
    AddHouse(1, "50", 1000, 0);
    rent = AddObject(yields, 1);
  }

  // The reproduction price of the first house's building, by its unit price.
  void Reprice(double unitPrice) { first->GetMethod(0)->GetData().SetDouble("Jednotkova cena", unitPrice); }

  TKXObject* first = nullptr;
  TKXObject* rent = nullptr;
};

// Inside a pass every sum is the one computed without it: all buildings, one part's, one
// name's, and the other state's (none).
TEST_F(ValuationPassTest, SumsInsideAPassAreThoseWithout) {
  struct Case {
    const char* what;
    bool byPart;
    bool byName;
    bool future;
  };
  const Case cases[] = {{"all", false, false, false}, {"part", true, false, false}, {"name", false, true, false},
                        {"future state", false, false, true}};
  for (const Case& c : cases) {
    Root().SetByte("Titulni strana.Druh casti", c.byPart ? 1 : 0);
    const auto sum = [&] {
      return c.byName ? SumBuildingRcbByName(review.get(), rent, c.future) : SumBuildingRcb(review.get(), rent, c.future);
    };
    const double without = sum();
    const TValuationPass pass(*review);
    EXPECT_EQ(sum(), without) << c.what;
    EXPECT_EQ(sum(), without) << c.what << ", remembered";
  }
  Root().SetByte("Titulni strana.Druh casti", 1);
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 150000);
}

// Each part's sum inside a pass, the first asked for or a later one, of a part without
// buildings and of the other state, is the one computed without it; a nested pass asks its
// outer pass's sums.
TEST_F(ValuationPassTest, EveryPartsSumInsideAPassIsTheOneWithout) {
  Root().SetByte("Titulni strana.Druh casti", 1);
  TKXObject* renters[] = {AddObject(yields, 2), rent, AddObject(yields, 3)};
  std::vector<double> without;
  for (const bool future : {false, true})
    for (TKXObject* renter : renters) without.push_back(SumBuildingRcb(review.get(), renter, future));
  EXPECT_EQ(without[0], 200000);
  EXPECT_EQ(without[1], 150000);
  EXPECT_EQ(without[2], 0);
  const TValuationPass pass(*review);
  for (int round = 0; round < 2; ++round) {
    std::size_t i = 0;
    for (const bool future : {false, true}) {
      for (TKXObject* renter : renters) {
        const TValuationPass nested(*review);
        EXPECT_EQ(SumBuildingRcb(review.get(), renter, future), without[i]) << "sum " << i << ", round " << round;
        ++i;
      }
    }
  }
}

// Every object's value inside a pass, in any order, is the one computed without it, the
// rented house's too, whose costs follow its part's buildings.
TEST_F(ValuationPassTest, ObjectValuesInsideAPassAreThoseWithout) {
  Root().SetByte("Titulni strana.Druh casti", 1);
  Append(rent->GetMethod(0)->GetData(), "Vynosy").SetDouble("Hodnota", 100000);
  rent->GetMethod(0)->GetData().SetDouble("Procento pronajmuti", 100);
  rent->GetMethod(0)->GetData().SetDouble("Urok", 5);
  rent->GetMethod(0)->GetData().SetDouble("Udrzba P", 1);
  TKXList& objects = *review->Objects(false);
  std::vector<double> without;
  for (std::uint16_t i = 0; i < objects.GetCount(); ++i) without.push_back(static_cast<TKXObject*>(objects.GetItem(i))->TotalValue());
  EXPECT_EQ(without.back(), 1970000);
  const TValuationPass pass(*review);
  for (std::uint16_t i = objects.GetCount(); i-- > 0;)
    EXPECT_EQ(static_cast<TKXObject*>(objects.GetItem(i))->TotalValue(), without[i]) << "object " << i;
}

// A sum remembered in a pass goes with it: a price changed afterwards counts in the next sum,
// and a nested pass neither keeps its own memo nor drops its outer pass's.
TEST_F(ValuationPassTest, NoSumOutlivesItsPass) {
  {
    const TValuationPass pass(*review);
    EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 350000);
    {
      const TValuationPass nested(*review);
      EXPECT_EQ(TValuationPass::Of(review.get()), &pass);
      EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 350000);
    }
    EXPECT_EQ(TValuationPass::Of(review.get()), &pass);
  }
  EXPECT_EQ(TValuationPass::Of(review.get()), nullptr);
  Reprice(2000);
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 450000);
  EXPECT_EQ(first->TotalValue(), 200000);
  {
    const TValuationPass pass(*review);
    EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 450000);
    EXPECT_EQ(first->TotalValue(), 200000);
  }
  Reprice(3000);
  EXPECT_EQ(first->TotalValue(), 300000);
}

// A pass holds for its own appraisal only.
TEST_F(ValuationPassTest, APassOnAnotherAppraisalRemembersNothingHere) {
  TKXReview other(methodology);
  const TValuationPass pass(other);
  EXPECT_EQ(TValuationPass::Of(review.get()), nullptr);
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 350000);
  Reprice(2000);
  EXPECT_EQ(SumBuildingRcb(review.get(), rent, false), 450000);
}

}  // namespace
}  // namespace valuationmethodstest
