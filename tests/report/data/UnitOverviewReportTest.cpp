/*
 * Checks how the totals, type names and flags of a unit overview are filled, and how coefficient
 * lists are laid out as one table. In the overview tests, helpers append child records to lists
 * found by name, a fill function works through the whole record, and the results are read back
 * from that same record. Units must therefore be added before the fill, and repeated fills must
 * replace old results. The coefficient tests first declare their own source class, then build the
 * lists in one record and have the table written into another.
 */
#include "report/data/UnitOverviewReport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/report/data/ReportRecordStandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using reportdatatest::ReportRecord;
using reportdatatest::kNoValue;
using reportdatatest::AppendRecord;

class UnitOverviewTest : public testing::Test {
 protected:
  TKXDataClassObject& AddType(const char* types, std::uint16_t id, const char* name) {
    TKXDataClassObject& type = AppendRecord(overview, types);
    type.SetWord("Id", id);
    type.SetString("Nazev", name);
    return type;
  }

  // A unit with every summed item set to the value.
  TKXDataClassObject& AddUnit(const char* group, double value, std::uint16_t type = 0) {
    TKXDataClassObject& unit = AppendRecord(overview, group);
    // With one value in all summed items, the totals of a group must all equal the same sum, and a
    // total fed from another group shows up as a different number.
    for (const char* item : {"Plocha", "Plocha balkon", "Plocha sklep", "Plocha zahrada", "Upravena plocha",
                             "Zapocitatelna plocha", "KupniCena", "OCB", "OCS", "OCBDPH", "OCSDPH", "UC", "Najem",
                             "Naklady", "Zisk", "CV", "RC", "VHS", "VHB"})
      unit.SetDouble(item, value);
    unit.SetWord("Typ prostoru", type);
    return unit;
  }

  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
};

TEST_F(UnitOverviewTest, SumsEveryGroupIntoItsOwnTotals) {
  AddUnit("Byty", 10.0);
  AddUnit("Byty", 5.0);
  AddUnit("Nebyty", 7.0);
  AddUnit("Garaze", 3.0);
  AddUnit("Garaze", 1.0);
  FillUnitOverviewTotals(overview);
  // Byty gives 10 + 5 = 15, Nebyty 7 and Garaze 3 + 1 = 4. The three sums differ, so mixed-up
  // groups are noticed, and such small whole numbers are exact in a double, so EXPECT_EQ is
  // enough.
  const std::pair<const char*, double> sums[] = {
      {"SBPlocha", 15}, {"SBBalkon", 15}, {"SBSklep", 15}, {"SBZahrada", 15}, {"SBCelkem", 15}, {"SBZapPlocha", 15},
      {"BKC", 15},      {"BOC", 15},      {"BOCS", 15},    {"BOCbezDPH", 15}, {"BOCSbezDPH", 15}, {"BPC", 15},
      {"BVNajem", 15},  {"BVNaklady", 15}, {"BVZisk", 15},  {"BVC", 15},       {"BRC", 15},      {"BVHS", 15},
      {"BVHB", 15},     {"SNPlocha", 7},  {"SNBalkon", 7}, {"SNSklep", 7},    {"SNZahrada", 7}, {"SNCelkem", 7},
      {"SNZapPlocha", 7}, {"NKC", 7},     {"NOC", 7},      {"NOCS", 7},       {"NOCbezDPH", 7}, {"NOCSbezDPH", 7},
      {"NPC", 7},       {"NVNajem", 7},   {"NVNaklady", 7}, {"NVZisk", 7},     {"NVC", 7},       {"NRC", 7},
      {"NVHS", 7},      {"NVHB", 7},      {"SGPlocha", 4}, {"GKC", 4},        {"GOC", 4},       {"GOCS", 4},
      {"GOCbezDPH", 4}, {"GOCSbezDPH", 4}, {"GPC", 4},     {"GVNajem", 4},    {"GVNaklady", 4}, {"GVZisk", 4},
      {"GVC", 4},       {"GRC", 4},       {"GVHS", 4},     {"GVHB", 4},
  };
  for (const auto& [item, sum] : sums) EXPECT_EQ(overview.GetDouble(item), sum) << item;
}

