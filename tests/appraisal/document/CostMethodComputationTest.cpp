/*
 * Runs the variants of the cost method over small valuation records and compares the returned
 * value with the items written into the cost record and the results record. Two doubles of the
 * price catalogue are installed through a shared pointer, so the expected sums follow from plain
 * numbers chosen here. The first fixture covers prices, rounding, wear, readiness, quantities and
 * printed texts; the second covers the energy data, which depend on the bank's methodology and the
 * property type. A test fills the records, computes and then reads back; the tables call SetUp
 * again for each row because a run writes into the records it reads.
 */
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Prices that tell the price-regulation routines apart; building types 10 + kind map to that
// kind at index 3.
class PriceRegulationDouble final : public BuildingPriceCatalogue {
 public:
  // Codes 10 to 39 are known: 12 gives kind 2 at index 3, while 9 and 40 give kUnknown for both.
  // The lower bound is checked before the subtraction, which would wrap round for a smaller
  // unsigned code.
  void FindTypStavby(std::uint32_t code, std::uint8_t& kind, std::uint8_t& index) const override {
    kind = code >= 10 && code < 40 ? std::uint8_t(code - 10) : kUnknown;
    index = kind == kUnknown ? kUnknown : 3;
  }
  double BasePriceByConstruction(std::uint8_t index, std::uint8_t) const override { return index == 3 ? basePrice : 0; }
  double BasePriceByConstruction2(std::uint8_t, std::uint8_t) const override { return 2000; }
  // The number of flats goes into the price so that a test can see it arrive: 3001 means that one
  // flat was passed on.
  double IndexedPriceByKind(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint32_t flats) const override {
    return 3000 + flats;
  }
  double IndexedUnitPriceA(std::uint8_t, std::uint8_t) const override { return 5000; }
  double IndexedUnitPriceB(std::uint8_t, std::uint8_t) const override { return 6000; }
  double IndexedUnitPriceC(std::uint8_t, std::uint8_t) const override { return 7000; }
  const SelItem* FlatFloorItems() const override { return floors; }
  const SelItem* EnergyItems(EnergyTable) const override { return nullptr; }

  double basePrice = 4000;

 private:
  static constexpr SelItem floors[] = {{2, "2. NP", nullptr, kSelItemNoImage},
                                       {kSelItemEnd, nullptr, nullptr, kSelItemNoImage}};
};

// Holds the catalogue, the deed unit and the detail beside the records of the base fixture.
// Calling SetUp again within a test renews the records but leaves these three members alone, so
// what one row puts into them is still there in the next.
class CostMethodComputationTest : public ValuationTest {
 protected:
  void SetUp() override {
    ValuationTest::SetUp();
    InstallBuildingPriceCatalogue(&catalogue);
  }
  // The installed pointer leads to a member of this fixture, which is destroyed after the test, so
  // it has to be taken out before it dangles.
  void TearDown() override { InstallBuildingPriceCatalogue(nullptr); }

  // A family house measured by its built-up volume.
  void MeasureVolume(const char* volume, double unitPrice) {
    // Unit type 2 makes the volume the quantity. The volume is an expression, so "300+150.5"
    // counts as 450.5. A test that needs another unit has to set it after this call, which would
    // overwrite it.
    cost->SetByte("Jednotka typ", 2);
    AddVolume("OP", volume);
    cost->SetDouble("Jednotkova cena", unitPrice);
  }

  void SetWear(double wear) {
    cost->SetByte("Opotrebeni.Opotrebeni typ", 0);
    cost->SetDouble("Opotrebeni.Opotrebeni", wear);
  }

  // The context is built on each call, so it picks up a deed unit set since SetUp. The method's
  // value is returned; the other outcomes are left in cost, costResults and detail.
  double Compute(std::uint8_t variant) {
    const CostMethodContext context{root.get(), variant, deedUnit};
    return ComputeCostVariant(context, cost.get(), costResults.get(), &detail);
  }

  double Result(const char* item) { return costResults->GetDouble(item); }
  double Price(const char* list, std::uint16_t index) { return Element(*cost, list, index).GetDouble("Cena"); }
  double Share(const char* list, std::uint16_t index) { return Element(*cost, list, index).GetDouble("UP"); }

  PriceRegulationDouble catalogue;
  TKXDataObject* deedUnit = nullptr;
  ValuationDetail detail;
};

// The fields down to wear are inputs, the rest are expected outcomes. The value may keep
// hundredths while the method's value is the same amount in whole units, so a wrong rounding step
// shows in one of them.
struct CatalogueCase {
  const char* name;
  const char* volume;
  double unitPrice;
  std::vector<double> shares;
  double wear;
  double cost;
  double unitPriceRounded;
  // The cost of the state reached, to whole units.
  double costReached;
  double value;
  double methodValue;
};

