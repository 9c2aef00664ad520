/*
 * Checks two calculations on ownership shares: NormalizeToPercent, which rescales one item across
 * a list of records so that the rounded values add up to 100, and ShareOfPrice, which applies a
 * record's fraction to a price. The list tests fill a list from plain numbers, rescale it in place
 * and read the numbers back in the same order. The price tests check both the returned amount and
 * the price that the call leaves in the record.
 */
#include "appraisal/document/common/OwnershipShare.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "core/data/KXList.h"
#include "CostMethodRecordsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

class OwnershipShareTest : public CostMethodRecordsTest {
 protected:
  // A list of share records holding the values in "Vychozi cena".
  static void Fill(TKXList& list, const std::vector<double>& values) {
    // The order of the values matters, since the rounding difference is evened out from the first
    // record on.
    for (const double value : values) {
      auto* record = new TKXDataClassObject(&DC_VLASTNICKY_PODIL);
      record->SetDouble("Vychozi cena", value);
      list.Insert(record);
    }
  }

  static std::vector<double> Values(const TKXList& list) {
    std::vector<double> values;
    for (std::uint16_t i = 0; i < list.GetCount(); ++i)
      values.push_back(dynamic_cast<TKXDataObject*>(list.GetItem(i))->GetDouble("Vychozi cena"));
    return values;
  }
};

struct NormalizeCase {
  std::vector<double> values;
  std::uint8_t decimals;
  std::vector<double> expected;
};

TEST_F(OwnershipShareTest, NormalizeToPercentRoundsAndEvensOutFromTheFirst) {
  // For {1, 1, 1} with 2 decimals each share rounds to 33.33, the sum is 99.99, and the missing
  // 0.01 goes to the first. Six equal values with 0 decimals round to 17 each, 102 in all, so the
  // first two drop to 16. Negative values with a negative total still give positive shares.
  const NormalizeCase cases[] = {
      // rounded down to 99.99: the first is raised
      {{1, 1, 1}, 2, {33.34, 33.33, 33.33}},
      // rounded up to 100.03: the first three are lowered
      {{2, 2, 2, 2, 2, 2, 2}, 2, {14.28, 14.28, 14.28, 14.29, 14.29, 14.29, 14.29}},
      {{1, 1, 1}, 0, {34, 33, 33}},
      {{1, 1, 1}, 1, {33.4, 33.3, 33.3}},
      {{1, 1, 1, 1, 1, 1}, 0, {16, 16, 17, 17, 17, 17}},
      // only the records rounded the wrong way move
      {{1, 2}, 0, {33, 67}},
      {{2, 1, 1, 2}, 0, {33, 17, 17, 33}},
      {{1, 1, 4}, 0, {16, 17, 67}},
      {{50, 50}, 2, {50, 50}},
      {{3, 1}, 2, {75, 25}},
      {{7}, 3, {100}},
      {{0, 5}, 2, {0, 100}},
      {{-1, -1, -1}, 2, {33.34, 33.33, 33.33}},
      {{1e300, 1e300}, 1, {50, 50}},
  };
  for (const NormalizeCase& c : cases) {
    TKXList list;
    Fill(list, c.values);
    NormalizeToPercent(&list, "Vychozi cena", c.decimals);
    const std::vector<double> values = Values(list);
    ASSERT_EQ(values.size(), c.expected.size());
    // The corrected values come from floating-point steps, so they may miss the decimal literal
    // slightly; 1e-9 is far below the finest unit used here, 0.001.
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_NEAR(values[i], c.expected[i], 1e-9) << "record " << i << " of case starting " << c.values[0];
  }
}

