/*
 * Checks the exact fraction sums of shares: those of a deed's owners, of the units in a building,
 * and of the units that have a share of a parcel. The building and parcel sums have the same
 * signature, so ExpectSums runs both from tables of cases. Both read two lists of deeds, the
 * current one and the future one; a current unit counts as it stands, a future one only when
 * flagged as added and not as removed. Expected sums are in lowest terms, and an empty sum is 0/1.
 */
#include "appraisal/identification/deeds/ShareSums.h"

#include "core/data/KXEmptyValues.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;
using lvtest::Fields;
using lvtest::kNoBuilding;
using lvtest::kNoShare;
using lvtest::SetShare;
using lvtest::Share;

// Signed 64-bit, like the output parameters of the sum functions; the largest expected denominator
// here, 1000000016000000063, needs more than 32 bits.
struct Sum {
  std::int64_t numerator;
  std::int64_t denominator;
};

// Compares the two parts separately, so a result of 6/8 fails against 3/4 although the values are
// equal.
void ExpectFraction(const TKXFraction& fraction, Sum expected) {
  EXPECT_EQ(fraction.GetNumerator(), expected.numerator);
  EXPECT_EQ(fraction.GetDenominator(), expected.denominator);
}

// ---- Owners of one title deed

struct OwnerShare {
  Share share;
  bool used;
};

struct OwnerSumCase {
  const char* name;
  std::vector<OwnerShare> owners;
  Sum expected;
};

TEST(SumUsedOwnerSharesTest, SumsTheSharesOfTheUsedOwnersExactly) {
  // The unreduced case gives 50/100 + 250/1000 = 1/2 + 1/4 = 3/4. The coprime case cannot be
  // reduced: the numerator is 1000000009 + 1000000007 = 2000000016 and the denominator is the
  // product of both, which still fits a signed 64-bit integer. A share lacking either part, or
  // with a zero denominator, is skipped without spoiling the rest of the sum.
  const OwnerSumCase cases[] = {
      {"halves and quarters, one not used", {{{1, 2}, true}, {{1, 4}, true}, {{1, 4}, false}}, {3, 4}},
      {"a half, a third and a sixth make a whole", {{{1, 2}, true}, {{1, 3}, true}, {{1, 6}, true}}, {1, 1}},
      {"shares stored unreduced", {{{50, 100}, true}, {{250, 1000}, true}}, {3, 4}},
      {"no owner in use", {{{1, 2}, false}, {{1, 2}, false}}, {0, 1}},
      {"no owners", {}, {0, 1}},
      {"large numerators reduce", {{{std::uint64_t(1) << 40, std::uint64_t(1) << 41}, true}, {{1, 2}, true}}, {1, 1}},
      {"large coprime denominators", {{{1, 1000000007}, true}, {{1, 1000000009}, true}},
       {2000000016, 1000000016000000063}},
      {"a share without numerator adds nothing", {{{kNoShare, 2}, true}, {{1, 2}, true}}, {1, 2}},
      {"a share without denominator adds nothing", {{{1, kNoShare}, true}, {{1, 3}, true}}, {1, 3}},
      {"a share of no value at all adds nothing", {{{kNoShare, kNoShare}, true}}, {0, 1}},
      {"a zero denominator is no share", {{{3, 0}, true}, {{1, 4}, true}}, {1, 4}},
  };
  for (const OwnerSumCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new deed for each case, so that owners of an earlier case cannot enter the sum.
    TKXDataClassObject lv{&DC_LV};
    for (const OwnerShare& owner : c.owners) {
      TKXDataClassObject& record = Add(lv, "Vlastnici", {{"IsUsed", owner.used}});
      SetShare(record, "Podil 1", "Podil 2", owner.share);
    }
    ExpectFraction(SumUsedOwnerShares(lv), c.expected);
  }
}

// ---- Units of a functional unit, current and future state