// Variant "Vecna THU": the shares price the elements, the unit price is taken to whole units
// and the cost again from it, the wear takes its part to hundredths and the method's value is
// that to whole units.
TEST_F(CostMethodComputationTest, CataloguePricesTheElementsAndRoundsByTheSteps) {
  const CatalogueCase cases[] = {
      // 450.5 m3 at 5000: 2252500, wear 25 % leaves 1689375.
      {"family house", "300+150.5", 5000, {60, 40}, 25, 2252500, 5000, 2252500, 1689375, 1689375},
      // 1234.5 a unit rounds half up to 1235, and the cost to 123500; 66.7 % of it is 82374.5,
      // whose half goes up to 82375.
      {"half unit price", "100", 1234.5, {100}, 33.3, 123500, 1235, 123500, 82374.5, 82375},
      // Wear over 100 % gives a negative value, and its half goes up towards zero.
      {"negative value", "100", 1234.5, {100}, 100.5, 123500, 1235, 123500, -617.5, -617},
      // A quantity of 1 keeps the cost and the entered unit price unrounded.
      {"unit quantity", "1", 1000.4, {100}, 0, 1000.4, 1000.4, 1000, 1000.4, 1000},
  };
  for (const CatalogueCase& c : cases) {
    SetUp();
    MeasureVolume(c.volume, c.unitPrice);
    for (double share : c.shares) AddElement("Vybaveni", share);
    SetWear(c.wear);
    EXPECT_EQ(Compute(cvCatalogue), c.methodValue) << c.name;
    EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), c.cost) << c.name;
    EXPECT_EQ(Result("JCena"), c.unitPriceRounded) << c.name;
    EXPECT_EQ(cost->GetDouble("Vecna hodnota"), c.value) << c.name;
    EXPECT_EQ(Result("VHS"), c.value) << c.name;
    EXPECT_EQ(Result("RCS"), c.costReached) << c.name;
    EXPECT_TRUE(costResults->GetBool("IsVecnaTHU")) << c.name;
    EXPECT_EQ(detail.priceVO, c.methodValue) << c.name;
    // The whole mask is compared, so a run that fills one field more or one field less than these
    // five fails, even when the amounts are right.
    EXPECT_EQ(detail.filled, (1u << 2) | (1u << 4) | (1u << 5) | (1u << 14) | (1u << 23)) << c.name;
  }
}

TEST_F(CostMethodComputationTest, CatalogueElementPricesAndShares) {
  MeasureVolume("300+150.5", 5000);
  AddElement("Vybaveni", 60);
  AddElement("Vybaveni", 40);
  SetWear(0);
  Compute(cvCatalogue);
  EXPECT_EQ(costResults->GetDouble("OBP"), 450.5);
  EXPECT_EQ(costResults->GetDouble("JMnozstvi"), 450.5);
  EXPECT_TRUE(costResults->GetBool("IsOP"));
  EXPECT_EQ(Price("Vybaveni", 0), 1351500);
  EXPECT_EQ(Price("Vybaveni", 1), 901000);
  EXPECT_EQ(Share("Vybaveni", 0), 60);
  EXPECT_EQ(Share("Vybaveni", 1), 40);
}

// A missing element keeps no share and no price; a price entered by hand stays and the shares
// follow the prices.
TEST_F(CostMethodComputationTest, CatalogueMissingAndManualElements) {
  MeasureVolume("300+150.5", 5000);
  // S4 marks the element as missing. The remaining 40 then becomes the whole 100 % and takes the
  // full 2252500, so a missing element moves the price to the others and does not lower it.
  AddElement("Vybaveni", 60).SetBool("S4", true);
  AddElement("Vybaveni", 40);
  SetWear(0);
  Compute(cvCatalogue);
  EXPECT_EQ(Share("Vybaveni", 0), 0);
  EXPECT_EQ(Price("Vybaveni", 0), 0);
  EXPECT_EQ(Share("Vybaveni", 1), 100);
  EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), 2252500);

  SetUp();
  MeasureVolume("300+150.5", 5000);
  TKXDataClassObject& manual = AddElement("Vybaveni", 60);
  // The entered 1000000 replaces 60 % of 2252500, while the other element keeps its 40 %, 901000.
  // The shares are then taken from the sum of 1901000: 1000000 / 1901000 gives 52.6 % and the rest
  // 47.4 %.
  manual.SetBool("Manual", true);
  manual.SetDouble("Cena", 1000000);
  AddElement("Vybaveni", 40);
  SetWear(0);
  Compute(cvCatalogue);
  EXPECT_EQ(Price("Vybaveni", 0), 1000000);
  EXPECT_EQ(Share("Vybaveni", 0), 52.6);
  EXPECT_EQ(Share("Vybaveni", 1), 47.4);
  // 1901000 / 450.5 = 4219.76 rounds to 4220, and 4220 × 450.5 to 1901110.
  EXPECT_EQ(Result("JCena"), 4220);
  EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), 1901110);
}

// Variant "Vecna AC": the regulation's unit price; substandard elements cost 46 %, above
// standard ones 154 %, and the shares are taken to 100 % again.
TEST_F(CostMethodComputationTest, PriceRegulationScalesSubstandardAndAboveStandardElements) {
  MeasureVolume("300+150.5", 0);
  cost->SetDword("Typ", 10);
  // S1 marks the substandard element and S3 the above standard one. Of 4000 × 450.5 = 1802000 they
  // get 901000 × 0.46 = 414460 and 360400 × 1.54 = 555016, the middle one 540600. Together that is
  // 1510076, or 3352 for each of the 450.5 units.
  AddElement("Vybaveni", 50).SetBool("S1", true);
  AddElement("Vybaveni", 30);
  AddElement("Vybaveni", 20).SetBool("S3", true);
  SetWear(0);
  EXPECT_EQ(Compute(cvPriceRegulation), 1510076);
  EXPECT_EQ(cost->GetDouble("Jednotkova cena AC"), 4000);
  EXPECT_EQ(cost->GetDword("Vybaveni typ"), 0u);
  EXPECT_DOUBLE_EQ(Price("Vybaveni", 0), 414460);
  EXPECT_EQ(Price("Vybaveni", 1), 540600);
  EXPECT_DOUBLE_EQ(Price("Vybaveni", 2), 555016);
  EXPECT_EQ(Share("Vybaveni", 0), 27.45);
  EXPECT_EQ(Share("Vybaveni", 1), 35.8);
  EXPECT_EQ(Share("Vybaveni", 2), 36.75);
  EXPECT_EQ(Result("JCena"), 3352);
  EXPECT_TRUE(costResults->GetBool("IsVecnaAC"));
}