// One key rescales list after list, longer and shorter in turn, each as the name would and
// without touching a list rescaled before.
TEST_F(OwnershipShareTest, NormalizeToPercentThroughAKeyRescalesEachListAlone) {
  TKXItemKey share("Vychozi cena");
  // The lengths go 7, 3, 2, 8, 1, so anything the key carried over from a longer or shorter list
  // would show.
  const std::vector<double> inputs[] = {{2, 2, 2, 2, 2, 2, 2}, {1, 1, 1}, {3, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, {7}};
  std::vector<TKXList> byKey(std::size(inputs));
  std::vector<std::vector<double>> rescaled;
  for (std::size_t i = 0; i < std::size(inputs); ++i) {
    TKXList byName;
    Fill(byName, inputs[i]);
    NormalizeToPercent(&byName, "Vychozi cena", 2);
    Fill(byKey[i], inputs[i]);
    NormalizeToPercent(&byKey[i], share, 2);
    // The comparison is exact: access by key must give the very same doubles as access by name.
    EXPECT_EQ(Values(byKey[i]), Values(byName)) << "list " << i;
    rescaled.push_back(Values(byKey[i]));
  }
  for (std::size_t i = 0; i < std::size(inputs); ++i) EXPECT_EQ(Values(byKey[i]), rescaled[i]) << "list " << i;
}

TEST_F(OwnershipShareTest, NormalizeToPercentLeavesListsWithoutATotalAlone) {
  // A total need not be exactly zero to count as none: 0.00001 and 0.00002 add up to 0.00003 and
  // stay as they are. In {1, -1} the values cancel out, and a single NaN leaves the whole list
  // alone.
  const std::vector<double> unchanged[] = {
      {0, 0},
      {0.00001, 0.00002},
      {1, -1},
      {1, KX_NaN, 1},
  };
  for (const std::vector<double>& values : unchanged) {
    TKXList list;
    Fill(list, values);
    NormalizeToPercent(&list, "Vychozi cena", 2);
    const std::vector<double> after = Values(list);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // NaN is not equal even to itself, so it needs a check of its own.
      if (std::isnan(values[i]))
        EXPECT_TRUE(std::isnan(after[i]));
      else
        EXPECT_EQ(after[i], values[i]);
    }
  }
  TKXList empty;
  NormalizeToPercent(&empty, "Vychozi cena", 2);
  // A null list is accepted and ignored, just as an empty one is.
  NormalizeToPercent(nullptr, "Vychozi cena", 2);
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(OwnershipShareTest, NormalizeToPercentToMoreDecimalsThanADoubleHoldsEnds) {
  TKXList list;
  // The tiny share rounds down to 0 and the total falls short of 100 by arithmetic noise far
  // above the unit of 200 decimals.
  Fill(list, {1, 1, 1e-300});
  // A correction in steps of 1e-200 could never close the gap, because 50 plus 1e-200 is still 50
  // in a double. Returning at all is part of what is tested.
  NormalizeToPercent(&list, "Vychozi cena", 200);
  const std::vector<double> values = Values(list);
  EXPECT_NEAR(values[0], 50.0, 1e-12);
  EXPECT_NEAR(values[1], 50.0, 1e-12);
  EXPECT_LT(values[2], 1e-250);
}

struct ShareCase {
  bool isShare;
  std::uint64_t numerator;
  std::uint64_t denominator;
  double price;
  double expected;
};

TEST_F(OwnershipShareTest, ShareOfPriceAppliesTheShareToHundredths) {
  const double nan = KX_NaN;
  const std::uint64_t big = 18446744073709551614ull;  // the largest value a share can hold
  // Without the share flag the price comes back unrounded, 1234.567, while a share of 1/1 rounds
  // it to 1234.57. Halves go upwards: 0.2 / 8 = 0.025 gives 0.03 and -0.025 gives -0.02. A
  // fraction above one is applied as it stands, so 3/2 of 100 is 150. The huge numerators and
  // denominators check that the fraction survives values near the top of 64 bits.
  const ShareCase cases[] = {
      {false, 1, 3, 100000, 100000},
      {false, 0, 0, 1234.567, 1234.567},
      {false, 1, 3, nan, nan},
      {true, 1, 3, 100000, 33333.33},
      {true, 2, 3, 100, 66.67},
      {true, 1, 1, 1234.567, 1234.57},
      {true, 1, 8, 0.2, 0.03},
      {true, 1, 8, -0.2, -0.02},
      {true, 0, 1, 5000, 0},
      {true, 3, 2, 100, 150},
      {true, big, big, 987654.25, 987654.25},
      {true, big - 1, big, 1e6, 1e6},
      {true, 1000000000000000000ull, 3000000000000000000ull, 100000, 33333.33},
      {true, 9223372036854775809ull, big, 100, 50},
      {true, 1, big, 1e6, 0},
      {true, 1, 3, nan, nan},
      // a share without a denominator or without a value prices nothing
      {true, 1, 0, 100, nan},
      {true, 0, 0, 100, nan},
      {true, kEmptyQword, 3, 100, nan},
      {true, 1, kEmptyQword, 100, nan},
  };
  for (const ShareCase& c : cases) {
    TKXDataClassObject record(&DC_VLASTNICKY_PODIL);
    record.SetBool("Is vpodil", c.isShare);
    record.SetQword("Podil 1", c.numerator);
    record.SetQword("Podil 2", c.denominator);
    const double price = ShareOfPrice(&record, c.price);
    SCOPED_TRACE(testing::Message() << c.numerator << "/" << c.denominator << " of " << c.price);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(price)) << price;
    else
      EXPECT_EQ(price, c.expected);
    // The call also stores the full price in the record, before any share or rounding. It does so
    // even when the result is NaN: for 1/0 of 100 the record holds 100.
    if (std::isnan(c.price))
      EXPECT_TRUE(std::isnan(record.GetDouble("Vychozi cena")));
    else
      EXPECT_EQ(record.GetDouble("Vychozi cena"), c.price);
  }
}

TEST_F(OwnershipShareTest, ShareOfPriceOfANewRecordIsTheWholePrice) {
  TKXDataClassObject record(&DC_VLASTNICKY_PODIL);
  EXPECT_EQ(ShareOfPrice(&record, 250.5), 250.5);
  // The fraction is not set here, so a new record acts as 1/1: the price stays whole but is now
  // rounded, 250.555 to 250.56.
  record.SetBool("Is vpodil", true);
  EXPECT_EQ(ShareOfPrice(&record, 250.555), 250.56);
  // Without a record the price is handed back untouched, not rounded.
  EXPECT_EQ(ShareOfPrice(nullptr, 250.555), 250.555);
}

}  // namespace