// The second unit lacks a price and an area. BKC skips the missing price and stays 10, while
// SBPlocha adds the missing area and turns into NaN. SBBalkon still reaches 10 + 5 = 15, so an
// empty item affects its own total only.
TEST_F(UnitOverviewTest, EmptyPricesAreSkippedWhileEmptyAreasEmptyTheirSum) {
  AddUnit("Byty", 10.0);
  TKXDataClassObject& empty = AddUnit("Byty", 5.0);
  empty.SetDouble("KupniCena", kNoValue);
  empty.SetDouble("Plocha", kNoValue);
  FillUnitOverviewTotals(overview);
  EXPECT_EQ(overview.GetDouble("BKC"), 10.0);
  EXPECT_TRUE(std::isnan(overview.GetDouble("SBPlocha")));
  EXPECT_EQ(overview.GetDouble("SBBalkon"), 15.0);
}

TEST_F(UnitOverviewTest, AReportMadeTwiceLeavesTheSameTotals) {
  AddUnit("Byty", 10.0);
  AddUnit("Garaze", 2.0);
  FillUnitOverviewTotals(overview);
  // The second run has to start its sums from zero; adding to the first results would give 20 and
  // 4 instead of 10 and 2.
  FillUnitOverviewTotals(overview);
  EXPECT_EQ(overview.GetDouble("SBPlocha"), 10.0);
  EXPECT_EQ(overview.GetDouble("GOC"), 2.0);
}

TEST_F(UnitOverviewTest, NamesEachUnitsTypeFromItsGroupsList) {
  AddType("Typy bytu", 1, "1+kk");
  AddType("Typy bytu", 2, "2+1");
  // Id 2 stands in both lists under different names, so flat and shop come out right only if each
  // is looked up in its own group's list.
  AddType("Typy nebytu", 2, "obchod");
  TKXDataClassObject& flat = AddUnit("Byty", 1.0, 2);
  TKXDataClassObject& unknown = AddUnit("Byty", 1.0, 9);
  TKXDataClassObject& shop = AddUnit("Nebyty", 1.0, 2);
  // The old text shows that an id without a match, here 9, gets an empty name written and does not
  // keep what was there.
  unknown.SetString("Typ prostoru txt", "stale");
  FillUnitOverviewTotals(overview);
  EXPECT_EQ(flat.GetString("Typ prostoru txt"), "2+1");
  EXPECT_EQ(unknown.GetString("Typ prostoru txt"), "");
  EXPECT_EQ(shop.GetString("Typ prostoru txt"), "obchod");
  EXPECT_EQ(FlatTypeName(overview.GetList("Typy bytu"), 1), "1+kk");
  EXPECT_EQ(FlatTypeName(overview.GetList("Typy bytu"), 3), "");
  EXPECT_EQ(FlatTypeName(nullptr, 1), "");
}