// Shared by two tests that use price differently: as the catalogue's base price for the
// regulation, and as the entered unit price for the budget, where it is 0 in each row.
struct PriceRoundingCase {
  const char* name;
  const char* volume;
  double price;
  std::vector<double> amounts;  // shares (regulation) or budget prices, 50 % each for a budget
  double wear;
  double cost;
  double unitPrice;
  double costReached;
  double methodValue;
};

// The regulation's unit price makes the price; the unit price is taken to whole units, half up.
TEST_F(CostMethodComputationTest, PriceRegulationRoundsTheUnitPriceAndTheValue) {
  // Where the quantity is not 1, the cost is computed again from the rounded unit price, as in 124
  // × 10 = 1240. With a quantity of 1 that step is left out, so the cost keeps 1234.5 and JCena
  // shows the entered 0.
  const PriceRoundingCase cases[] = {
      // 1235 / 10 = 123.5 goes up to 124.
      {"half unit price", "10", 123.5, {100}, 0, 1240, 124, 1240, 1240},
      // Wear of 150 % leaves -620.
      {"negative value", "10", 123.5, {100}, 150, 1240, 124, 1240, -620},
      // 1234.5 to hundredths by step is 1234.5, whose half goes up to 1235.
      {"half value", "1", 1234.5, {100}, 0, 1234.5, 0, 1235, 1235},
      {"nothing priced", "10", 0, {100}, 0, 0, 0, 0, 0},
  };
  for (const PriceRoundingCase& c : cases) {
    SetUp();
    catalogue.basePrice = c.price;
    MeasureVolume(c.volume, 0);
    cost->SetDword("Typ", 10);
    for (double share : c.amounts) AddElement("Vybaveni", share);
    SetWear(c.wear);
    EXPECT_EQ(Compute(cvPriceRegulation), c.methodValue) << c.name;
    EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), c.cost) << c.name;
    EXPECT_EQ(Result("JCena"), c.unitPrice) << c.name;
    EXPECT_EQ(Result("RCS"), c.costReached) << c.name;
  }
}

// The budget's prices make the cost; a credit may make it negative.
TEST_F(CostMethodComputationTest, BudgetRoundsTheCostReachedAndTheValue) {
  const PriceRoundingCase cases[] = {
      // 2000.5 reached rounds half up to 2001, its value by step stays 2000.5 and goes up to 2001.
      {"half unit", "1", 0, {1000.5, 1000}, 0, 2000.5, 0, 2001, 2001},
      // -400.5 goes up to -400.
      {"credit", "1", 0, {-500.5, 100}, 0, -400.5, 0, -400, -400},
      // 2000.5 over 2 units is 1000.25, taken as 1000, and the cost as 2000.
      {"two units", "2", 0, {1000.5, 1000}, 20, 2000, 1000, 2000, 1600},
  };
  for (const PriceRoundingCase& c : cases) {
    SetUp();
    MeasureVolume(c.volume, c.price);
    // The budget variant reads its elements from Skladba, where the price is an input. The cost is
    // the plain sum of these prices, so the share of 50 has no part in it.
    for (double price : c.amounts) AddElement("Skladba", 50).SetDouble("Cena", price);
    SetWear(c.wear);
    EXPECT_EQ(Compute(cvBudget), c.methodValue) << c.name;
    EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), c.cost) << c.name;
    EXPECT_EQ(Result("JCena"), c.unitPrice) << c.name;
    EXPECT_EQ(Result("RCS"), c.costReached) << c.name;
  }
}

TEST_F(CostMethodComputationTest, PriceRegulationTakesTheUnitPriceByBuildingKind) {
  // Kinds 1 and 5 share a price routine, as do 2 and 15; kinds 0, 3, 4 and 9 lead to four others.
  // Kind 7 is found but has no unit price, and 30 makes code 40, which the double does not know,
  // so both end at 0.
  const struct {
    std::uint32_t kind;
    double unitPrice;
  } cases[] = {{0, 4000}, {1, 2000}, {5, 2000}, {2, 3001}, {15, 3001}, {3, 5000},
               {4, 6000}, {9, 7000}, {7, 0},    {30, 0}};
  for (const auto& c : cases) {
    SetUp();
    MeasureVolume("10", 0);
    cost->SetDword("Typ", 10 + c.kind);
    AddElement("Vybaveni", 100);
    SetWear(0);
    Compute(cvPriceRegulation);
    EXPECT_EQ(cost->GetDouble("Jednotkova cena AC"), c.unitPrice) << c.kind;
    EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), c.unitPrice * 10) << c.kind;
  }
}

