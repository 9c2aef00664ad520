/*
 * Checks the step between the text of a rent roll's space kind and the totals stored per category.
 * A kind name or a selection number is first turned into a category index; rents and areas are
 * then added up under that index and written to the summary objects of the roll. The last test
 * also covers clearing the summary, including what clearing has to leave alone.
 */
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rentrolltest::RentRollTest;

TEST(RentRollKindsTest, RecognisesTheNamesExactlyAndTheCompleteTemplatesOwnOnlyThere) {
  // The two numbers are the categories expected without and with the complete template's flag.
  // "Parking Indoor" is known only with it, and the match is case sensitive, so "office" is
  // refused either way.
  struct Case {
    const char* text;
    std::uint32_t simple;
    std::uint32_t complete;
  };
  const Case cases[] = {
      {"Office", 0, 0},
      {"Kanceláře"_cp, 0, 0},
      {"office", kRentRollNoCategory, kRentRollNoCategory},
      {"Retail", 1, 1},
      {"Sklady", 2, 2},
      {"Residential", 3, 3},
      {"Výroba"_cp, 4, 4},
      {"Logistics", 5, 5},
      {"Ostatní m2"_cp, 6, 6},
      {"Hotel", 7, 7},
      {"Indoor Parking", 8, 8},
      {"Parking Indoor", kRentRollNoCategory, 8},
      {"Parkování vnější"_cp, 9, 9},
      {"Parking Outdoor", kRentRollNoCategory, 9},
      {"Ostatní jednotka(ks)"_cp, 10, 10},
      {"Other", kRentRollNoCategory, 10},
      {"", kRentRollNoCategory, kRentRollNoCategory},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecogniseRentRollKind(c.text, false), c.simple) << c.text;
    EXPECT_EQ(RecogniseRentRollKind(c.text, true), c.complete) << c.text;
  }
  EXPECT_STREQ(RentRollCategoryText(9), "Parkování vnější"_cp);
  EXPECT_STREQ(RentRollCategoryText(kRentRollNoCategory), "");
}

// Selections and categories number differently: 0 and 6 keep their number, 7 and 14 have no
// category, and 10 and 13 come out three lower, as 7 and 10.
TEST(RentRollKindsTest, SelectionsMapOntoCategories) {
  EXPECT_EQ(RentRollCategoryOfSelection(0), 0u);
  EXPECT_EQ(RentRollCategoryOfSelection(6), 6u);
  EXPECT_EQ(RentRollCategoryOfSelection(7), kRentRollNoCategory);
  EXPECT_EQ(RentRollCategoryOfSelection(10), 7u);
  EXPECT_EQ(RentRollCategoryOfSelection(13), 10u);
  EXPECT_EQ(RentRollCategoryOfSelection(14), kRentRollNoCategory);
}

using RentRollCategoryTotalsTest = RentRollTest;

TEST_F(RentRollCategoryTotalsTest, WritesOnlySumsAboveAHundredthAndCountsTheAreaCategoriesInTheTotal) {
  // Each Add takes the category, the income and then the area, so category 0 receives 1000 of
  // income and 120 of area.
  TRentRollCategorySums sums;
  sums.Add(0, 1000, 120);
  sums.Add(7, 500, 3);
  sums.Add(1, 0.01, 0.01);
  sums.Add(2, -5, -1);
  // Income and area are independent: the empty income stays empty in the summary while the area of
  // 40 is still written.
  sums.Add(3, KX_NaN, 40);
  sums.Add(kRentRollNoCategory, 99, 99);
  rentRoll->SetDouble("ANY", 1234);
  // A value left from before must not survive: the area sum of this category is -1, so Write has
  // to empty the 77.
  rentRoll->GetDataObject("RentRoll plochy")->SetDouble("Sklady", 77);
  sums.Write(*rentRoll);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Kancelare"), 120);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Kancelare"), 1000);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Hotel"), 3);
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Maloobchod")));
  EXPECT_TRUE(std::isnan(Summary("RentRoll vynosy", "Maloobchod")));
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Sklady")));
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Byty"), 40);
  EXPECT_TRUE(std::isnan(Summary("RentRoll vynosy", "Byty")));
  // The negative and tiny sums still count in the m2 total, as they were added.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 120 + 0.01 - 1 + 40);
  // The income total is taken from ANY, set to 1234 above, and not from the category incomes,
  // which add up to a different number.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RV celkem"), 1234);

  // These two values are no part of the summary being cleared and must still be there afterwards.
  rentRoll->GetDataObject("Vynosovka plochy")->SetDouble("Kancelare", 5);
  rentRoll->SetDouble("Kurz meny", 25);
  ClearRentRollSummary(*rentRoll);
  for (const char* total : {"ANM", "ANY", "PP", "PJ", "TNY", "RP celkem", "RV celkem"})
    EXPECT_TRUE(std::isnan(rentRoll->GetDouble(total))) << total;
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Kancelare")));
  EXPECT_DOUBLE_EQ(Summary("Vynosovka plochy", "Kancelare"), 5);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 25);
}

}  // namespace
