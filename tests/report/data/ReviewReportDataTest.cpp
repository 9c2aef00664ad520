/*
 * Checks how the report fillers turn a review's land and building objects into the fields of the
 * report records. A test adds objects through the fixture, sets codes such as the building type in
 * the root data, makes a record by its class name, calls a filler and compares the record's
 * fields. The flag given to AddObject decides whether an object belongs to the present or the
 * future state, and the building type decides which of the two a filler reads. The case tables run
 * over the same objects with a new record for each row, so nothing filled for one row can leak
 * into the next.
 */
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/data/CadastralReportData.h"
#include "report/data/HsBuildingTables.h"
#include "report/data/LandTotals.h"
#include "tests/report/data/ReportDataReview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using reportdatatest::AppendRecord;
using reportdatatest::kNoValue;
using reportdatatest::ReportRecord;
using reportdatatest::ReportReviewTest;

class LandReportTest : public ReportReviewTest {
 protected:
  // The two flags go into the object's own data and the figures into its method data, so a test
  // can switch an object off without touching its price or area. kNoValue leaves a figure missing.
  TKXObject* AddLand(double price, double area, bool used = true, bool active = true) {
    TKXObject* object = AddObject(land);
    Data(object).SetDouble("Celkova cena", price);
    Data(object).SetDouble("Plocha celkem", area);
    object->GetData().SetBool("Is used", used);
    object->GetData().SetBool("Is active", active);
    return object;
  }
};

// The five calls cover a full object, one without an area, one without a price, one not used and
// one not active. A missing figure adds nothing and leaves the rest of the sum intact.
TEST_F(LandReportTest, TheLandTotalCountsEveryLandObjectUsedOrNot) {
  AddLand(1000.0, 500.0);
  AddLand(1800.0, kNoValue);
  AddLand(kNoValue, 30.0);
  AddLand(7000.0, 700.0, false, true);
  AddLand(9000.0, 900.0, true, false);
  // Other sections and the future state do not count.
  AddObject(buildings);
  // Counting this future object would raise the price total from 19 000 to 24 000.
  Data(AddObject(land, true)).SetDouble("Celkova cena", 5000.0);
  TKXDataClassObject record = ReportRecord("DC_REKAPITULACE_PUDA");
  FillLandTotal(*review, record);
  // The methods' values, each rounded to thousands: 1 000 + 2 000 + 7 000 + 9 000.
  EXPECT_DOUBLE_EQ(record.GetDouble("OC"), 19000.0);
  // 500 + 30 + 700 + 900: the areas are summed as entered, without the rounding applied to prices.
  EXPECT_DOUBLE_EQ(record.GetDouble("Plocha"), 2130.0);
}

// The method prices 90 and 30 give an item price of 50, not their plain mean of 60. PH Index has
// no price set here and must read as zero rather than as a missing value.
TEST_F(LandReportTest, AnAgriculturalItemIsPricedFromItsRecomputedMethods) {
  TKXObject* object = AddObject(grassland);
  Data(object, 0).SetDouble("Cena", 90.0);
  Data(object, 1).SetDouble("Cena", 30.0);
  TKXDataClassObject record = ReportRecord("DC_REKAPITULACE_PUDA");
  FillAgriculturalLandItem(*object, record);
  EXPECT_DOUBLE_EQ(record.GetDouble("PH BPEJ"), 90.0);
  EXPECT_DOUBLE_EQ(record.GetDouble("VH HRRE"), 30.0);
  EXPECT_DOUBLE_EQ(record.GetDouble("PH Index"), 0.0);
  EXPECT_DOUBLE_EQ(record.GetDouble("OC"), 50.0);
  // An object not used leaves the record as it was made.
  object->GetData().SetBool("Is used", false);
  TKXDataClassObject untouched = ReportRecord("DC_REKAPITULACE_PUDA");
  // The marker -1.0 cannot come from the prices above, so a filler that cleared or recomputed OC
  // before looking at the used flag would fail here.
  untouched.SetDouble("OC", -1.0);
  FillAgriculturalLandItem(*object, untouched);
  EXPECT_DOUBLE_EQ(untouched.GetDouble("OC"), -1.0);
}

// The number passed with the review sets the scope: 1 takes the first land object's names, 12 and
// 8 take those of all three objects, joined by a comma and a space.
TEST_F(LandReportTest, OtherStructuresComeFromTheFirstLandObjectUnlessEveryOneCounts) {
  auto addStructures = [&](std::initializer_list<const char*> names) {
    TKXObject* object = AddLand(1.0, 1.0);
    for (const char* name : names) AppendRecord(Data(object), "Ostatni stavby").SetString("Nazev", name);
  };
  addStructures({"garáž"_cp, "plot"});
  // An object without structures stands between two that have some, so the joined text must pass
  // over it without a doubled separator.
  addStructures({});
  addStructures({"studna"});
  EXPECT_EQ(OtherStructuresText(*review, 1), "garáž, plot"_cp);
  EXPECT_EQ(OtherStructuresText(*review, 12), "garáž, plot, studna"_cp);
  EXPECT_EQ(OtherStructuresText(*review, 8), "garáž, plot, studna"_cp);
}