// Variant "Vecna Rozpocet" of a building under construction: the budget's prices make the
// cost, the readiness weighs the elements' readiness by their shares, and the value is that of
// the state reached.
TEST_F(CostMethodComputationTest, BudgetOfAnUnfinishedBuilding) {
  SetTitlePage(31, 11, 2);
  MeasureVolume("300+150.5", 0);
  TKXDataClassObject& walls = AddElement("Skladba", 60);
  walls.SetDouble("Cena", 600000);
  walls.SetDouble("Rozestavenost", 50);
  // No readiness is set here, and the element counts as complete, so the building stands at 60 ×
  // 50 % + 40 × 100 % = 70 %.
  AddElement("Skladba", 40).SetDouble("Cena", 400000);
  SetWear(10);
  EXPECT_EQ(Compute(cvBudget), 630069);
  EXPECT_EQ(Result("Rozestavenost"), 70);
  EXPECT_EQ(cost->GetDouble("Rozestavenost"), 70);
  // 1000000 / 450.5 = 2219.76 becomes 2220, and 2220 × 450.5 = 1000110 is the full cost. At 70 %
  // that makes 700077 reached and 1554 a unit. Wear of 10 % leaves 900099 of the full cost and
  // 630069.3 of the reached one, returned as 630069.
  EXPECT_EQ(Result("JCena"), 2220);
  EXPECT_EQ(cost->GetDouble("Reprodukcni cena"), 1000110);
  EXPECT_EQ(Result("RCS"), 700077);
  EXPECT_EQ(Result("RCB"), 1000110);
  EXPECT_EQ(Result("JCS"), 1554);
  EXPECT_EQ(Result("VHB"), 900099);
  EXPECT_EQ(Result("VHS"), 630069.3);
  EXPECT_TRUE(costResults->GetBool("IsVecnaBudget"));
  EXPECT_TRUE(costResults->GetBool("Is vybaveni"));
  EXPECT_EQ(detail.filled & (1u << 16), 1u << 16);
  EXPECT_EQ(detail.unfinishedReadiness, 70);
  EXPECT_EQ(detail.readiness, 70);
}

TEST_F(CostMethodComputationTest, ReadinessIsCompleteOrEnteredByHand) {
  struct Case {
    const char* name;
    std::uint32_t methodology;
    std::uint32_t buildingState;
    bool future;
    bool manual;
    double readiness;
  };
  // The element is half ready and 33 is entered in each row, so the result tells its source: 50
  // comes from the elements, 100 from the building's state and 33 from the entry. In state 4
  // IsFuture decides as well, since the future state counts as complete.
  const Case cases[] = {
      {"finished building", 31, 1, false, false, 100},
      {"under construction", 31, 2, false, false, 50},
      {"future state of a separate state", 31, 4, true, false, 100},
      {"current state of a separate state", 31, 4, false, false, 50},
      {"entered, the bank allows it", 21, 2, false, true, 33},
      {"entered, the bank does not", 31, 2, false, true, 50},
  };
  for (const Case& c : cases) {
    SetUp();
    SetTitlePage(c.methodology, 11, c.buildingState);
    MeasureVolume("100", 1000);
    AddElement("Vybaveni", 100).SetDouble("Rozestavenost", 50);
    cost->SetBool("IsFuture", c.future);
    cost->SetBool("IsRozestavenostManualne", c.manual);
    cost->SetDouble("Rozestavenost", 33);
    SetWear(0);
    Compute(cvCatalogue);
    EXPECT_EQ(Result("Rozestavenost"), c.readiness) << c.name;
  }
}

// A separate future state reports the state reached as the future value too.
TEST_F(CostMethodComputationTest, FutureStateReportsTheStateReached) {
  SetTitlePage(31, 11, 4);
  MeasureVolume("100", 1000);
  AddElement("Vybaveni", 100).SetDouble("Rozestavenost", 50);
  SetWear(20);
  EXPECT_EQ(Compute(cvCatalogue), 40000);
  // 100 × 1000 at 50 % gives 50000 reached, and wear of 20 % leaves 40000. For a building in state
  // 2 RCB and VHB hold the full cost and value; in state 4 they repeat the reached amounts.
  EXPECT_EQ(Result("RCS"), 50000);
  EXPECT_EQ(Result("RCB"), 50000);
  EXPECT_EQ(Result("VHS"), 40000);
  EXPECT_EQ(Result("VHB"), 40000);
}

TEST_F(CostMethodComputationTest, AnalyticWearWeighsTheElements) {
  MeasureVolume("100", 1000);
  AddElement("Vybaveni", 100);
  // Type 2 takes the wear from the items added below. SetWear is not used here because it would
  // switch back to type 0, the single entered percentage.
  cost->SetByte("Opotrebeni.Opotrebeni typ", 2);
  for (const auto& [share, wear] : {std::pair{60.0, 20.0}, {40.0, 50.0}}) {
    TKXDataClassObject& item = Append(*cost->GetDataObject("Opotrebeni"), "Items");
    item.SetDouble("OP", share);
    item.SetDouble("Opot", wear);
    item.SetDouble("Podil", 100);
  }
  EXPECT_EQ(Compute(cvCatalogue), 68000);
  // Share times wear gives 60 × 20 % = 12 and 40 × 50 % = 20, together 32 %, which leaves 68000 of
  // 100000. The sum is also written back as the wear of the cost record.
  EXPECT_EQ(cost->GetDouble("Opotrebeni.Opotrebeni"), 32);
  EXPECT_EQ(Result("Opotrebeni"), 32);
}