// A unit and the stored share that a sum reads of it.
TKXDataClassObject& AddUnitWithFlags(TKXDataObject& lv, std::uint32_t index, std::uint32_t building, Fields flags = {}) {
  // The share is left to the caller, because the building sum reads "SPodil 1" and "SPodil 2"
  // while the parcel sum reads "SPodil P1" and "SPodil P2".
  TKXDataClassObject& unit = Add(lv, "Jednotky", {{"Index", index}, {"StavbaIdx", building}});
  Apply(unit, flags);
  return unit;
}

// These flags matter for units on the future deeds. A future unit with neither flag is only a copy
// of a current one, and counting it would add the same share twice.
const Fields kAdded = {{"FCAddItem", true}};
const Fields kAddedAndRemoved = {{"FCAddItem", true}, {"FCDelItem", true}};

// The index is that of a building or a parcel, depending on the function under test. The counted
// flag is the expected return value: it tells whether a unit was found, so it can be true with a
// sum of 0/1 when that unit has no share.
struct SumCase {
  const char* name;
  std::uint32_t index;
  bool counted;
  Sum expected;
};

using ShareSumFunction = bool (*)(TKXDataObject&, std::uint32_t, std::int64_t&, std::int64_t&);

void ExpectSums(TKXDataObject& identification, ShareSumFunction sum, std::initializer_list<SumCase> cases) {
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from -7 shows that the function writes both outputs itself, even when it returns
    // false.
    std::int64_t numerator = -7;
    std::int64_t denominator = -7;
    EXPECT_EQ(sum(identification, c.index, numerator, denominator), c.counted);
    EXPECT_EQ(numerator, c.expected.numerator);
    EXPECT_EQ(denominator, c.expected.denominator);
  }
}

// Building 2 holds units 54/1000 and 46/1000 on deed 100 and a unit added in the future state;
// building 7 holds units on both current deeds, which count although "LV mode" 0 leaves the
// second deed out of use.
class SumBuildingUnitSharesTest : public testing::Test {
 protected:
  void SetUp() override {
    identification.SetByte("LV mode", 0);
    SetShare(AddUnitWithFlags(lv100, 3, 2), "SPodil 1", "SPodil 2", {54, 1000});
    SetShare(AddUnitWithFlags(lv100, 4, 2), "SPodil 1", "SPodil 2", {46, 1000});
    SetShare(AddUnitWithFlags(lv100, 5, kNoBuilding), "SPodil 1", "SPodil 2", {1, 1});
    SetShare(AddUnitWithFlags(lv100, 6, 7), "SPodil 1", "SPodil 2", {1, 3});
    SetShare(AddUnitWithFlags(lv205, 16, 7), "SPodil 1", "SPodil 2", {1, 6});
    SetShare(AddUnitWithFlags(future100, 8, 2, kAdded), "SPodil 1", "SPodil 2", {30, 1000});
    SetShare(AddUnitWithFlags(future100, 9, 2, kAddedAndRemoved), "SPodil 1", "SPodil 2", {500, 1000});
    SetShare(AddUnitWithFlags(future100, 10, 2), "SPodil 1", "SPodil 2", {1, 10});
    SetShare(AddUnitWithFlags(future100, 11, 12, kAdded), "SPodil 1", "SPodil 2", {kNoShare, kNoShare});
  }

  // Must be declared before the deed references, since members are initialised in this order and
  // AddLv adds to this tree. The references are used after later deeds are added, so the records
  // must stay in place.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", 600001);
  TKXDataClassObject& lv205 = AddLv(identification, "205", 600001);
  TKXDataClassObject& future100 = AddLv(identification, "100", 600001, "Listy vlastnictvi BS");
};

TEST_F(SumBuildingUnitSharesTest, SumsTheCurrentUnitsAndTheUnitsAddedInTheFutureState) {
  // Building 2 gives 54/1000 + 46/1000 + 30/1000 = 130/1000 = 13/100; the removed 500/1000 and the
  // copied 1/10 stay out. Building 7 gives 1/3 + 1/6 = 1/2 across two deeds. Asking for
  // kNoBuilding must not find the unit with share 1/1 that stores this same value.
  ExpectSums(identification, SumBuildingUnitSharesFc,
             {
                 {"two current units and one added, not the removed or the merely copied", 2, true, {13, 100}},
                 {"units on every current deed, whatever LV mode says", 7, true, {1, 2}},
                 {"an added unit without a share counts with nothing", 12, true, {0, 1}},
                 {"no unit stands in the building", 99, false, {0, 1}},
                 {"a unit without building stands in none", kNoBuilding, false, {0, 1}},
             });
}

