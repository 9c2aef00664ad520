/*
 * Checks how the rent rows of a yield record are filled and recalculated: finding the usual rent
 * of a kind, deriving the other columns after one changes, repricing a whole list, and taking rows
 * over from cost floors, a flat or a unit overview. The fixture supplies a rent analysis with a
 * different rent for each of the seven kinds and an emptied row list. Tests append rows themselves
 * or let the tested functions do it, then read the columns back. The yearly rent is 12 monthly
 * rents and also area × unit rent, and an empty number is KX_NaN.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "document/cost/CostMethodRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "document/yield/YieldRentTakeOvers.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/document/ValuationFixture.h"

#include <string>

namespace {

TKXDataObject& RowAt(TKXList& rows, std::uint16_t index) {
  // The cast is unchecked, so the list must hold data class objects, and the caller must know that
  // the row exists.
  return *static_cast<TKXDataObject*>(rows.GetItem(index)->GetInternalData());
}

class YieldRentTakeOversTest : public ValuationTest {
 protected:
  void SetUp() override {
    ValuationTest::SetUp();
    analysis = std::make_unique<TKXDataClassObject>(&DC_ANALYZA);
    // The position in this array is the kind number that the rows store, so the order matters: 0
    // is obytne, 2 is sklady, 6 is pozemky.
    const char* items[] = {"Obvykle najemne obytne", "Obvykle najemne kancelar", "Obvykle najemne sklady",
                           "Obvykle najemne provoz", "Obvykle najemne vyroba",   "Obvykle najemne ostatni",
                           "Obvykle najemne pozemky"};
    // Gives 150, 250, 350 and so on up to 750, so a rent taken from the wrong kind shows up as a
    // wrong number.
    for (int kind = 0; kind < 7; ++kind) analysis->SetDouble(items[kind], 100.0 * (kind + 1) + 50);
    rows = yield->GetList("Vynosy");
    // Emptied so that index 0 is the first row a test appends.
    rows->Clear(true);
  }

  TKXDataObject& Row(double area, double unitRent) {
    // The row gets kind 0 and no name. Appending already derives the rents from area and unit
    // rent, without a call of ApplyRentRowChange.
    TKXDataObject& row = AppendRentRow(*rows, 0, "", area, unitRent);
    return row;
  }

  std::unique_ptr<TKXDataClassObject> analysis;
  // Borrowed from the yield record and set anew in SetUp; the fixture does not delete it.
  TKXList* rows = nullptr;
};

TEST_F(YieldRentTakeOversTest, UsualRentsOfTheSevenKinds) {
  for (std::uint32_t kind = 0; kind < 7; ++kind) EXPECT_EQ(UsualRent(analysis.get(), kind), 100.0 * (kind + 1) + 50);
  // A kind past the seventh and a missing analysis both give 0 rather than an empty number.
  EXPECT_EQ(UsualRent(analysis.get(), 7), 0);
  EXPECT_EQ(UsualRent(nullptr, 0), 0);
  // The flag overrides the analysis: with false the rent is 0 although the analysis holds 350 for
  // kind 2.
  EXPECT_EQ((RentSource{analysis.get(), false}.UnitRent(2)), 0);
  EXPECT_EQ((RentSource{analysis.get(), true}.UnitRent(2)), 350);
}

TEST_F(YieldRentTakeOversTest, ArithmeticByTheColumnChanged) {
  // A monthly rent of 4 500 on 60 m².
  TKXDataObject& monthly = Row(60, KX_NaN);
  monthly.SetDouble("Najem", 4500);
  // The changed column decides what is derived: 4500 × 12 = 54000 a year, and 54000 / 60 = 900 per
  // unit of area. The last argument is 0 here, yet the unit rent becomes 900, so it plays no part
  // for this column.
  ApplyRentRowChange(monthly, RentColumn::MonthlyRent, 0);
  EXPECT_EQ(monthly.GetDouble("Hodnota"), 54000);
  EXPECT_EQ(monthly.GetDouble("JCena"), 900);
  // 1 000 a month on 50 m²; a yearly rent of 1 000 gives an unrounded monthly rent.
  TKXDataObject& yearly = Row(50, KX_NaN);
  yearly.SetDouble("Najem", 1000);
  ApplyRentRowChange(yearly, RentColumn::MonthlyRent, 0);
  EXPECT_EQ(yearly.GetDouble("Hodnota"), 12000);
  EXPECT_EQ(yearly.GetDouble("JCena"), 240);
  yearly.SetDouble("Hodnota", 1000);
  ApplyRentRowChange(yearly, RentColumn::YearlyRent, 0);
  // 1000 / 12 does not end, so the comparison allows for floating-point error; a monthly rent
  // rounded to 83.33 would fail it. The unit rent follows from the same yearly rent, 1000 / 50 =
  // 20.
  EXPECT_DOUBLE_EQ(yearly.GetDouble("Najem"), 1000.0 / 12);
  EXPECT_EQ(yearly.GetDouble("JCena"), 20);
  // Without an area the unit rent becomes empty.
  yearly.SetDouble("Vymera", KX_NaN);
  ApplyRentRowChange(yearly, RentColumn::YearlyRent, 0);
  EXPECT_TRUE(is_NaN(yearly.GetDouble("JCena")));
  // Unit rent × area, rounded to hundredths.
  TKXDataObject& unit = Row(33.3, 100.5);
  // No change has been applied yet, so these values come from appending: 33.3 × 100.5 = 3346.65,
  // and a twelfth of that, 278.8875, becomes 278.89.
  EXPECT_EQ(unit.GetDouble("Hodnota"), 3346.65);
  EXPECT_EQ(unit.GetDouble("Najem"), 278.89);
  // An empty area leaves the rents alone.
  unit.SetDouble("Vymera", KX_NaN);
  unit.SetDouble("JCena", 1);
  ApplyRentRowChange(unit, RentColumn::UnitRent, 0);
  // With the unit rent now 1, a recalculation that ignored the empty area would have replaced this
  // value.
  EXPECT_EQ(unit.GetDouble("Hodnota"), 3346.65);
}

TEST_F(YieldRentTakeOversTest, KindSetsTheUnitRentOfTheKind) {
  TKXDataObject& row = Row(10, 5);
  // For a change of kind the last argument is the new unit rent. A 0 is written like any other
  // rent and clears the 50 that 10 × 5 gave, while 120 gives 1200 a year and 100 a month.
  ApplyRentRowChange(row, RentColumn::Kind, 0);
  EXPECT_EQ(row.GetDouble("JCena"), 0);
  EXPECT_EQ(row.GetDouble("Hodnota"), 0);
  EXPECT_EQ(row.GetDouble("Najem"), 0);
  ApplyRentRowChange(row, RentColumn::Kind, 120);
  EXPECT_EQ(row.GetDouble("Hodnota"), 1200);
  EXPECT_EQ(row.GetDouble("Najem"), 100);
}

TEST_F(YieldRentTakeOversTest, RepricingGoesOnPastRowsWithoutArea) {
  AppendRentRow(*rows, 1, "a", 10, 0);
  TKXDataObject& empty = AppendRentRow(*rows, 2, "b", KX_NaN, 0);
  // A marker value: it must survive, because a row without an area gets its new unit rent but
  // keeps its rents.
  empty.SetDouble("Hodnota", 77);
  // Kind 9 lies outside the seven, so its unit rent of 5 is replaced by 0 and its yearly rent
  // becomes 0 too.
  AppendRentRow(*rows, 9, "c", 10, 5);
  AppendRentRow(*rows, 6, "d", 2, 0);
  RepriceRentRows(*rows, analysis.get());
  EXPECT_EQ(RowAt(*rows, 0).GetDouble("Hodnota"), 2500);
  EXPECT_EQ(RowAt(*rows, 1).GetDouble("JCena"), 350);
  EXPECT_EQ(RowAt(*rows, 1).GetDouble("Hodnota"), 77);
  EXPECT_EQ(RowAt(*rows, 2).GetDouble("JCena"), 0);
  EXPECT_EQ(RowAt(*rows, 2).GetDouble("Hodnota"), 0);
  // This row stands after the one without an area and is still priced, 2 × 750 = 1500.
  EXPECT_EQ(RowAt(*rows, 3).GetDouble("Hodnota"), 1500);
}

TEST_F(YieldRentTakeOversTest, FloorsOfTheCostMethod) {
  TKXList* floors = cost->GetList("Podlazi");
  floors->Clear(true);
  TKXDataClassObject& floor = Append(*cost, "Podlazi");
  floor.SetString("Nazev", "1.NP");
  floor.GetList("Jednotky")->Clear(true);
  const struct {
    const char* name;
    std::uint32_t space;
    double area;
  } units[] = {{"Kancelář"_cp, 1000, 40}, {"Chodba", 9900, 10}, {"Sklep", 1200, KX_NaN}, {"Byt", 1300, 60}};
  // The space type picks the kind: 1000 gives 1, 1200 gives 2 and 1300 gives 0. The unit with 9900
  // gets no row, so four units make three rows.
  for (const auto& u : units) {
    TKXDataClassObject& unit = Append(floor, "Jednotky");
    unit.SetString("Nazev", u.name);
    unit.SetDword("Typ_vymery_ex", u.space);
    unit.SetDouble("Prepoctena_plocha", u.area);
  }
  analysis->SetDouble("Obvykle najemne kancelar", 2400);
  analysis->SetDouble("Obvykle najemne obytne", 1800);
  AppendFloorRentRows(*rows, *cost, 1, RentSource{analysis.get(), true});
  // Stops the test here on a wrong count, as the loop below reads three rows by index.
  ASSERT_EQ(rows->GetCount(), 3);
  const struct {
    const char* name;
    std::uint32_t kind;
    double yearly;
    double monthly;
  } expected[] = {{"Stavba 1, 1.NP, Kancelář"_cp, 1, 96000, 8000},
                  {"Stavba 1, 1.NP, Sklep", 2, KX_NaN, KX_NaN},
                  {"Stavba 1, 1.NP, Byt", 0, 108000, 9000}};
  for (std::uint16_t i = 0; i < 3; ++i) {
    TKXDataObject& row = RowAt(*rows, i);
    EXPECT_EQ(std::string(row.GetString("Nazev").c_str()), expected[i].name);
    EXPECT_EQ(row.GetDword("Typ"), expected[i].kind);
    // NaN is unequal even to itself, so an empty rent needs its own check. The unit rent is filled
    // in all the same.
    if (is_NaN(expected[i].yearly)) {
      EXPECT_TRUE(is_NaN(row.GetDouble("Hodnota"))) << i;
      EXPECT_EQ(row.GetDouble("JCena"), 350) << i;
    } else {
      EXPECT_EQ(row.GetDouble("Hodnota"), expected[i].yearly) << i;
      EXPECT_EQ(row.GetDouble("Najem"), expected[i].monthly) << i;
    }
  }
  // Without the rent analysis every unit rent is 0.
  rows->Clear(true);
  // The number passed in ends up in the row name as "Stavba 2".
  AppendFloorRentRows(*rows, *cost, 2, RentSource{analysis.get(), false});
  EXPECT_EQ(RowAt(*rows, 0).GetDouble("Hodnota"), 0);
  EXPECT_EQ(std::string(RowAt(*rows, 2).GetString("Nazev").c_str()), "Stavba 2, 1.NP, Byt");
}

TEST_F(YieldRentTakeOversTest, FlatOfTheCostMethod) {
  // The list translates the floor number into text. Floor 3 is found and added to the name; floor
  // 4 is not in the list, and a null list has no texts, so both leave the name alone.
  static const SelItem floors[] = {PlainSelItem(3, "3. NP"), kSelItemEndRow};
  cost->SetDword("Podlazi bytu", 3);
  cost->SetDouble("Zapocitatelna plocha", 50);
  analysis->SetDouble("Obvykle najemne obytne", 2000);
  AppendFlatRentRow(*rows, "Byt 12", *cost, floors, RentSource{analysis.get(), true});
  cost->SetDword("Podlazi bytu", 4);
  AppendFlatRentRow(*rows, "Byt 13", *cost, floors, RentSource{analysis.get(), true});
  AppendFlatRentRow(*rows, "Byt 14", *cost, nullptr, RentSource{analysis.get(), true});
  EXPECT_EQ(std::string(RowAt(*rows, 0).GetString("Nazev").c_str()), "Byt 12, 3. NP");
  EXPECT_EQ(std::string(RowAt(*rows, 1).GetString("Nazev").c_str()), "Byt 13");
  EXPECT_EQ(std::string(RowAt(*rows, 2).GetString("Nazev").c_str()), "Byt 14");
  EXPECT_EQ(RowAt(*rows, 0).GetDword("Typ"), 0u);
  EXPECT_EQ(RowAt(*rows, 0).GetDouble("Hodnota"), 100000);
}

TEST_F(YieldRentTakeOversTest, UnitOverviewByItsListType) {
  auto overview = std::make_unique<TKXDataClassObject>(&DC_PREHLED_JEDNOTEK);
  for (const char* list : {"Jednotky", "Jednotky KN"}) {
    overview->GetList(list)->Clear(true);
    TKXDataClassObject& unit = Append(*overview, list);
    // Each unit is numbered with the name of its own list, so the row name tells which list was
    // read.
    unit.SetString("Cislo jednotky", list);
    unit.SetDouble("Zapocitatelna plocha", 10);
  }
  analysis->SetDouble("Obvykle najemne obytne", 1200);
  const struct {
    std::uint32_t type;
    // Type 1 reads "Jednotky KN" and type 2 reads "Jednotky"; 0 and 3 add nothing, even though
    // both lists hold a unit.
    const char* name;  // null: no row
  } cases[] = {{0, nullptr}, {1, "Jednotky KN"}, {2, "Jednotky"}, {3, nullptr}};
  for (const auto& c : cases) {
    rows->Clear(true);
    overview->SetDword("Typ seznamu jednotek", c.type);
    AppendOverviewRentRows(*rows, *overview, RentSource{analysis.get(), true});
    ASSERT_EQ(rows->GetCount(), c.name ? 1 : 0) << c.type;
    if (!c.name) continue;
    EXPECT_EQ(std::string(RowAt(*rows, 0).GetString("Nazev").c_str()), c.name);
    // 10 × 1200 is 12000 a year, a twelfth of which is 1000.
    EXPECT_EQ(RowAt(*rows, 0).GetDouble("Najem"), 1000);
  }
}

}  // namespace