TEST_F(UnitOverviewTest, TheKindOfTheListSetsTheFlagsOfBothOverviews) {
  // 0x102 has the low byte 2 and must give the same flags as 2. IsPrehledAny means opposite things
  // to the two fills: the unit overview sets it for kind 0, the building overview for the other
  // kinds listed.
  const struct {
    std::uint32_t kind;
    bool cadastre, manual, anyInOverview, anyInBuildingOverview;
  } cases[] = {
      {0, false, false, true, false},
      {1, true, false, false, true},
      {2, false, true, false, true},
      {0x102, false, true, false, true},
      {3, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // One record serves all cases and both fills, so each fill has to write false as well as true;
    // IsPrehledAny changes between the two fills of every case.
    overview.SetDword("Typ seznamu jednotek", c.kind);
    FillUnitOverviewTotals(overview);
    EXPECT_EQ(overview.GetBool("IsPrehledKN"), c.cadastre);
    EXPECT_EQ(overview.GetBool("IsPrehledMan"), c.manual);
    EXPECT_EQ(overview.GetBool("IsPrehledAny"), c.anyInOverview);
    FillBuildingUnitOverviewTotals(overview);
    EXPECT_EQ(overview.GetBool("IsPrehledKN"), c.cadastre);
    EXPECT_EQ(overview.GetBool("IsPrehledMan"), c.manual);
    EXPECT_EQ(overview.GetBool("IsPrehledAny"), c.anyInBuildingOverview);
  }
}

TEST_F(UnitOverviewTest, TheBuildingOverviewTotalsTheListOfItsKind) {
  auto addListed = [&](const char* list, double area, double price, double purchase) {
    TKXDataClassObject& unit = AppendRecord(overview, list);
    unit.SetDouble("Zapocitatelna plocha", area);
    unit.SetDouble("Cena celkem", price);
    unit.SetDouble("Kupni cena", purchase);
  };
  // For kind 1 the areas make 70.01 and the prices 3000.9, expected as the whole number 3001. The
  // empty purchase price is skipped, so 999.5 alone becomes 1000. With halves rounded up, these
  // numbers come out alike whether each unit or the sum is rounded.
  addListed("Jednotky KN", 50.004, 1000.4, 999.5);
  addListed("Jednotky KN", 20.006, 2000.5, kNoValue);
  addListed("Jednotky", 1.0, 1.0, 1.0);
  // Kinds 0 and 3 choose no list. Kind 0 runs after kind 2 has left totals of 1, so its zeros must
  // be written over them.
  const struct {
    std::uint32_t kind;
    double area, price, purchase;
  } cases[] = {{1, 70.01, 3001.0, 1000.0}, {2, 1.0, 1.0, 1.0}, {0, 0.0, 0.0, 0.0}, {3, 0.0, 0.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    overview.SetDword("Typ seznamu jednotek", c.kind);
    FillBuildingUnitOverviewTotals(overview);
    EXPECT_DOUBLE_EQ(overview.GetDouble("Celkem ZP"), c.area);
    EXPECT_DOUBLE_EQ(overview.GetDouble("Celkem OC"), c.price);
    EXPECT_DOUBLE_EQ(overview.GetDouble("Celkem KC"), c.purchase);
  }
}

TEST_F(UnitOverviewTest, UnitYieldFlagsFollowThePresentUnitsOfEachGroup) {
  const struct {
    const char* group;
    const char* flag;
  } cases[] = {{"Byty", "VynosByty"}, {"Nebyty", "VynosNebyty"}, {"Garaze", "VynosGaraze"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    TKXDataClassObject units{&DC_PREHLED_JEDNOTEK};
    // A unit that is listed but not present must raise no flag. Once a present unit joins it in
    // the same list, that one is enough.
    AppendRecord(units, c.group).SetBool("Present", false);
    TKXDataClassObject record = ReportRecord("DC_HS_PJVYNOS");
    FillUnitYieldFlags(units, record);
    EXPECT_FALSE(record.GetBool("IsVynos"));
    AppendRecord(units, c.group).SetBool("Present", true);
    FillUnitYieldFlags(units, record);
    EXPECT_TRUE(record.GetBool(c.flag));
    EXPECT_TRUE(record.GetBool("IsVynos"));
    for (const char* other : {"VynosByty", "VynosNebyty", "VynosGaraze"})
      if (std::string(other) != c.flag) {
        EXPECT_FALSE(record.GetBool(other)) << other;
      }
  }
}

// The yield method's coefficient lists, which a template finds by name.
TKXDataClass coefficientTestSource;
DataItem coefficientTestSourceItems[] = {
    kxrows::Saved("Koef byty velikost", dtList, &DC_PORCS_KOEF_ITEM),
    kxrows::Saved("Koef byty podlazi", dtList, &DC_PORCS_KOEF_ITEM),
    kxrows::Saved("Koef byty orientace", dtList, &DC_PORCS_KOEF_ITEM),
    kxrows::Saved("Koef nebyty velikost", dtList, &DC_PORCS_KOEF_ITEM),
    kxrows::Saved("Koef nebyty orientace", dtList, &DC_PORCS_KOEF_ITEM),
    kxrows::EndOfTable(),
};

class CoefficientTableTest : public testing::Test {
 protected:
  // GoogleTest calls this once, before it constructs the first fixture, so the class is declared
  // by the time the member yield is created from it. SetUp would be too late, because it runs
  // after the members are constructed.
  static void SetUpTestSuite() {
    DeclareStandIn(coefficientTestSource, "DC_COEFFICIENT_TEST_SOURCE", coefficientTestSourceItems);
  }

  // Band i starts at first + 10 * i, ends nine higher and holds 1.0 + 0.1 * i. With first = 0,
  // band 2 covers 20 to 29 and holds 1.2.
  static TKXList* Bands(TKXDataObject& owner, const char* list, int count, int first) {
    for (int i = 0; i < count; ++i) {
      TKXDataClassObject& band = AppendRecord(owner, list);
      band.SetInt32("Od", first + 10 * i);
      band.SetInt32("Do", first + 10 * i + 9);
      band.SetDouble("Hodnota", 1.0 + 0.1 * i);
    }
    return owner.GetList(list);
  }
  // The count must not exceed 3, the number of names. Entry 1 is "jih" with 0.9 + 0.05 = 0.95.
  static TKXList* Orientations(TKXDataObject& owner, const char* list, int count) {
    const char* names[] = {"sever", "jih", "východ"_cp};
    for (int i = 0; i < count; ++i) {
      TKXDataClassObject& entry = AppendRecord(owner, list);
      entry.SetString("Nazev", names[i]);
      entry.SetDouble("Hodnota", 0.9 + 0.05 * i);
    }
    return owner.GetList(list);
  }

  TKXDataClassObject yield{&coefficientTestSource};
  TKXDataClassObject record = ReportRecord("DC_HS_PREPARE_KOEFICIENTY");
};

TEST_F(CoefficientTableTest, LaysTheListsSideBySideOverTheLongest) {
  // The lists have 3, 5 and 2 entries, so the table needs 5 rows. Row 4 can take values from the
  // second list only: its band starts at 100 + 40 = 140 and holds 1.4.
  const CoefficientLists lists{Bands(yield, "Koef byty velikost", 3, 0), Bands(yield, "Koef byty podlazi", 5, 100),
                               Orientations(yield, "Koef byty orientace", 2)};
  FillCoefficientTable(lists, record, "KoeficientyByty");
  TKXList* rows = record.GetList("KoeficientyByty");
  ASSERT_EQ(rows->GetCount(), 5);
  EXPECT_EQ(record.GetInt32("KoeficientyByty.#0.VOD"), 0);
  EXPECT_EQ(record.GetInt32("KoeficientyByty.#2.VDO"), 29);
  EXPECT_DOUBLE_EQ(record.GetDouble("KoeficientyByty.#2.VK"), 1.2);
  EXPECT_EQ(record.GetInt32("KoeficientyByty.#4.POD"), 140);
  EXPECT_DOUBLE_EQ(record.GetDouble("KoeficientyByty.#4.PK"), 1.4);
  EXPECT_EQ(record.GetString("KoeficientyByty.#1.O"), "jih");
  EXPECT_DOUBLE_EQ(record.GetDouble("KoeficientyByty.#1.OK"), 0.95);
  // Past the end of the shorter lists the rows hold no size or orientation: what a new row holds.
  TKXDataClassObject fresh(record.GetListClass("KoeficientyByty"));
  for (const char* row : {"KoeficientyByty.#3", "KoeficientyByty.#4"}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(std::isnan(record.GetDouble((std::string(row) + ".VK").c_str())));
    EXPECT_TRUE(std::isnan(record.GetDouble((std::string(row) + ".OK").c_str())));
    // An integer item cannot hold NaN, so its empty value is taken from a new row of the same
    // class.
    EXPECT_EQ(record.GetInt32((std::string(row) + ".VOD").c_str()), fresh.GetInt32("VOD"));
    EXPECT_EQ(record.GetString((std::string(row) + ".O").c_str()), "");
  }
  EXPECT_EQ(record.GetList("KoeficientyNebyty")->GetCount(), 0);
}

TEST_F(CoefficientTableTest, AMissingListLeavesTheTableEmpty) {
  // The two lists given have 2 entries each, yet a single null list suppresses all rows; no partly
  // filled table is made.
  const CoefficientLists lists{Bands(yield, "Koef nebyty velikost", 2, 0), nullptr,
                               Orientations(yield, "Koef nebyty orientace", 2)};
  FillCoefficientTable(lists, record, "KoeficientyNebyty");
  EXPECT_EQ(record.GetList("KoeficientyNebyty")->GetCount(), 0);
}

}  // namespace
