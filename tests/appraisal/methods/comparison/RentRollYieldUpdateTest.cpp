/*
 * Checks how UpdateRentRollFromYield adds up the income rows of yield methods into the rent roll's
 * two category summaries and into the totals VP celkem and VV celkem. A test builds its input with
 * the fixture's Object helper, runs the update on the inherited rentRoll and reads the sums back
 * through Summary. The records vector owns the data, while the objects handed to the update only
 * point into it.
 */
#include "appraisal/methods/comparison/rentroll/RentRollYieldUpdate.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;
using rentrolltest::RentRollTest;

// The items of an object and of a yield method's income row that the update reads.
TKXDataClass DC_TEST_YIELD_ROW;
TKXDataClass DC_TEST_YIELD_METHOD;
TKXDataClass DC_TEST_YIELD_OBJECT;
DataItem yieldRowItems[] = {Saved("Typ", dtDword), Saved("Hodnota", dtDouble), Saved("Vymera", dtDouble),
                            EndOfTable()};
DataItem yieldMethodItems[] = {Saved("Vynosy", dtList, &DC_TEST_YIELD_ROW), EndOfTable()};
DataItem yieldObjectItems[] = {Saved("Is used", dtBool), Saved("Is active", dtBool), EndOfTable()};

class RentRollYieldUpdateTest : public RentRollTest {
 protected:
  // Runs before the first fixture object is built, so the three classes are declared by the time
  // Object creates records of them.
  static void SetUpTestSuite() {
    DC_TEST_YIELD_ROW.Declare("DC TEST YIELD ROW", 0, yieldRowItems, 0, nullptr, nullptr, true);
    DC_TEST_YIELD_METHOD.Declare("DC TEST YIELD METHOD", 0, yieldMethodItems, 0, nullptr, nullptr, true);
    DC_TEST_YIELD_OBJECT.Declare("DC TEST YIELD OBJECT", 0, yieldObjectItems, 0, nullptr, nullptr, true);
  }

  // An object of the section with the given number of methods, each with the rows
  // {type, income, area}; used and active unless told otherwise.
  TRentRollYieldObject& Object(const char* section, std::initializer_list<std::array<double, 3>> rows,
                               int methods = 1, bool used = true, bool active = true) {
    // This reference into records holds only until the next emplace_back, which may move the
    // vector's elements, so data is used up before the loop adds the method records. The records
    // themselves stay where they are on the heap, which keeps the pointers taken with get valid.
    auto& data = records.emplace_back(std::make_unique<TKXDataClassObject>(&DC_TEST_YIELD_OBJECT));
    data->SetBool("Is used", used);
    data->SetBool("Is active", active);
    TRentRollYieldObject object{section, data.get(), {}};
    for (int m = 0; m < methods; ++m) {
      auto& method = records.emplace_back(std::make_unique<TKXDataClassObject>(&DC_TEST_YIELD_METHOD));
      for (const auto& values : rows) {
        auto* row = new TKXDataClassObject(&DC_TEST_YIELD_ROW);
        row->SetDword("Typ", std::uint32_t(values[0]));
        row->SetDouble("Hodnota", values[1]);
        row->SetDouble("Vymera", values[2]);
        method->GetList("Vynosy")->Insert(row);
      }
      object.methods.push_back(method.get());
    }
    // The returned reference lasts only until the next call of Object, because objects may
    // reallocate too.
    return objects.emplace_back(std::move(object));
  }

  // Declared before objects and therefore destroyed after them, so the pointers held there do not
  // outlive the records.
  std::vector<std::unique_ptr<TKXDataClassObject>> records;
  std::vector<TRentRollYieldObject> objects;
};

// The hundreds of the type choose the category: 1001 and 1010 both go to Kancelare, 1705 to
// Parkovani vnitrni and 1899 to Ostatni jednotky. Types 999, 1900 and 9900 fall outside 1000 to
// 1899 and add nothing. The empty area of the 1010 row leaves the area sum at 300 instead of
// emptying it.
TEST_F(RentRollYieldUpdateTest, SumsTheIncomesAndAreasOfEveryCountingYieldObjectByCategory) {
  Object("SG_VYNOSY", {{1705, 1000, 50}, {1001, 200000, 300}, {1010, 100000, KX_NaN}});
  Object("SG_VYNOSY", {{1100, 50000, 80}, {1899, 3000, 2}, {1900, 9999, 9}, {9900, 1, 1}, {999, 1, 1}});
  // Left out: two methods, not used, not active, another section.
  Object("SG_VYNOSY", {{1000, 7, 7}}, 2);
  Object("SG_VYNOSY", {{1000, 7, 7}}, 1, false);
  Object("SG_VYNOSY", {{1000, 7, 7}}, 1, true, false);
  Object("SG_POROVNANI", {{1000, 7, 7}});
  // An old figure in a category that gets no income must not survive the update; Hotel is expected
  // empty below.
  rentRoll->GetDataObject("Vynosovka vynosy")->SetDouble("Hotel", 5);

  UpdateRentRollFromYield(*rentRoll, objects);

  EXPECT_DOUBLE_EQ(Summary("Vynosovka vynosy", "Parkovani vnitrni"), 1000);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka plochy", "Parkovani vnitrni"), 50);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka vynosy", "Kancelare"), 300000);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka plochy", "Kancelare"), 300);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka vynosy", "Maloobchod"), 50000);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka vynosy", "Ostatni jednotky"), 3000);
  EXPECT_DOUBLE_EQ(Summary("Vynosovka plochy", "Ostatni jednotky"), 2);
  for (const char* empty : {"Sklady", "Byty", "Hotel", "Parkovani vnejsi"})
    EXPECT_TRUE(std::isnan(Summary("Vynosovka vynosy", empty))) << empty;
  // The areas give 50 + 300 + 80 + 2 = 432, the incomes 1000 + 300000 + 50000 + 3000 = 354000.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("VP celkem"), 432);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("VV celkem"), 354000);
}

TEST_F(RentRollYieldUpdateTest, WithoutYieldDataTheSummaryEmptiesAndTheTotalsAreZero) {
  // The old values make sure that an empty Byty afterwards is the work of the update and not just
  // the initial state.
  for (const char* summary : {"Vynosovka vynosy", "Vynosovka plochy"})
    rentRoll->GetDataObject(summary)->SetDouble("Byty", 12);
  Object("SG_VYNOSY", {{1300, 0.01, 0.01}});
  UpdateRentRollFromYield(*rentRoll, objects);
  // A sum of a hundredth stays empty but counts in the totals.
  EXPECT_TRUE(std::isnan(Summary("Vynosovka vynosy", "Byty")));
  EXPECT_TRUE(std::isnan(Summary("Vynosovka plochy", "Byty")));
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("VP celkem"), 0.01);

  // With no objects at all the totals are written as 0, unlike the categories, which go empty.
  objects.clear();
  UpdateRentRollFromYield(*rentRoll, objects);
  EXPECT_EQ(rentRoll->GetDouble("VP celkem"), 0);
  EXPECT_EQ(rentRoll->GetDouble("VV celkem"), 0);
}

}  // namespace
