/*
 * Checks how a hand-typed rent roll row is recalculated after one of its cells is edited. A test
 * writes a value into the row, applies the rule of the edited column, then compares the returned
 * bit mask of rewritten cells and the row's new amounts. The edited column wins: the other rent
 * columns follow from it, with the area or, for parking, the number of units as the base.
 * Successive edits in a test work on the same row, so their order matters.
 */
#include "appraisal/methods/comparison/rentroll/ManualRentRollEdits.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using rentrolltest::RentRollTest;

class ManualRentRollEditsTest : public RentRollTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, since NewRow inserts into a rent roll table that has to exist
    // by then.
    RentRollTest::SetUp();
    NewRow();
  }

  // A row as the sheet adds it: every amount empty.
  void NewRow() {
    // Rows added earlier stay in the table; the pointer moves to the new one, and the helpers
    // below act on that row.
    row = new TKXDataClassObject(&DC_RENT_ROLL_ITEM);
    for (const char* item : {"Pronajem plocha", "Pronajem plocha KS", "Najem mesic JKS", "Najem mesic", "Najem rok",
                             "WAULB", "WAULT", "Trzni najem JC", "Trzni najem"})
      row->SetDouble(item, KX_NaN);
    Rows("NajemTabulkaManual").Insert(row);
  }

  // Sets the item and applies the rule of its column, as the sheet does after an edit.
  ManualRentRollCells Edit(const char* item, double value, int column) {
    row->SetDouble(item, value);
    return ManualRentRollCellChanged(*row, column, settings.today);
  }
  ManualRentRollCells EditDate(const char* item, const char* date, int column) {
    row->SetString(item, date);
    return ManualRentRollCellChanged(*row, column, settings.today);
  }
  double Value(const char* item) { return row->GetDouble(item); }

  TKXDataObject* row = nullptr;
};

// The mask holds one bit per column number, so column 3 gives 8, and several cells are joined with
// a bitwise or.
constexpr ManualRentRollCells Cell(int column) { return ManualRentRollCells(1) << column; }

TEST_F(ManualRentRollEditsTest, AnOfficeRowDerivesItsRentsFromTheLastEditedColumn) {
  row->SetDword("Typ plochy Selection", 0);
  // No rent has been entered yet, so the area has nothing to multiply and the mask stays empty.
  EXPECT_EQ(Edit("Pronajem plocha", 100, mrcArea), 0u);
  // 200 per m2 over 100 m2 gives 20000 a month and, times 12, 240000 a year. The edited cell is
  // not part of the mask.
  EXPECT_EQ(Edit("Najem mesic JKS", 200, mrcRentPerM2), Cell(mrcRentPerMonth) | Cell(mrcRentPerYear));
  EXPECT_DOUBLE_EQ(Value("Najem mesic"), 20000);
  EXPECT_DOUBLE_EQ(Value("Najem rok"), 240000);
  // A yearly rent works backwards: 300000 / 12 = 25000 a month, and 25000 / 100 m2 = 250.
  EXPECT_EQ(Edit("Najem rok", 300000, mrcRentPerYear), Cell(mrcRentPerMonth) | Cell(mrcRentPerM2));
  EXPECT_DOUBLE_EQ(Value("Najem mesic"), 25000);
  EXPECT_DOUBLE_EQ(Value("Najem mesic JKS"), 250);
  EXPECT_EQ(Edit("Najem mesic", 10000, mrcRentPerMonth), Cell(mrcRentPerYear) | Cell(mrcRentPerM2));
  EXPECT_DOUBLE_EQ(Value("Najem mesic JKS"), 100);
  EXPECT_DOUBLE_EQ(Value("Najem rok"), 120000);
  // A new area keeps the rent per m2 and recalculates the totals: 100 × 50 = 5000 a month.
  EXPECT_EQ(Edit("Pronajem plocha", 50, mrcArea), Cell(mrcRentPerMonth) | Cell(mrcRentPerYear));
  EXPECT_DOUBLE_EQ(Value("Najem mesic"), 5000);
  EXPECT_DOUBLE_EQ(Value("Najem rok"), 60000);
}

