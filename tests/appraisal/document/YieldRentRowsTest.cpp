/*
 * Checks how rent rows of the yield method are priced and filled. An edit of one column
 * recalculates the others from area, unit rent, yearly rent and monthly rent, and the usual rent
 * of a row's kind comes from a separate rent analysis. The later tests run the same pricing over
 * whole lists: floors of the cost method turned into rows, and existing rows repriced. An empty
 * number (NaN) stands for an unknown rent or area throughout, so many expectations are about what
 * stays empty or untouched. The last test covers the choices for the cost basis.
 */
#include "appraisal/document/yield/YieldRentRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <cmath>
#include <string>

namespace {

// A root with the rent analysis as its one item, so that paths starting with "Analyza." resolve;
// the row with the null name ends the table.
inline DataItem rentAnalysisRootItems[] = {
    {"Analyza", dtDataObject, &DC_ANALYZA, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass rentAnalysisRootClass;

// Adds a rent analysis tree and helpers for rows, floors and rooms to the common valuation
// fixture.
class YieldRentRowsTest : public ValuationTest {
 protected:
  static void SetUpTestSuite() {
    ValuationTest::SetUpTestSuite();
    // The class has to be declared before SetUp builds an object on it; once for the suite is
    // enough.
    rentAnalysisRootClass.Declare("TEST_RENT_ANALYSIS_ROOT", 0, rentAnalysisRootItems, 0, nullptr, nullptr, false);
  }

  void SetUp() override {
    ValuationTest::SetUp();
    analysisRoot = std::make_unique<TKXDataClassObject>(&rentAnalysisRootClass);
    analysisRoot->CreateDataObject("Analyza", TKXDataObject::kNoIndex);
    // Every usual rent starts out unknown, so a test sees a price only for the kinds it sets
    // itself.
    for (const char* kind : {"obytne", "kancelar", "sklady", "provoz", "vyroba", "ostatni", "pozemky"})
      analysisRoot->SetDouble(("Analyza.Obvykle najemne " + std::string(kind)).c_str(), KX_NaN);
  }

  void SetUsualRent(const char* kind, double rent) {
    analysisRoot->SetDouble(("Analyza.Obvykle najemne " + std::string(kind)).c_str(), rent);
  }

  // Both rents start empty, so a number found there later was written by the code under test or by
  // the test itself. Tests keep using the returned reference after adding further rows.
  TKXDataClassObject& Row(double area, double unitRent = KX_NaN, std::uint32_t kind = 0) {
    TKXDataClassObject& row = Append(*yield, "Vynosy");
    row.SetDword("Typ", kind);
    row.SetDouble("Vymera", area);
    row.SetDouble("JCena", unitRent);
    row.SetDouble("Hodnota", KX_NaN);
    row.SetDouble("Najem", KX_NaN);
    return row;
  }

  TKXDataClassObject& Floor(const char* name) {
    TKXDataClassObject& floor = Append(*cost, "Podlazi");
    floor.SetString("Nazev", name);
    // Drops whatever rooms a new floor may start with, so that the rows counted later come from
    // Room() alone.
    floor.GetList("Jednotky")->Clear(true);
    return floor;
  }

  // The type code decides the income kind of the rent row, and the counted area becomes the area
  // that is priced.
  static void Room(TKXDataClassObject& floor, const char* name, std::uint32_t type, double counted) {
    TKXDataClassObject& room = Append(floor, "Jednotky");
    room.SetString("Nazev", name);
    room.SetDword("Typ_vymery_ex", type);
    room.SetDouble("Prepoctena_plocha", counted);
  }

  std::string RowName(std::uint16_t index) { return Element(*yield, "Vynosy", index).GetString("Nazev").c_str(); }

  std::unique_ptr<TKXDataClassObject> analysisRoot;
};

// Kinds 0 and 6 are the first and last names in the SetUp list. A kind past them gives 0, while a
// rent not filled in, a null root or a root without the analysis gives NaN.
TEST_F(YieldRentRowsTest, UsualRentsComeFromTheAnalysisByKind) {
  SetUsualRent("obytne", 1800);
  SetUsualRent("pozemky", 120);
  EXPECT_EQ(UsualRentOfKind(analysisRoot.get(), 0), 1800);
  EXPECT_EQ(UsualRentOfKind(analysisRoot.get(), 6), 120);
  EXPECT_TRUE(std::isnan(UsualRentOfKind(analysisRoot.get(), 1)));
  EXPECT_EQ(UsualRentOfKind(analysisRoot.get(), 7), 0);
  EXPECT_TRUE(std::isnan(UsualRentOfKind(nullptr, 2)));
  EXPECT_TRUE(std::isnan(UsualRentOfKind(root.get(), 2))) << "an appraisal without a rent analysis";
}

TEST_F(YieldRentRowsTest, ANewKindTakesItsUsualRentAndPricesTheRow) {
  SetUsualRent("sklady", 850);
  TKXDataClassObject& row = Row(300, KX_NaN, 2);
  // The result is a set of bits for the columns rewritten, here the unit rent and both rents: 300
  // * 850 = 255000 a year, and 255000 / 12 = 21250 a month.
  const RentRowColumns rewritten = ApplyRentRowEdit(row, rrcKind, UsualRentOfKind(analysisRoot.get(), 2));
  EXPECT_EQ(row.GetDouble("JCena"), 850);
  EXPECT_EQ(row.GetDouble("Hodnota"), 255000);
  EXPECT_EQ(row.GetDouble("Najem"), 21250);
  EXPECT_EQ(rewritten, RentRowColumnBit(rrcUnitRent) | RentRowColumnBit(rrcYearlyRent) | RentRowColumnBit(rrcMonthlyRent));

  TKXDataClassObject& office = Row(120, KX_NaN, 1);
  ApplyRentRowEdit(office, rrcKind, 2400);
  EXPECT_EQ(office.GetDouble("Hodnota"), 288000);
  EXPECT_EQ(office.GetDouble("Najem"), 24000);
}

// An unknown usual rent empties the unit rent and reports that column alone; the yearly rent of
// 150000 survives although the area is known.
TEST_F(YieldRentRowsTest, AKindWithoutUsualRentLeavesTheRentsAlone) {
  TKXDataClassObject& row = Row(300, 500, 1);
  row.SetDouble("Hodnota", 150000);
  EXPECT_EQ(ApplyRentRowEdit(row, rrcKind, KX_NaN), RentRowColumnBit(rrcUnitRent));
  EXPECT_TRUE(std::isnan(row.GetDouble("JCena")));
  EXPECT_EQ(row.GetDouble("Hodnota"), 150000);
}

// 3 * 1000.001 = 3000.003 is rounded to 3000, and 1000 / 12 to 83.33. The last argument is 0 here
// and must not be taken for a rent, as it matters for a change of kind. With no area nothing is
// rewritten and the result is 0.
TEST_F(YieldRentRowsTest, AreaOrUnitRentPricesTheRowRoundedToHundredths) {
  TKXDataClassObject& row = Row(3, 1000.001);
  EXPECT_NE(ApplyRentRowEdit(row, rrcArea, 0), 0u);
  EXPECT_EQ(row.GetDouble("Hodnota"), 3000);
  EXPECT_EQ(row.GetDouble("Najem"), 250);
  TKXDataClassObject& third = Row(10, 100);
  ApplyRentRowEdit(third, rrcUnitRent, 0);
  EXPECT_DOUBLE_EQ(third.GetDouble("Najem"), 83.33);
  TKXDataClassObject& empty = Row(KX_NaN, 100);
  EXPECT_EQ(ApplyRentRowEdit(empty, rrcUnitRent, 0), 0u);
  EXPECT_TRUE(std::isnan(empty.GetDouble("Hodnota")));
}

// The monthly rent is multiplied up, 4500 * 12 = 54000, and divided by the area, 54000 / 60 = 900.
// Without an area the yearly rent is still found, but the old unit rent of 700 is emptied because
// it no longer fits.
TEST_F(YieldRentRowsTest, AMonthlyRentGivesTheYearlyAndUnitRents) {
  TKXDataClassObject& row = Row(60);
  row.SetDouble("Najem", 4500);
  ApplyRentRowEdit(row, rrcMonthlyRent, 0);
  EXPECT_EQ(row.GetDouble("Hodnota"), 54000);
  EXPECT_EQ(row.GetDouble("JCena"), 900);

  TKXDataClassObject& withoutArea = Row(KX_NaN, 700);
  withoutArea.SetDouble("Najem", 25000);
  ApplyRentRowEdit(withoutArea, rrcMonthlyRent, 0);
  EXPECT_EQ(withoutArea.GetDouble("Hodnota"), 300000);
  EXPECT_TRUE(std::isnan(withoutArea.GetDouble("JCena")));
}

// In this direction the quotients keep their full precision, unlike the monthly rent worked out
// from area and unit rent. A zero area must give an empty unit rent rather than an infinite one,
// and an edit of the name rewrites nothing.
TEST_F(YieldRentRowsTest, AYearlyRentGivesUnroundedUnitAndMonthlyRents) {
  TKXDataClassObject& row = Row(30);
  row.SetDouble("Hodnota", 100000);
  ApplyRentRowEdit(row, rrcYearlyRent, 0);
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem"), 100000.0 / 12);
  EXPECT_DOUBLE_EQ(row.GetDouble("JCena"), 100000.0 / 30);
  TKXDataClassObject& zeroArea = Row(0, 5);
  zeroArea.SetDouble("Hodnota", 1200);
  ApplyRentRowEdit(zeroArea, rrcYearlyRent, 0);
  EXPECT_TRUE(std::isnan(zeroArea.GetDouble("JCena")));
  EXPECT_EQ(ApplyRentRowEdit(zeroArea, rrcName, 0), 0u);
}

// Row names join the building number passed in, the floor and the room. Type 1000 becomes kind 1
// and type 1300 kind 0, priced as 40 * 2400 = 96000 and 60 * 1800 = 108000 a year.
TEST_F(YieldRentRowsTest, FloorsOfTheCostMethodBecomeRentRowsByIncomeKind) {
  SetUsualRent("kancelar", 2400);
  SetUsualRent("obytne", 1800);
  cost->GetList("Podlazi")->Clear(true);
  TKXDataClassObject& floor = Floor("1.NP");
  Room(floor, "Kancelář"_cp, 1000, 40);
  Room(floor, "Byt", 1300, 60);
  EXPECT_EQ(AppendFloorRentRows(*yield, *cost, 1, analysisRoot.get()), 2);
  ASSERT_EQ(yield->GetList("Vynosy")->GetCount(), 2);
  TKXDataClassObject& office = Element(*yield, "Vynosy", 0);
  EXPECT_EQ(RowName(0), "Stavba 1, 1.NP, Kancelář"_cp);
  EXPECT_EQ(office.GetDword("Typ"), 1u);
  EXPECT_EQ(office.GetDouble("Hodnota"), 96000);
  EXPECT_EQ(office.GetDouble("Najem"), 8000);
  TKXDataClassObject& flat = Element(*yield, "Vynosy", 1);
  EXPECT_EQ(RowName(1), "Stavba 1, 1.NP, Byt");
  EXPECT_EQ(flat.GetDword("Typ"), 0u);
  EXPECT_EQ(flat.GetDouble("Hodnota"), 108000);
  EXPECT_EQ(flat.GetDouble("Najem"), 9000);
}

// A room without a usual rent or an area keeps its row unpriced; the rest of its floor still
// comes over, and non-lettable space gives no row.
TEST_F(YieldRentRowsTest, TheTakeOverGoesOnPastARoomItCannotPrice) {
  SetUsualRent("obytne", 1800);
  cost->GetList("Podlazi")->Clear(true);
  TKXDataClassObject& ground = Floor("1.PP");
  Room(ground, "Sklep", 102, 20);
  Room(ground, "Chodba", 9900, 8);
  Room(ground, "Byt", 100, KX_NaN);
  Room(ground, "Pokoj", 0, 10);
  TKXDataClassObject& upper = Floor("2.NP");
  Room(upper, "Terasa", 27, 12);
  // Four of the five rooms give a row, since the corridor of type 9900 is skipped. The result
  // counts appended rows, priced or not.
  EXPECT_EQ(AppendFloorRentRows(*yield, *cost, 3, analysisRoot.get()), 4);
  ASSERT_EQ(yield->GetList("Vynosy")->GetCount(), 4);
  EXPECT_EQ(RowName(0), "Stavba 3, 1.PP, Sklep");
  EXPECT_EQ(Element(*yield, "Vynosy", 0).GetDword("Typ"), 2u);
  EXPECT_TRUE(std::isnan(Element(*yield, "Vynosy", 0).GetDouble("Hodnota")));
  EXPECT_EQ(RowName(1), "Stavba 3, 1.PP, Byt");
  EXPECT_TRUE(std::isnan(Element(*yield, "Vynosy", 1).GetDouble("Najem")));
  EXPECT_EQ(RowName(2), "Stavba 3, 1.PP, Pokoj");
  EXPECT_EQ(Element(*yield, "Vynosy", 2).GetDouble("Hodnota"), 18000);
  EXPECT_EQ(RowName(3), "Stavba 3, 2.NP, Terasa");
  EXPECT_EQ(Element(*yield, "Vynosy", 3).GetDword("Typ"), 5u);
}

// The two rows that cannot be priced stand between two that can, so stopping early would leave the
// office at its old unit rent. The result counts the fully priced rows: noArea gets its unit rent
// of 2000 but is not counted, and storage keeps its 777.
TEST_F(YieldRentRowsTest, RepricingGoesOnPastARowWithoutRentOrArea) {
  SetUsualRent("obytne", 2000);
  SetUsualRent("kancelar", 3000);
  TKXDataClassObject& flat = Row(50, 1, 0);
  TKXDataClassObject& storage = Row(100, 1, 2);
  storage.SetDouble("Hodnota", 777);
  TKXDataClassObject& noArea = Row(KX_NaN, 1, 0);
  TKXDataClassObject& office = Row(10, 1, 1);
  EXPECT_EQ(RepriceRentRows(*yield, analysisRoot.get()), 2);
  EXPECT_EQ(flat.GetDouble("Hodnota"), 100000);
  EXPECT_TRUE(std::isnan(storage.GetDouble("JCena")));
  EXPECT_EQ(storage.GetDouble("Hodnota"), 777);
  EXPECT_EQ(noArea.GetDouble("JCena"), 2000);
  EXPECT_EQ(office.GetDouble("Hodnota"), 30000);
  EXPECT_EQ(office.GetDouble("Najem"), 2500);
}

// Leaving out the middle choice must not renumber the last one, which keeps id 2. The closing row
// is part of the vector, so even an empty selection has size 1.
TEST_F(YieldRentRowsTest, CostBasisChoicesKeepTheirIdsAndOrder) {
  const SelItem* all = YieldCostBasisItems();
  EXPECT_EQ(std::string(all[0].text), "% z reprodukční ceny"_cp);
  EXPECT_EQ(std::string(all[1].text), "% z výnosů"_cp);
  EXPECT_EQ(std::string(all[2].text), "stanoveny částkou"_cp);
  EXPECT_EQ(all[3].id, kSelItemEnd);
  const std::vector<SelItem> some = YieldCostBasisChoices(true, false, true);
  ASSERT_EQ(some.size(), 3u);
  EXPECT_EQ(some[0].id, 0u);
  EXPECT_EQ(some[1].id, 2u);
  EXPECT_EQ(some[2].id, kSelItemEnd);
  EXPECT_EQ(YieldCostBasisChoices(false, false, false).size(), 1u);
}

}  // namespace
