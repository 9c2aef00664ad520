/*
 * Pins how a rent analysis row is recalculated when one of its columns is edited, how the usual
 * rent is averaged over rows, and how that rent reaches a row whose space type changes. Rows are
 * plain DC_VYNOS_ITEM objects written and read by item name, so the tests see the same values the
 * recalculation leaves behind. The usual rents live in an analysis object nested under a root, and
 * the last test declares a small root class of its own to reach them by dotted path. An empty
 * number is NaN throughout, which is why expected values are compared through a helper.
 */
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kNoRent = KX_NaN;

// The fields are filled by position: first the five values the row starts with, then the edited
// column, the three rents expected afterwards, and the mask of columns the recalculation must
// report as rewritten.
struct AnalysisRowCase {
  const char* what;
  double area, monthly, yearly, coefficient, unitRent;
  int column;
  double wantMonthly, wantYearly, wantUnitRent;
  RentAnalysisColumns rewritten;
};

void ExpectAnalysisRent(double got, double want, const char* item, const char* what) {
  // NaN is unequal to everything, itself included, so an expected empty rent has to be tested with
  // isnan; EXPECT_NEAR would fail even when both sides are empty.
  if (std::isnan(want))
    EXPECT_TRUE(std::isnan(got)) << what << ": " << item << " " << got;
  else
    EXPECT_NEAR(got, want, 1e-9) << what << ": " << item;
}

constexpr RentAnalysisColumns kAnalysisYearlyMonthly =
    RentAnalysisColumnBit(racYearlyRent) | RentAnalysisColumnBit(racMonthlyRent);

TEST(RentAnalysisRowsTest, EachEditedColumnRecomputesItsRow) {
  // With yearly rent 60000, area 30 and coefficient 1.2, the monthly rent is 60000 / 12 = 5000 and
  // the unit rent 60000 / 30 * 1.2 = 2400. Going the other way, unit rent 1500 on area 40 gives
  // 60000 a year with the coefficient 0.8 left out. An edited area rounds its results: 2.5 *
  // 100.004 = 250.01, and a twelfth of that becomes 20.83. A missing or zero area empties the unit
  // rent instead of leaving the old one.
  const AnalysisRowCase cases[] = {
      {"yearly rent weighted by the coefficient", 30, kNoRent, 60000, 1.2, kNoRent, racYearlyRent, 5000, 60000, 2400,
       RentAnalysisColumnBit(racUnitRent) | RentAnalysisColumnBit(racMonthlyRent)},
      {"yearly rent without an area", kNoRent, kNoRent, 1000, 1, 7, racYearlyRent, 1000.0 / 12, 1000, kNoRent,
       RentAnalysisColumnBit(racUnitRent) | RentAnalysisColumnBit(racMonthlyRent)},
      {"monthly rent", 50, 10000, kNoRent, 0.9, kNoRent, racMonthlyRent, 10000, 120000, 2160,
       RentAnalysisColumnBit(racYearlyRent) | RentAnalysisColumnBit(racUnitRent)},
      {"monthly rent on a zero area", 0, 100, kNoRent, 1, 5, racMonthlyRent, 100, 1200, kNoRent,
       RentAnalysisColumnBit(racYearlyRent) | RentAnalysisColumnBit(racUnitRent)},
      {"unit rent ignores the coefficient", 40, kNoRent, kNoRent, 0.8, 1500, racUnitRent, 5000, 60000, 1500,
       kAnalysisYearlyMonthly},
      {"area prices the row, rounding to hundredths", 2.5, kNoRent, kNoRent, 1, 100.004, racArea, 20.83, 250.01, 100.004,
       kAnalysisYearlyMonthly},
      {"area without a unit rent", 30, 1, 2, 1, kNoRent, racArea, 1, 2, kNoRent, 0},
      {"coefficient", 20, 1, 1000, 2, 3, racCoefficient, 1, 1000, 100, RentAnalysisColumnBit(racUnitRent)},
      {"coefficient without a yearly rent", 20, 1, kNoRent, 2, 3, racCoefficient, 1, kNoRent, 3, 0},
      {"name", 20, 1, 2, 1, 3, racName, 1, 2, 3, 0},
  };
  for (const AnalysisRowCase& c : cases) {
    TKXDataClassObject row(&DC_VYNOS_ITEM);
    row.SetDouble("Vymera", c.area);
    row.SetDouble("Najem", c.monthly);
    row.SetDouble("Hodnota", c.yearly);
    row.SetDouble("Koef", c.coefficient);
    row.SetDouble("JCena", c.unitRent);
    // The mask is compared exactly, so a column rewritten without being reported, or reported
    // without need, is noticed even where its value happens to agree.
    EXPECT_EQ(RecalcAnalysisRow(row, c.column), c.rewritten) << c.what;
    ExpectAnalysisRent(row.GetDouble("Najem"), c.wantMonthly, "Najem", c.what);
    ExpectAnalysisRent(row.GetDouble("Hodnota"), c.wantYearly, "Hodnota", c.what);
    ExpectAnalysisRent(row.GetDouble("JCena"), c.wantUnitRent, "JCena", c.what);
  }
}