class HsTablesTest : public ReportReviewTest {
 protected:
  // Compute has already run when this returns, so tests can write result fields such as PPC
  // straight away.
  TKXObject* AddBuilding(double readiness, bool future = false) {
    TKXObject* object = AddObject(buildings, future);
    Data(object).SetDouble("Rozestavenost", readiness);
    // The list is emptied so that rows #0 and #1 in the tests are the ones AddConstruction
    // appends.
    Data(object).GetList("Vybaveni")->Clear(true);
    // Types the results, as the method's frame does.
    object->GetMethod(0)->Compute(nullptr);
    return object;
  }

  // The pair of construction and index identifies a row; the text is its description and plays no
  // part in matching.
  static void AddConstruction(TKXObject* building, std::uint8_t construction, std::uint8_t index, const char* text) {
    TKXDataClassObject& item = AppendRecord(Data(building), "Vybaveni");
    item.SetByte("Konstrukce", construction);
    item.SetByte("Index", index);
    item.SetString("Popis", text);
  }

  // The fillers read the type from the title page, so a test can change it between fills and keep
  // its objects.
  void SetBuildingType(std::uint32_t type) { Root().SetDword("Titulni strana.Typ stavby", type); }
};

// Rows are matched by construction and index together, not by position. The present (2, 1) is row
// #1 and finds its partner in the future row #0; the present (1, 0) finds none, because the future
// building has (1, 1). The future description is printed for type 2 alone among the three types
// tried.
TEST_F(HsTablesTest, TheConstructionTableTakesTheFutureDescriptionsOfTheSameConstructions) {
  TKXObject* present = AddBuilding(80.0);
  AddConstruction(present, 1, 0, "beton");
  AddConstruction(present, 2, 1, "cihla");
  TKXObject* future = AddBuilding(100.0, true);
  AddConstruction(future, 2, 1, "cihla nová"_cp);
  AddConstruction(future, 1, 1, "jiný díl"_cp);
  const struct {
    std::uint32_t type;
    bool current, simple, full;
    const char* futureOfSecond;
  } cases[] = {{0, true, false, false, ""}, {1, false, true, false, ""}, {2, false, false, true, "cihla nová"_cp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetBuildingType(c.type);
    TKXDataClassObject record = ReportRecord("DC_HS_KONSTRUKCE");
    ASSERT_TRUE(FillConstructionTable(*review, record));
    EXPECT_EQ(record.GetBool("IsVecnaCurrent"), c.current);
    EXPECT_EQ(record.GetBool("IsVecnaSimpleFuture"), c.simple);
    EXPECT_EQ(record.GetBool("IsVecnaFullFuture"), c.full);
    // Asserted because the paths below reach into both rows. The count stays at two: the future
    // (1, 1), which has no present partner, adds no row.
    ASSERT_EQ(record.GetList("Konstrukce")->GetCount(), 2);
    EXPECT_EQ(record.GetString("Konstrukce.#0.Popis"), "beton");
    EXPECT_EQ(record.GetString("Konstrukce.#0.PopisF"), "");
    EXPECT_EQ(record.GetString("Konstrukce.#1.PopisF"), c.futureOfSecond);
    EXPECT_DOUBLE_EQ(record.GetDouble("Rozestavenost"), 80.0);
  }
  // The lookup returns the list's own item, or null when the construction matches but the index
  // does not, so callers have to test the result.
  EXPECT_EQ(FindKonstrukceItem(Data(future).GetList("Vybaveni"), 1, 1), Data(future).GetDataObject("Vybaveni.#1"));
  EXPECT_EQ(FindKonstrukceItem(Data(future).GetList("Vybaveni"), 1, 0), nullptr);
}

// Having no building counts as success and still resets the flags, which is why one is set
// beforehand. A building whose method list is empty makes the filler return false.
TEST_F(HsTablesTest, TheConstructionTableWithoutABuildingOrItsMethod) {
  TKXDataClassObject record = ReportRecord("DC_HS_KONSTRUKCE");
  record.SetBool("IsVecnaCurrent", true);
  EXPECT_TRUE(FillConstructionTable(*review, record));
  EXPECT_FALSE(record.GetBool("IsVecnaCurrent"));
  TKXObject* building = AddBuilding(50.0);
  building->Methods().Clear(true);
  EXPECT_FALSE(FillConstructionTable(*review, record));
}

// The present columns are filled for each type. For the future ones, type 0 leaves them without
// values, type 1 takes the present building's area of 120 with a readiness of 100 instead of its
// own 70, and type 2 takes the future building's 150. The land is 640 in both cases, from the one
// land object there is.
TEST_F(HsTablesTest, TheCostTableFillsTheStatesTheBuildingTypeValues) {
  Data(AddObject(land)).SetDouble("Plocha celkem", 640.0);
  TKXObject* present = AddBuilding(70.0);
  present->GetMethod(0)->GetResultData().SetDouble("PPC", 120.0);
  TKXObject* future = AddBuilding(100.0, true);
  future->GetMethod(0)->GetResultData().SetDouble("PPC", 150.0);
  const struct {
    std::uint32_t type;
    double futureArea, futureReadiness, futureLand;
  } cases[] = {{0, kNoValue, kNoValue, kNoValue}, {1, 120.0, 100.0, 640.0}, {2, 150.0, 100.0, 640.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetBuildingType(c.type);
    TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_TABLE");
    ASSERT_TRUE(FillCostTable(*review, record));
    EXPECT_DOUBLE_EQ(record.GetDouble("SS.HS_PPC"), 120.0);
    EXPECT_DOUBLE_EQ(record.GetDouble("SS.HS_Pozemek"), 640.0);
    EXPECT_TRUE(std::isnan(record.GetDouble("SS.HS_Rozestavenost")));
    // NaN is not equal to itself, so a plain comparison would reject a missing value where a
    // missing value is expected.
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    EXPECT_TRUE(same(record.GetDouble("BS.HS_PPC"), c.futureArea));
    EXPECT_TRUE(same(record.GetDouble("BS.HS_Rozestavenost"), c.futureReadiness));
    EXPECT_TRUE(same(record.GetDouble("BS.HS_Pozemek"), c.futureLand));
  }
}

// The objects are added one at a time to show which one each refusal is waiting for.
TEST_F(HsTablesTest, TheCostTableNeedsTheBuildingAndTheLand) {
  TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_TABLE");
  EXPECT_FALSE(FillCostTable(*review, record));
  AddBuilding(70.0);
  EXPECT_FALSE(FillCostTable(*review, record));
  AddObject(land);
  EXPECT_TRUE(FillCostTable(*review, record));
  // Type 2 reads the future building, and this review has only a present one.
  SetBuildingType(2);
  EXPECT_FALSE(FillCostTable(*review, record));
}

// The present sum is 100 + 50 = 150 for each type. The future side changes its source: type 1
// lists nothing and keeps the recapitulation's 22, type 2 lists the same rows with their VHB, 150
// + 60 = 210, and type 4 lists the separate future list with its 300.
TEST_F(HsTablesTest, OtherStructuresAreListedPerStateWithTheirSums) {
  // 11 and 22 match none of the sums below, so a result shows at once whether it came from the
  // recapitulation.
  Root().SetDouble("Rekapitulace.Vecna prisl SS", 11.0);
  Root().SetDouble("Rekapitulace.Vecna prisl BS", 22.0);
  TKXObject* object = AddObject(land);
  for (const auto& [name, present, future] : {std::tuple{"plot", 100.0, 150.0}, std::tuple{"studna", 50.0, 60.0}}) {
    TKXDataClassObject& structure = AppendRecord(Data(object), "Ostatni stavby");
    structure.SetString("Nazev", name);
    structure.SetDouble("VH", present);
    structure.SetDouble("VHB", future);
  }
  TKXDataClassObject& later = AppendRecord(Data(object), "Ostatni stavby BS");
  later.SetString("Nazev", "garáž"_cp);
  later.SetDouble("VH", 300.0);
  const struct {
    std::uint32_t type;  // building type: class 1, 2 or 3
    double futureSum;
    int futureCount;
    const char* firstFuture;
  } cases[] = {{1, 22.0, 0, ""}, {2, 210.0, 2, "plot"}, {4, 300.0, 1, "garáž"_cp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetBuildingType(c.type);
    TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_DATA_VHO");
    // With null for the method data the filler reads the first land object.
    FillOtherStructuresTable(*review, nullptr, record);
    EXPECT_DOUBLE_EQ(record.GetDouble("VHP SS"), 150.0);
    EXPECT_EQ(record.GetList("OSList SS")->GetCount(), 2);
    EXPECT_DOUBLE_EQ(record.GetDouble("VHP BS"), c.futureSum);
    EXPECT_EQ(record.GetList("OSList BS")->GetCount(), c.futureCount);
    if (c.futureCount > 0) {
      EXPECT_EQ(record.GetString("OSList BS.#0.Nazev"), c.firstFuture);
    }
  }
  // A row the rebuild from the deeds made and nobody filled is no structure to list.
  SetBuildingType(1);
  // The row has an identification and a parcel but no name and no value, so some text in a row is
  // not enough to list it.
  TKXDataClassObject& fromDeed = AppendRecord(Data(object), "Ostatni stavby");
  fromDeed.SetBool("IsKN", true);
  fromDeed.SetString("Identifikace", "č.p. 250, LV 45"_cp);
  fromDeed.SetString("PC", "312");
  {
    TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_DATA_VHO");
    FillOtherStructuresTable(*review, nullptr, record);
    EXPECT_DOUBLE_EQ(record.GetDouble("VHP SS"), 150.0);
    ASSERT_EQ(record.GetList("OSList SS")->GetCount(), 2);
    EXPECT_EQ(record.GetString("OSList SS.#1.Nazev"), "studna");
  }
  // The current method's data win over the first land object's; without structures the
  // recapitulation's values stay.
  TKXDataClassObject empty{&DC_POZEMKY_PM};
  TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_DATA_VHO");
  // The record passed is empty, yet it still takes precedence: the sum falls back to 11 instead of
  // the land object's 150.
  FillOtherStructuresTable(*review, &empty, record);
  EXPECT_DOUBLE_EQ(record.GetDouble("VHP SS"), 11.0);
  EXPECT_EQ(record.GetList("OSList SS")->GetCount(), 0);
}

// The indexes 5 and 9 show which building a part was copied from. Type 2 has no separate future
// building, so DB gets the present one's 5; type 4 gets 9. DS, the readiness of 60 and the land
// come out the same for each type.
TEST_F(HsTablesTest, TheBuildingReportTakesTheStatesOfTheBuildingClass) {
  TKXObject* present = AddBuilding(60.0);
  Data(present).SetDword("IdxStavbaLV", 5);
  TKXObject* future = AddBuilding(100.0, true);
  Data(future).SetDword("IdxStavbaLV", 9);
  Data(AddObject(land)).SetDouble("Plocha celkem", 400.0);
  const struct {
    std::uint32_t type;
    bool present, future;
    std::uint32_t futureBuilding;
  } cases[] = {{1, true, false, 0}, {2, false, true, 5}, {4, true, true, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SetBuildingType(c.type);
    TKXDataClassObject record = ReportRecord("DC_PREPARE_DATA_REPORT");
    ASSERT_TRUE(FillBuildingReportData(*review, record));
    EXPECT_EQ(record.GetBool("IsSS"), c.present);
    EXPECT_EQ(record.GetBool("IsBS"), c.future);
    EXPECT_EQ(record.GetDword("DS.IdxStavbaLV"), 5u);
    // Zero marks the row without a future state, where DB is not checked.
    if (c.futureBuilding) {
      EXPECT_EQ(record.GetDword("DB.IdxStavbaLV"), c.futureBuilding);
    }
    EXPECT_DOUBLE_EQ(record.GetDouble("Rozestavenost"), 60.0);
    EXPECT_DOUBLE_EQ(record.GetDouble("Pozemek"), 400.0);
  }
}

// Both codes decide: 121 sums 400 + 250 with part code 1 but takes the first object's 400 with 0,
// and type 11 stays at 400 even with 1.
TEST_F(HsTablesTest, TheLandAreaOfADividedHouseSumsEveryLandObject) {
  AddBuilding(100.0);
  Data(AddObject(land)).SetDouble("Plocha celkem", 400.0);
  Data(AddObject(land)).SetDouble("Plocha celkem", 250.0);
  const struct {
    std::uint16_t propertyType;
    std::uint8_t parts;
    double area;
  } cases[] = {{121, 1, 650.0}, {81, 2, 650.0}, {121, 0, 400.0}, {11, 1, 400.0}};
  for (const auto& c : cases) {
    // The cast is needed because a stream would print a std::uint8_t as a character.
    SCOPED_TRACE(testing::Message() << c.propertyType << "/" << int(c.parts));
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    Root().SetByte("Titulni strana.Druh casti", c.parts);
    TKXDataClassObject record = ReportRecord("DC_PREPARE_DATA_REPORT");
    ASSERT_TRUE(FillBuildingReportData(*review, record));
    EXPECT_DOUBLE_EQ(record.GetDouble("Pozemek"), c.area);
  }
  // The land object without a method is the third one, so it matters once the codes below ask for
  // the sum over all of them; the fill then fails instead of giving a partial area.
  AddObject(land)->Methods().Clear(true);
  Root().SetByte("Titulni strana.Druh casti", 1);
  Root().SetWord("Titulni strana.Typ nemovitosti", 121);
  TKXDataClassObject record = ReportRecord("DC_PREPARE_DATA_REPORT");
  EXPECT_FALSE(FillBuildingReportData(*review, record));
}

}  // namespace