// With prices per built-up area of the floors the bank deducts the lost costs.
TEST_F(CostMethodComputationTest, FloorAreaPriceWithLostCostDeduction) {
  SetTitlePage(1021, 11);
  // The volume of 999 must have no effect, because this methodology takes the floors' area as the
  // quantity. The deduction of 20 % lowers the unit price of 10000 to 8000 before it is
  // multiplied.
  MeasureVolume("999", 10000);
  cost->SetDouble("Zastavena plocha podlazi", 120.005);
  cost->SetDouble("Srazka ztracene naklady", 20);
  AddElement("Vybaveni", 100);
  SetWear(0);
  Compute(cvCatalogue);
  // 120.01 m2 at 8000.
  EXPECT_EQ(Price("Vybaveni", 0), 960080);
  EXPECT_TRUE(costResults->GetBool("IsZP"));
  EXPECT_FALSE(costResults->GetBool("IsOP"));
  EXPECT_TRUE(costResults->GetBool("IsSrazka"));
  EXPECT_TRUE(costResults->GetBool("IsFiktivniRokVystavby"));
}

TEST_F(CostMethodComputationTest, BuildingQuantityByItsUnit) {
  // The sources hold different numbers, so the quantity shows which one was read: 450.5 from the
  // volumes, 80, 95, 100 + 50 = 150 from the two PP items, and 12.5 from the list. Unit 7 reads
  // the list as unit 0 does, but sets none of the three flags.
  const struct {
    std::uint8_t unit;
    double quantity;
    bool byVolume;
    bool byArea;
    bool other;
  } cases[] = {{2, 450.5, true, false, false}, {1, 80, false, true, false},  {5, 150, false, true, false},
               {6, 95, false, true, false},    {7, 12.5, false, false, false}, {0, 12.5, false, false, true}};
  for (const auto& c : cases) {
    SetUp();
    MeasureVolume("300+150.5", 100);
    cost->SetByte("Jednotka typ", c.unit);
    AddVolume("Vymera list", "12.5");
    cost->SetDouble("Zastavena plocha", 80);
    cost->SetDouble("PP obytna", 100);
    cost->SetDouble("PP nebytova", 50);
    cost->SetDouble("Zapocitatelna plocha", 95);
    Compute(cvCatalogue);
    EXPECT_EQ(Result("JMnozstvi"), c.quantity) << int(c.unit);
    EXPECT_EQ(costResults->GetBool("IsOP"), c.byVolume) << int(c.unit);
    EXPECT_EQ(costResults->GetBool("IsZP"), c.byArea) << int(c.unit);
    EXPECT_EQ(costResults->GetBool("IsJinaJednotka"), c.other) << int(c.unit);
  }
  // After the loop the records are those of the last row, unit 0. The list total and the areas are
  // filled there as well, although the area of 80 is not the quantity.
  EXPECT_EQ(cost->GetDouble("Vymera celkem"), 12.5);
  EXPECT_EQ(costResults->GetDouble("ZP"), 80);
  EXPECT_EQ(detail.area, 80);
}

TEST_F(CostMethodComputationTest, FloorsCountedOncePerRun) {
  MeasureVolume("100", 1000);
  // Neighbouring rows with the same Idx count as one floor, and the first of them decides its
  // kind: 1 is a PP through kind 2, while 2 and 3 are NP through kind 0. The areas are summed over
  // the rows, 40 + 60 + 10 + 55.5 = 165.5, and the unreadable "x" adds nothing.
  const struct {
    std::uint8_t idx;
    std::uint8_t kind;
    const char* usable;
  } floors[] = {{1, 2, "40"}, {2, 0, "60"}, {2, 2, "10"}, {3, 0, "55.5"}, {3, 0, "x"}};
  for (const auto& f : floors) {
    TKXDataClassObject& floor = Append(*cost, "Podlazi");
    floor.SetByte("Idx", f.idx);
    floor.SetByte("Typ", f.kind);
    floor.SetExpression("Uzitna_plocha", TKXExpression(f.usable));
  }
  Compute(cvCatalogue);
  EXPECT_EQ(cost->GetWord("Pocet NP"), 2);
  EXPECT_EQ(cost->GetWord("Pocet PP"), 1);
  EXPECT_EQ(costResults->GetWord("Pocet NP"), 2);
  EXPECT_EQ(cost->GetDouble("Plocha"), 165.5);
  EXPECT_FALSE(costResults->GetBool("Is vycet mistnosti"));
}

// A flat: its areas by kind, the weighted areas as the quantity and the total as the area.
TEST_F(CostMethodComputationTest, UnitAreasByKind) {
  SetTitlePage(31, 21);
  cost->SetDouble("Jednotkova cena", 40000);
  // Each row gives the area as text, its kind and the weighted area. The texts add up to 88.5,
  // with the comma of "10,5" read as a decimal point. The weighted areas add up to 50 + 2.1 + 2.5
  // = 54.6, and 54.6 × 40000 is the expected 2184000. Kind 10 counts in the totals alone, and the
  // empty row adds nothing.
  AddUnitArea("50", 0, 50);
  AddUnitArea("10,5", 6, 2.1);
  AddUnitArea("5", 8, 2.5);
  AddUnitArea("20", 24);
  AddUnitArea("3", 10);
  AddUnitArea("", 0, 0);
  AddElement("Vybaveni", 100);
  SetWear(0);
  EXPECT_EQ(Compute(cvCatalogue), 2184000);
  const struct {
    const char* item;
    double value;
  } sums[] = {{"PP", 88.5}, {"PPB", 50}, {"PPS", 10.5}, {"PPL", 5}, {"PPG", 20},
              {"PPC", 88.5}, {"PPZ", 54.6}, {"PPT", 0}};
  for (const auto& sum : sums) EXPECT_DOUBLE_EQ(Result(sum.item), sum.value) << sum.item;
  EXPECT_DOUBLE_EQ(cost->GetDouble("Zapocitatelna plocha"), 54.6);
  EXPECT_EQ(cost->GetDouble("Vytapena plocha"), 70);
  EXPECT_EQ(detail.area, 88.5);
}