TEST(RentAnalysisRowsTest, TheUsualRentCountsRowsWithoutAUnitRentAsZero) {
  TKXList rows;
  // No rows and no list both give 0; dividing a zero sum by a zero count would give NaN and fail
  // here.
  EXPECT_EQ(AverageUnitRent(&rows), 0);
  EXPECT_EQ(AverageUnitRent(nullptr), 0);
  for (double unitRent : {2000.0, kNoRent}) {
    auto* row = new TKXDataClassObject(&DC_VYNOS_ITEM);
    row->SetDouble("JCena", unitRent);
    rows.Insert(row);
  }
  // The empty row adds nothing to the sum but still counts as a row: (2000 + 0) / 2 = 1000, not
  // 2000.
  EXPECT_EQ(AverageUnitRent(&rows), 1000);
  rows.Clear(true);
}

TEST(RentAnalysisRowsTest, TheKindsNameItemsOfTheAnalysis) {
  // The kinds are addressed by index, so these four checks catch a reordered table; the loops
  // below then check that each list name resolves to a list in the analysis class.
  EXPECT_STREQ(YieldRentAnalysisKinds()[2].list, "Vynosy obytne");
  EXPECT_STREQ(YieldRentAnalysisKinds()[6].usualRent, "Obvykle najemne pozemky");
  EXPECT_STREQ(RentRollAnalysisKinds()[1].list, "Vynosy obchodni");
  EXPECT_STREQ(RentRollAnalysisKinds()[8].usualRent, "Obvykle najemne ostatni jednotky");
  TKXDataClassObject analysis(&DC_ANALYZA);
  for (int i = 0; i < kYieldRentAnalysisKinds; ++i) EXPECT_NE(analysis.GetList(YieldRentAnalysisKinds()[i].list), nullptr);
  for (int i = 0; i < kRentRollAnalysisKinds; ++i) EXPECT_NE(analysis.GetList(RentRollAnalysisKinds()[i].list), nullptr);
}

TKXDataClass DC_RENT_ANALYSIS_TEST_ROOT;
// The root holds the analysis under the name Analyza, which is what lets paths such as
// "Analyza.Obvykle najemne sklady" start at the root.
DataItem rentAnalysisRootItems[] = {
    kxrows::Saved("Analyza", dtDataObject, &DC_ANALYZA),
    kxrows::EndOfTable(),
};

void InitRentAnalysisRoot(TKXDataObject* root) { root->CreateDataObject("Analyza", TKXDataObject::kNoIndex); }

// A new type takes its category's usual rent only when the market rent is wanted and the
// analysis has one; otherwise the row keeps the rent the user had.
TEST(RentAnalysisRowsTest, AChangeOfSpaceTypeKeepsTheRentUnlessAUsualRentReplacesIt) {
  // The class registry outlives a single run of the test, so the lookup prevents a second
  // declaration when the tests are repeated in one process.
  if (!TKXDataClass::FindDataClass("DC_RENT_ANALYSIS_TEST_ROOT"))
    DC_RENT_ANALYSIS_TEST_ROOT.Declare("DC_RENT_ANALYSIS_TEST_ROOT", 0, rentAnalysisRootItems, 0, InitRentAnalysisRoot,
                                       nullptr, true);
  TKXDataClassObject root(&DC_RENT_ANALYSIS_TEST_ROOT);
  root.SetDouble("Analyza.Obvykle najemne obchodni", 2400);
  root.SetDouble("Analyza.Obvykle najemne ostatni jednotky", 900);
  root.SetDouble("Analyza.Obvykle najemne sklady", kNoRent);
  root.SetDouble("Analyza.Obvykle najemne kancelar", 1800);
  struct Case {
    std::uint32_t type;
    bool marketRent;
    double want;
  };
  // Types are matched by their category: 1105 gets the 2400 stored for 1100, and 1899 gets the 900
  // of the other units.
  const Case cases[] = {
      {1100, true, 2400}, {1105, true, 2400}, {1899, true, 900},
      // No usual rent of storage, no category of land or non-rentable space, no market rent
      // wanted: the rent starts again from 0.
      {1201, true, 0}, {8000, true, 0}, {9900, true, 0},
      {1100, false, 0},
      // The yield method's income kinds keep theirs (1 is offices).
      {1, true, 1800},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitRentAfterSpaceTypeChange(&root, c.type, c.marketRent), c.want) << c.type << " " << c.marketRent;
  // Without a root the category lookup answers NaN, while the type change turns that missing rent
  // into 0.
  EXPECT_TRUE(std::isnan(UsualRentOfSpaceCategory(nullptr, 1100)));
  EXPECT_EQ(UnitRentAfterSpaceTypeChange(nullptr, 1100, true), 0);
}

}  // namespace
