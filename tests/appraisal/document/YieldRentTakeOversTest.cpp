/*
 * Checks two ways of appending rent rows to the yield method: from a single flat of the cost
 * method and from an overview of units. Both take the unit rent from the caller and price the new
 * row at once. The tests write the source fields, call the function and read the rows back from
 * the yield method's list, which SetUp empties first.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldRentTakeOvers.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <memory>
#include <string>

namespace {

class YieldRentTakeOversTest : public ValuationTest {
 protected:
  void SetUp() override {
    ValuationTest::SetUp();
    rows = yield->GetList("Vynosy");
    rows->Clear(true);
  }

  // Returns the row inside the list, not a copy; the index must be below the list's count, and the
  // cast is unchecked.
  TKXDataObject& RowAt(std::uint16_t index) {
    return *static_cast<TKXDataObject*>(rows->GetItem(index)->GetInternalData());
  }
  std::string NameAt(std::uint16_t index) { return RowAt(index).GetString("Nazev").c_str(); }

  TKXList* rows = nullptr;
};

TEST_F(YieldRentTakeOversTest, FlatOfTheCostMethod) {
  // The floor code is looked up by id: 3 adds "3. NP" to the name, while 4 is not in the list and
  // a null list has nothing to find, so both leave the bare name. The first row is 50 * 2000 =
  // 100000 a year, or 8333.33 a month.
  static const SelItem floors[] = {PlainSelItem(3, "3. NP"), kSelItemEndRow};
  cost->SetDword("Podlazi bytu", 3);
  cost->SetDouble("Zapocitatelna plocha", 50);
  AppendFlatRentRow(*yield, "Byt 12", *cost, floors, 2000);
  cost->SetDword("Podlazi bytu", 4);
  AppendFlatRentRow(*yield, "Byt 13", *cost, floors, 0);
  AppendFlatRentRow(*yield, "Byt 14", *cost, nullptr, KX_NaN);
  ASSERT_EQ(rows->GetCount(), 3);
  EXPECT_EQ(NameAt(0), "Byt 12, 3. NP");
  EXPECT_EQ(NameAt(1), "Byt 13");
  EXPECT_EQ(NameAt(2), "Byt 14");
  EXPECT_EQ(RowAt(0).GetDword("Typ"), 0u);
  EXPECT_EQ(RowAt(0).GetDouble("Vymera"), 50);
  EXPECT_EQ(RowAt(0).GetDouble("Hodnota"), 100000);
  EXPECT_EQ(RowAt(0).GetDouble("Najem"), 8333.33);
  // Without the rent analysis the unit rent is 0; an unknown one leaves the row unpriced.
  EXPECT_EQ(RowAt(1).GetDouble("Hodnota"), 0);
  EXPECT_TRUE(is_NaN(RowAt(2).GetDouble("Hodnota")));
}

TEST_F(YieldRentTakeOversTest, UnitOverviewByItsListType) {
  auto overview = std::make_unique<TKXDataClassObject>(&DC_PREHLED_JEDNOTEK);
  for (const char* list : {"Jednotky", "Jednotky KN"}) {
    overview->GetList(list)->Clear(true);
    TKXDataClassObject& unit = Append(*overview, list);
    // The unit is named after its own list, so the row's name later shows which list was read.
    unit.SetString("Cislo jednotky", list);
    unit.SetDouble("Zapocitatelna plocha", 10);
  }
  const struct {
    std::uint32_t type;
    const char* name;  // null: no row
  } cases[] = {{0, nullptr}, {1, "Jednotky KN"}, {2, "Jednotky"}, {3, nullptr}};
  for (const auto& c : cases) {
    rows->Clear(true);
    overview->SetDword("Typ seznamu jednotek", c.type);
    AppendOverviewRentRows(*yield, *overview, 1200);
    ASSERT_EQ(rows->GetCount(), c.name ? 1 : 0) << c.type;
    // The count has already been checked; without a row there is nothing to read.
    if (!c.name) continue;
    EXPECT_EQ(NameAt(0), c.name);
    EXPECT_EQ(RowAt(0).GetDword("Typ"), 0u);
    EXPECT_EQ(RowAt(0).GetDouble("Najem"), 1000);
  }
}

}  // namespace