TEST_F(CostMethodComputationTest, UnitTextsGaragesAndDeedUnit) {
  SetTitlePage(31, 21);
  cost->SetDouble("Jednotkova cena", 1000);
  cost->SetDword("Podlazi bytu", 2);
  cost->SetDword("Typ bytu", 4);
  // Directions are bits that may be combined, and the text names them from the lowest bit up: 1, 8
  // and 64 give S, Z and JV.
  cost->SetDword("Orientace", 1 | 8 | 64);
  cost->SetBool("IsGUzamcena", true);
  cost->SetWord("Pocet stani", 2);
  TKXDataClassObject unit(&valuationtest::deedUnitClass);
  unit.SetString("CisloStavby", "1234");
  unit.SetString("CisloJednotky", "7");
  unit.SetQword("SPodil 1", 1);
  unit.SetQword("SPodil 2", 2);
  // The fixture keeps a plain pointer and does not own the record, so this local has to live until
  // Compute has returned.
  deedUnit = &unit;
  Compute(cvCatalogue);
  EXPECT_STREQ(costResults->GetString("Podlazi txt").c_str(), "2. NP");
  EXPECT_STREQ(costResults->GetString("Typ txt").c_str(), "2+1");
  EXPECT_STREQ(costResults->GetString("Orientace txt").c_str(), "S, Z, JV");
  EXPECT_TRUE(costResults->GetBool("IsGaraz"));
  EXPECT_EQ(costResults->GetWord("Pocet garazi"), 2);
  EXPECT_EQ(costResults->GetDword("Garaz"), 2u);
  EXPECT_STREQ(costResults->GetString("CpCj").c_str(), "1234/7");
  EXPECT_EQ(costResults->GetQword("SPodil 2"), 2u);
}

// An orientation never filled in names no direction.
TEST_F(CostMethodComputationTest, OrientationWithoutValueNamesNoDirection) {
  cost->SetDword("Orientace", kEmptyDword);
  Compute(cvCatalogue);
  EXPECT_STREQ(costResults->GetString("Orientace txt").c_str(), "");
}

TEST_F(CostMethodComputationTest, BuildingGarageAndLayouts) {
  MeasureVolume("100", 1000);
  cost->SetByte("IsGaraz", 1);
  cost->SetWord("Pocet stani", kEmptyWord);
  cost->SetDword("Pocet bytovych jednotek RD", 2);
  cost->SetDword("Typ bytu1 kod", 5);
  // Code 99 has no layout text, so the text is built from the counts: 2 rooms, 1 kitchen and a
  // kitchen corner give 2+1+kk. Code 5 has its own text, 3+kk, and the layouts of the two flats
  // are joined by a comma.
  cost->SetDword("Typ bytu2 kod", 99);
  cost->SetWord("Pocet mistnosti bytu2", 2);
  cost->SetWord("Pocet kuchyni bytu2", 1);
  cost->SetBool("Kuchynsky kout bytu2", true);
  Compute(cvCatalogue);
  EXPECT_STREQ(cost->GetString("JeGarazAnoNe").c_str(), "ano");
  EXPECT_EQ(cost->GetWord("Pocet stani"), 0);
  EXPECT_EQ(costResults->GetDword("GarazNula"), 0u);
  EXPECT_STREQ(costResults->GetString("Typ domku").c_str(), "3+kk, 2+1+kk");

  SetUp();
  MeasureVolume("100", 1000);
  cost->SetByte("IsGaraz", 0);
  Compute(cvCatalogue);
  EXPECT_STREQ(cost->GetString("JeGarazAnoNe").c_str(), "ne");

  // A garage nobody answered for is printed as no answer, never as "ne".
  SetUp();
  MeasureVolume("100", 1000);
  cost->SetByte("IsGaraz", kEmptyByte);
  Compute(cvCatalogue);
  EXPECT_STREQ(cost->GetString("JeGarazAnoNe").c_str(), "");
  EXPECT_EQ(costResults->GetDword("GarazNula"), 0u);
}