TEST_F(ManualRentRollEditsTest, AParkingRowHasNoAreaAndItsUnitsDriveTheRents) {
  row->SetDword("Typ plochy Selection", 11);
  row->SetDouble("Pronajem plocha", 40);
  // The query also changes the row: the 40 entered above reads 0 once the area cell has been
  // reported as disabled.
  EXPECT_TRUE(ManualRentRollCellDisabled(*row, mrcArea));
  EXPECT_EQ(Value("Pronajem plocha"), 0);
  EXPECT_FALSE(ManualRentRollCellDisabled(*row, mrcUnits));
  EXPECT_FALSE(ManualRentRollCellDisabled(*row, mrcRentPerM2));
  row->SetDouble("Najem mesic JKS", 1500);
  EXPECT_EQ(Edit("Pronajem plocha KS", 4, mrcUnits), Cell(mrcRentPerMonth) | Cell(mrcRentPerYear));
  EXPECT_DOUBLE_EQ(Value("Najem mesic"), 6000);
  // Fewer than half a unit derives nothing.
  EXPECT_EQ(Edit("Pronajem plocha KS", 0.4, mrcUnits), 0u);
  EXPECT_DOUBLE_EQ(Value("Najem mesic"), 6000);
  // Restores a usable count without applying a rule, so that 8000 / 4 units gives 2000 below.
  row->SetDouble("Pronajem plocha KS", 4);
  EXPECT_EQ(Edit("Najem mesic", 8000, mrcRentPerMonth), Cell(mrcRentPerYear) | Cell(mrcRentPerM2));
  EXPECT_DOUBLE_EQ(Value("Najem mesic JKS"), 2000);
  EXPECT_DOUBLE_EQ(Value("Najem rok"), 96000);

  row->SetDword("Typ plochy Selection", 3);
  row->SetDouble("Pronajem plocha KS", 2);
  // Moving from parking to kind 3 swaps the base: the area opens, the units close, and their 2
  // ends as 0.
  EXPECT_EQ(ManualRentRollCellChanged(*row, mrcKind, settings.today), Cell(mrcArea) | Cell(mrcUnits));
  EXPECT_FALSE(ManualRentRollCellDisabled(*row, mrcArea));
  EXPECT_TRUE(ManualRentRollCellDisabled(*row, mrcUnits));
  EXPECT_EQ(Value("Pronajem plocha KS"), 0);
}

TEST_F(ManualRentRollEditsTest, EmptyOrTinyValuesDeriveNothing) {
  struct Case {
    const char* item;
    double value;
    int column;
  };
  const Case cases[] = {
      {"Pronajem plocha", 0.004, mrcArea}, {"Pronajem plocha", KX_NaN, mrcArea},
      {"Najem mesic JKS", 0.005, mrcRentPerM2}, {"Najem mesic", -0.001, mrcRentPerMonth},
      {"Najem rok", KX_NaN, mrcRentPerYear}, {"Trzni najem JC", 0, mrcMarketPerM2},
      {"Trzni najem", KX_NaN, mrcMarketPerYear}, {"WAULB", 7, mrcWaulb}, {"Najemce", 0, mrcTenant},
  };
  for (const Case& c : cases) {
    // A fresh row per case keeps amounts derived in one case out of the next.
    NewRow();
    row->SetDouble("Pronajem plocha", 10);
    row->SetDouble("Najem mesic JKS", 100);
    // The tenant case writes no number; it only applies the rule of that column.
    if (std::string(c.item) != "Najemce") row->SetDouble(c.item, c.value);
    EXPECT_EQ(ManualRentRollCellChanged(*row, c.column, settings.today), 0u) << c.item;
    for (const char* derived : {"Najem mesic", "Najem rok", "Trzni najem", "Trzni najem JC", "WAULT"})
      if (std::string(derived) != c.item) EXPECT_TRUE(std::isnan(Value(derived))) << c.item << " " << derived;
    if (std::string(c.item) != "Najem mesic JKS") EXPECT_DOUBLE_EQ(Value("Najem mesic JKS"), 100) << c.item;
  }
}

TEST_F(ManualRentRollEditsTest, MarketRentsAndMonthsToTheLeaseDates) {
  // Market rent converts by 12 alone, without the area: 150 becomes 1800, and 2400 becomes 200.
  EXPECT_EQ(Edit("Trzni najem JC", 150, mrcMarketPerM2), Cell(mrcMarketPerYear));
  EXPECT_DOUBLE_EQ(Value("Trzni najem"), 1800);
  EXPECT_EQ(Edit("Trzni najem", 2400, mrcMarketPerYear), Cell(mrcMarketPerM2));
  EXPECT_DOUBLE_EQ(Value("Trzni najem JC"), 200);

  // Today is 15 December 2026; the day of the month does not count.
  struct Case {
    const char* date;
    double months;
  };
  // The count is the year difference times 12 plus the month difference: for March 2027, 12 + 3 -
  // 12 = 3. Past months come out negative.
  for (const Case& c : {Case{"1.3.2027", 3}, Case{"31.3.2027", 3}, Case{"20.12.2025", -12}, Case{"1.12.2026", 0}}) {
    EXPECT_EQ(EditDate("Ukonceni najmu NT", c.date, mrcBreakOption), Cell(mrcWaulb)) << c.date;
    EXPECT_DOUBLE_EQ(Value("WAULB"), c.months) << c.date;
    EXPECT_EQ(EditDate("Ukonceni najmu ST", c.date, mrcLeaseEnd), Cell(mrcWault)) << c.date;
    EXPECT_DOUBLE_EQ(Value("WAULT"), c.months) << c.date;
  }
  // A date the parser refuses, or none, stores no months.
  row->SetDouble("WAULB", 42);
  for (const char* date : {"31.2.2027", "zítra", ""}) {
    EXPECT_EQ(EditDate("Ukonceni najmu NT", date, mrcBreakOption), 0u) << date;
    EXPECT_DOUBLE_EQ(Value("WAULB"), 42) << date;
  }
}

}  // namespace