// Parcel 20 lies under building 2, parcel 21 under none; parcel 30 lies under building 12 in
// the future state only.
class SumParcelSharesTest : public testing::Test {
 protected:
  void SetUp() override {
    Add(lv100, "Pozemky", {{"Index", 20u}, {"StavbaIdx", 2u}});
    Add(lv100, "Pozemky", {{"Index", 21u}, {"StavbaIdx", kNoBuilding}});
    Add(future100, "Pozemky", {{"Index", 30u}, {"StavbaIdx", 12u}});

    TKXDataClassObject& inBuilding = AddUnitWithFlags(lv100, 3, 2);
    SetShare(inBuilding, "SPodil P1", "SPodil P2", {1, 4});
    OtherParcel(inBuilding, 21, {1, 8});
    // This unit and parcel 21 both store kNoBuilding; treating that as a match would wrongly add
    // 1/2 to the parcel's sum.
    TKXDataClassObject& withoutBuilding = AddUnitWithFlags(lv100, 4, kNoBuilding);
    SetShare(withoutBuilding, "SPodil P1", "SPodil P2", {1, 2});
    OtherParcel(withoutBuilding, 20, {1, 16});
    TKXDataClassObject& elsewhere = AddUnitWithFlags(lv205, 5, 7);
    SetShare(elsewhere, "SPodil P1", "SPodil P2", {1, 2});
    OtherParcel(elsewhere, 21, {1, 8});
    OtherParcel(elsewhere, 22, {kNoShare, kNoShare});

    SetShare(AddUnitWithFlags(future100, 8, 12, kAdded), "SPodil P1", "SPodil P2", {1, 3});
    SetShare(AddUnitWithFlags(future100, 9, 12, kAddedAndRemoved), "SPodil P1", "SPodil P2", {1, 3});
    // Its building stands on parcel 20 only in the current state.
    SetShare(AddUnitWithFlags(future100, 10, 2, kAdded), "SPodil P1", "SPodil P2", {1, 5});
  }

  static void OtherParcel(TKXDataObject& unit, std::uint32_t index, Share share) {
    SetShare(Add(unit, "Ostatni pozemky", {{"Index", index}}), "Podil 1", "Podil 2", share);
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", 600001);
  TKXDataClassObject& lv205 = AddLv(identification, "205", 600001);
  TKXDataClassObject& future100 = AddLv(identification, "100", 600001, "Listy vlastnictvi BS");
};

TEST_F(SumParcelSharesTest, SumsLandSharesThroughBuildingsAndOtherParcelsOfEachState) {
  // Parcel 20 gets 1/4 from the unit in building 2 and 1/16 from the other parcels of the unit
  // without building, together 5/16; the future unit's 1/5 stays out because states are not mixed.
  // Parcel 21 gets 1/8 + 1/8 = 1/4, all from other parcels. Parcel 22 has no parcel record of its
  // own and is still found.
  ExpectSums(identification, SumParcelSharesFc,
             {
                 {"through the building, and another parcel of a unit without building", 20, true, {5, 16}},
                 {"other parcels of units whose buildings stand elsewhere", 21, true, {1, 4}},
                 {"an other parcel without a share counts with nothing", 22, true, {0, 1}},
                 {"future-state parcel, only the unit added and not removed", 30, true, {1, 3}},
                 {"no unit has a share of the parcel", 99, false, {0, 1}},
             });
}

// Even with no deeds at all, both functions must set 0/1 rather than leave the outputs untouched.
TEST(ShareSumsWithoutUnitsTest, AnEmptyIdentificationCountsNothing) {
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  ExpectSums(identification, SumBuildingUnitSharesFc, {{"building", 1, false, {0, 1}}});
  ExpectSums(identification, SumParcelSharesFc, {{"parcel", 1, false, {0, 1}}});
}

}  // namespace