TEST_F(CostMethodComputationTest, DemolitionAndTotalCostsUnlessEnteredByHand) {
  MeasureVolume("100", 1000);
  AddElement("Vybaveni", 60).SetDouble("Bouraci_prace", 12.5);
  AddElement("Vybaveni", 40).SetDouble("Bouraci_prace", 3.33);
  // Without the manual flag an amount already in the record is set to 0. The second half enters
  // the same 500 with the flag on, and it stays.
  cost->SetDouble("Celkove_naklady", 500);
  Compute(cvCatalogue);
  // 60 × 12.5 / 100 + 40 × 3.33 / 100 = 7.5 + 1.332.
  EXPECT_DOUBLE_EQ(Result("Bourani"), 8.832);
  EXPECT_EQ(cost->GetDouble("Celkove_naklady"), 0);

  SetUp();
  MeasureVolume("100", 1000);
  cost->SetBool("IsBouraniManual", true);
  cost->SetDouble("Bourani", 77);
  cost->SetBool("IsCelkoveNakladyManual", true);
  cost->SetDouble("Celkove_naklady", 500);
  Compute(cvCatalogue);
  EXPECT_EQ(Result("Bourani"), 77);
  EXPECT_EQ(Result("Celkove_naklady"), 500);
}

// One structure a row, with four inputs first. The cost and value are those of the finished
// structure, the two reached amounts those of its present readiness, and valueReached is also what
// the computation returns.
struct OtherStructureCase {
  const char* name;
  double quantity;
  double unitPrice;
  double readiness;
  double wear;
  double cost;
  double costReached;
  double value;
  double valueReached;
};

// Variant "Vecna Simple": each structure's cost to hundredths, the part reached to hundredths,
// and its value after wear; a structure fully worn or without assessed wear has no value.
TEST_F(CostMethodComputationTest, SimpleVariantSumsTheOtherStructures) {
  // In the half built row 1000 gives 500 reached, and wear of 20 % leaves 800 and 400. KX_NaN
  // stands for an amount not entered: as wear it takes away the value but not the cost, as
  // quantity it makes the cost 0 too.
  const OtherStructureCase cases[] = {
      {"new", 10, 100, 100, 0, 1000, 1000, 1000, 1000},
      // 3 × 333.335 lies just below 1000.005 and stays 1000.
      {"worn, half built", 3, 333.335, 50, 20, 1000, 500, 800, 400},
      {"fully worn", 2, 500, 100, 100, 1000, 1000, 0, 0},
      {"wear not assessed", 1, 100, 100, KX_NaN, 100, 100, 0, 0},
      {"no quantity", KX_NaN, 5, 100, 0, 0, 0, 0, 0},
      // -200.005 lies just above itself, so its half goes up to -200.00.
      {"negative price", 1, -200.005, 100, 50, -200, -200, -100, -100},
  };
  for (const OtherStructureCase& c : cases) {
    SetUp();
    AddOtherStructure(c.quantity, c.unitPrice, c.readiness, c.wear);
    EXPECT_DOUBLE_EQ(ComputeSimpleCostVariant(cost.get(), costResults.get()), c.valueReached) << c.name;
    EXPECT_DOUBLE_EQ(Result("RCB"), c.cost) << c.name;
    EXPECT_DOUBLE_EQ(Result("RCS"), c.costReached) << c.name;
    EXPECT_DOUBLE_EQ(Result("VHB"), c.value) << c.name;
    EXPECT_DOUBLE_EQ(cost->GetDouble("Vecna hodnota"), c.valueReached) << c.name;
    EXPECT_DOUBLE_EQ(cost->GetDouble("Reprodukcni cena"), c.costReached) << c.name;
  }
  EXPECT_TRUE(costResults->GetBool("IsVecnaSimple"));
  EXPECT_FALSE(costResults->GetBool("IsVecnaTHU"));
}

TEST_F(CostMethodComputationTest, SimpleVariantAddsAllStructures) {
  AddOtherStructure(10, 100, 100, 0);
  AddOtherStructure(3, 333.335, 50, 20);
  AddOtherStructure(2, 500, 100, 100);
  // The reached values 1000 + 400 + 0 are returned, while the full cost is 3 × 1000 and the full
  // value 1000 + 800 + 0.
  EXPECT_EQ(ComputeSimpleCostVariant(cost.get(), costResults.get()), 1400);
  EXPECT_EQ(Result("RCB"), 3000);
  EXPECT_EQ(Result("VHB"), 1800);
}

}  // namespace

namespace {

// Energy choice tables that name each code by its table.
class EnergyTablesDouble final : public BuildingPriceCatalogue {
 public:
  // No building type is known and the prices are 0 in this double, because the energy tests look
  // at texts and flags and not at amounts.
  void FindTypStavby(std::uint32_t, std::uint8_t& kind, std::uint8_t& index) const override {
    kind = index = kUnknown;
  }
  double BasePriceByConstruction(std::uint8_t, std::uint8_t) const override { return 0; }
  double BasePriceByConstruction2(std::uint8_t, std::uint8_t) const override { return 0; }
  double IndexedPriceByKind(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint32_t) const override {
    return 0;
  }
  double IndexedUnitPriceA(std::uint8_t, std::uint8_t) const override { return 0; }
  double IndexedUnitPriceB(std::uint8_t, std::uint8_t) const override { return 0; }
  double IndexedUnitPriceC(std::uint8_t, std::uint8_t) const override { return 0; }
  const SelItem* FlatFloorItems() const override { return nullptr; }
  // Ventilation has a list of its own, so a text shows which table was asked: code 1 is "nucené"
  // there and "první" in the others.
  const SelItem* EnergyItems(EnergyTable table) const override {
    return table == EnergyTable::Ventilation ? ventilation : common;
  }

 private:
  static constexpr SelItem common[] = {{0, "žádný"_cp, nullptr, kSelItemNoImage},
                                       {1, "první", nullptr, kSelItemNoImage},
                                       {kSelItemEnd, nullptr, nullptr, kSelItemNoImage}};
  static constexpr SelItem ventilation[] = {{1, "nucené"_cp, nullptr, kSelItemNoImage},
                                            {kSelItemEnd, nullptr, nullptr, kSelItemNoImage}};
};

class CostMethodEnergyTest : public ValuationTest {
 protected:
  // The codes are set to 1, which both lists know. A blank text after a run therefore means that
  // the item was not reported, and not that its code had no text. The prefix reaches into the
  // DataENA sub-record.
  void SetUp() override {
    ValuationTest::SetUp();
    InstallBuildingPriceCatalogue(&tables);
    for (const char* code : {"Doplnkovy zdroj vytapeni", "Vyuziti doplnkoveho zdroje", "Typ svitidel", "Solar pro TV",
                             "Rekuperace", "Pouziti rekuperace", "Zpusob vetrani nemovitosti"})
      cost->SetDword((std::string("DataENA.") + code).c_str(), 1);
  }
  void TearDown() override { InstallBuildingPriceCatalogue(nullptr); }

  void Compute() {
    const CostMethodContext context{root.get(), cvCatalogue, nullptr};
    ComputeCostVariant(context, cost.get(), costResults.get(), nullptr);
  }

  bool Reported() { return cost->GetBool("DataENA.IsENA"); }
  std::string Text(const char* item) { return cost->GetString((std::string("DataENA.") + item).c_str()).c_str(); }

  EnergyTablesDouble tables;
};

// The banks of groups 1 and 101 report the energy data of houses and of the buildings their
// units stand in.
TEST_F(CostMethodEnergyTest, EnergyDataOfHousesForTheBanksThatAskForThem) {
  // The group is the methodology without its last digit: 11 belongs to group 1, 1011 to 101 and 31
  // to 3. The ventilation text is expected for type 21 alone, although its code is 1 in each row.
  const struct {
    std::uint32_t methodology;
    std::uint16_t type;
    bool reported;
    const char* ventilation;
  } cases[] = {{11, 11, true, ""}, {1011, 21, true, "nucené"_cp}, {11, 81, true, ""},
               {11, 51, false, ""}, {31, 11, false, ""}};
  for (const auto& c : cases) {
    SetUp();
    SetTitlePage(c.methodology, c.type);
    cost->SetBool("DataENA.IsENA", true);
    Compute();
    // Other banks leave the energy data as they are.
    EXPECT_EQ(Reported(), c.reported || c.methodology == 31) << c.methodology << " " << c.type;
    EXPECT_EQ(Text("Typ svitidel txt"), c.reported ? "první" : "") << c.type;
    EXPECT_EQ(Text("Zpusob vetrani txt"), c.ventilation) << c.type;
  }
  // The records of the last row are used again, so the codes are still 1 except for the two set to
  // 0 here. A heating source or recuperation of 0 blanks the text of its use, even though the code
  // of that use is still 1.
  SetTitlePage(11, 11);
  cost->SetDword("DataENA.Doplnkovy zdroj vytapeni", 0);
  cost->SetDword("DataENA.Rekuperace", 0);
  Compute();
  EXPECT_EQ(Text("Doplnkovy zdroj vytapeni txt"), "žádný"_cp);
  EXPECT_EQ(Text("Vyuziti doplnkoveho zdroje txt"), "");
  EXPECT_EQ(Text("Pouziti rekuperace txt"), "");
  EXPECT_TRUE(cost->GetBool("DataENA.IsTermickySystem"));
}

// Outside a separate future state the units are looked up in the future state's title deeds.
TEST_F(CostMethodEnergyTest, UnitsReportTheirBuildingOnce) {
  SetTitlePage(11, 83);
  AddDeedUnit(true, 1, "A");
  AddDeedUnit(true, 2, "A", true);
  // Both units stand in building "A", and the first one reports it. The order matters: the flag is
  // true after unit 1, so the run for unit 2 has to clear it.
  for (const auto& [unit, reported] : {std::pair{1u, true}, {2u, false}}) {
    cost->SetDword("IdxStavbaLV", unit);
    Compute();
    EXPECT_EQ(Reported(), reported) << unit;
  }
}

TEST_F(CostMethodEnergyTest, CommercialBuildingStateAndDeliveredEnergy) {
  SetTitlePage(11, 121);
  cost->SetByte("TechnickyStav.Technicky stav", 3);
  cost->SetDword("PENB.Energeticky prukaz", 3);
  // The delivered energy is the area times the specific consumption, divided by 1000: 1250 × 88.4
  // / 1000 = 110.5.
  cost->SetDouble("PENB.Energeticky vztazna plocha", 1250);
  cost->SetDouble("PENB.Merna spotreba energie", 88.4);
  Compute();
  EXPECT_EQ(Text("Technicky stav txt"), "neudržovaná k částečné rekonstrukci"_cp);
  EXPECT_DOUBLE_EQ(cost->GetDouble("PENB.Celkova dodana energie"), 110.5);
  EXPECT_FALSE(Reported());

  // With code 8 the total is not computed: the entered 7 stays, although the area and the
  // consumption are still filled in.
  cost->SetDword("PENB.Energeticky prukaz", 8);
  cost->SetDouble("PENB.Celkova dodana energie", 7);
  Compute();
  EXPECT_EQ(cost->GetDouble("PENB.Celkova dodana energie"), 7);
}

}  // namespace
