/*
 * Checks how one edited figure of a protocol carries on to the others: completion of the rows into
 * a weighted total, the total into the built amount and the costs still to come, and also into
 * current prices. Tests fill the protocol directly, call an edit or recompute function and read
 * the results from the same record. Settings that come from outside the protocol travel in the
 * context, and the names of changed items are gathered in the refresh list. Automatic and manual
 * switches decide which results may be overwritten.
 */
#include "core/data/KXEmptyValues.h"
#include "services/protocols/compute/ProtocolContext.h"
#include "services/protocols/compute/ProtocolEdits.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/compute/ProtocolValues.h"
#include "tests/services/protocols/ProtocolFixture.h"

#include <cmath>
#include <vector>

namespace protocolvaluestest {
namespace {

using protocoltest::ProtocolFixture;
using protocoltest::RowFigures;

// Starts from methodology 11 and building class 2. A test that needs another setting changes the
// context before its call, and the change lasts until that test ends, since googletest builds a
// new fixture for the next one.
class ProtocolValuesTest : public ProtocolFixture {
 protected:
  ProtocolValuesTest() {
    context.methodology = 11;
    context.buildingClass = 2;
  }

  void Recompute() { RecomputeCompletion(protocol, context, refresh); }

  ProtocolContext context;
  ProtocolRefresh refresh;
};

// The main building's completion weighs each row by its split part and share; the other
// buildings' by theirs; the total by the reproduction costs.
TEST_F(ProtocolValuesTest, CompletionIsWeightedBySharesAndCosts) {
  // Figures are split part, share and completion in percent. The main building gives 60 × 50 % +
  // 40 × 100 % = 70, and the total (70 × 1 000 000 + 40 × 500 000) / 1 500 000 = 60.
  AddRow("Konstrukce P", {100, 60, 50});
  AddRow("Konstrukce P", {100, 40, 100});
  AddRow("Ostatni stavby", {100, 100, 40});
  protocol.SetDouble("RC stavby", 1000000);
  protocol.SetDouble("RC ostatni", 500000);
  Recompute();
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 70);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost OS"), 40);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost"), 60);
}

// One table of main building rows and the completion expected from it.
struct MainCompletionCase {
  const char* name;
  std::vector<RowFigures> rows;
  std::vector<std::uint8_t> realised;  // "Realizace" per row; empty: every row 1
  bool realisationMode;
  double expected;
};

TEST_F(ProtocolValuesTest, MainBuildingCompletionAndItsRuleOf100) {
  // Finished rows give 100 even where the shares sum to 50, and 99.9995 counts as finished. An
  // empty completion adds 0 but its share still weighs: 50 × 0 % + 50 × 100 % = 50. In realisation
  // mode the realised row gives 60 × 50 % = 30, divided by its share of 60, hence 50; without the
  // mode the same rows give 30. Nothing to weigh gives 100.
  const MainCompletionCase cases[] = {
      {"every row finished, shares short of 100", {{100, 30, 100}, {100, 20, 100}}, {}, false, 100},
      {"a row within 0.001 of finished", {{100, 50, 99.9995}, {100, 50, 100}}, {}, false, 100},
      {"no rows", {}, {}, false, 100},
      {"empty completion counts as nothing", {{100, 50, KX_NaN}, {100, 50, 100}}, {}, false, 50},
      {"a split part", {{50, 100, 0}, {50, 100, 100}}, {}, false, 50},
      {"realisation: only realised rows, rescaled", {{100, 60, 50}, {100, 40, 0}}, {1, 0}, true, 50},
      {"realisation: no realised row", {{100, 60, 50}}, {0}, true, 100},
      {"without realisation mode every row counts", {{100, 60, 50}, {100, 40, 0}}, {1, 0}, false, 30},
  };
  for (const MainCompletionCase& c : cases) {
    protocol.GetList("Konstrukce P")->Clear(true);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      TKXDataObject& row = AddRow("Konstrukce P", c.rows[i]);
      // Cases without a list leave the row as AddRow made it, which counts as realised.
      if (!c.realised.empty()) row.SetByte("Realizace", c.realised[i]);
    }
    // Set in every pass, because the context outlives the loop body and the mode of one case would
    // leak into the next.
    context.realisationMode = c.realisationMode;
    Recompute();
    EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), c.expected) << c.name;
  }
}

struct TotalCase {
  const char* name;
  std::int16_t methodology;
  std::uint8_t appraisalKind;
  std::uint8_t protocolType;
  // The demolition cost and its completion in percent, then the reproduction costs of the main and
  // the other buildings; the costs serve as weights.
  double demolition, demolitionDone, main, other;
  double expected;
};

// Main building 70 %, other buildings 40 %.
TEST_F(ProtocolValuesTest, TotalCompletionByWeights) {
  AddRow("Konstrukce P", {100, 60, 50});
  AddRow("Konstrukce P", {100, 40, 100});
  AddRow("Ostatni stavby", {100, 100, 40});
  protocol.SetDouble("Obvykla cena B", 3000000);  // the future building price, without land
  protocol.SetDouble("Naklady", 1000000);
  // Half-done demolition: (50 + 70) / 2 = 60. Methodology 31 gives 70 where counting the other
  // buildings would give (70 + 9 × 40) / 10 = 43. Standalone, the main building weighs 3 000 000,
  // so 62.5. For protocol type 2 it weighs the budget of 1 000 000, so (70 + 40) / 2 = 55, and in
  // the last case the reproduction cost of 9 000 000 has no effect.
  const TotalCase cases[] = {
      {"no weights", 11, 0, 1, 0, 0, 0, 0, 100},
      {"demolition half done", 11, 0, 1, 1000000, 50, 1000000, 0, 60},
      {"methodology 31 leaves the other buildings out", 31, 0, 1, 0, 0, 1000000, 9000000, 70},
      {"methodology 31 with only other buildings keeps 100", 31, 0, 1, 0, 0, 0, 500000, 100},
      {"standalone: the future building price weighs", 11, 2, 1, 0, 0, 0, 1000000, (70.0 * 3 + 40) / 4},
      {"standalone type 2: the budget weighs", 11, 3, 2, 0, 0, 0, 1000000, 55},
      {"type 2 of the appraisal's own protocol: the budget weighs too", 11, 0, 2, 0, 0, 9000000, 1000000, 55},
  };
  for (const TotalCase& c : cases) {
    context.methodology = c.methodology;
    context.appraisalKind = c.appraisalKind;
    protocol.SetByte("Typ protokolu", c.protocolType);
    protocol.SetDouble("Bouraci prace", c.demolition);
    protocol.SetDouble("Bourani dokonceno", c.demolitionDone);
    protocol.SetDouble("RC stavby", c.main);
    protocol.SetDouble("RC ostatni", c.other);
    Recompute();
    EXPECT_NEAR(protocol.GetDouble("Rozestavenost"), c.expected, 1e-9) << c.name;
    // Where no weight is left, dividing 0 by 0 would give NaN; the completion has to be 100
    // instead.
    EXPECT_FALSE(std::isnan(protocol.GetDouble("Rozestavenost"))) << c.name;
  }
}

// With completion type 1 the total is the user's estimate. The rows still make the main building's
// 20, but the total stays at 35 and the built amount follows it: 35 % of 1 000 000, leaving 650
// 000.
TEST_F(ProtocolValuesTest, EstimatedTotalStaysAndDrivesTheBuiltAmount) {
  AddRow("Konstrukce P", {100, 100, 20});
  protocol.SetByte("Rozestavenost typ", 1);
  protocol.SetDouble("Rozestavenost", 35);
  protocol.SetDouble("RC stavby", 1000000);
  protocol.SetDouble("Naklady", 1000000);
  // A list of its own, so the names found in it below come from this one call.
  ProtocolRefresh edits;
  ConstructionCompletionEdited(protocol, context, edits);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 20);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost"), 35);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Prostaveno"), 350000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("NakladyND"), 650000);
  EXPECT_TRUE(edits.Has("Rozestavenost HS"));
  EXPECT_TRUE(edits.Has("Prostaveno"));
}

// Inputs and results of the split of costs into a part already built and a rest.
struct CostCase {
  const char* name;
  std::uint8_t kind;
  // Prior is the completion at the time of the appraisal, total the present one, both in percent.
  double prior, total, costs;
  bool autoBuilt, autoRest;
  // The built amount already in the protocol; it survives the edit where the automatic switch is
  // off.
  double storedBuilt;
  double built, rest;
};

TEST_F(ProtocolValuesTest, BuiltAmountAndCostsToCompletion) {
  // Kind 2 counts progress since the appraisal: (68 − 20) / (100 − 20) = 0.6, and 0.6 × 1 000 001
  // = 600 000.6 is rounded to 600 001. The rest is found by subtraction, so both parts add up to
  // the costs. The half in the second case goes up: 500 000.5 becomes 500 001. A start of 99.96
  // leaves next to nothing to divide by and counts as fully built.
  const CostCase cases[] = {
      {"kind 2 from 20 % to 68 %", 2, 20, 68, 1000001, true, true, 0, 600001, 400000},
      {"kind 2 from 40 % to 70 %: half", 2, 40, 70, 1000001, true, true, 0, 500001, 500000},
      {"other kinds start from nothing", 0, 40, 70, 1000000, true, true, 0, 700000, 300000},
      {"started at 100 %: all built", 2, 99.96, 70, 1000000, true, true, 0, 1000000, 0},
      {"manual built amount", 2, 20, 68, 1000000, false, true, 250000, 250000, 750000},
      {"manual costs to completion", 2, 20, 68, 1000000, true, false, 0, 600000, 123},
  };
  for (const CostCase& c : cases) {
    protocol.SetByte("Druh posouzeni nakladu", c.kind);
    protocol.SetDouble("VRoz stavby", c.prior);
    protocol.SetDouble("RC stavby", 1000000);
    protocol.SetDouble("RC ostatni", 0);
    protocol.SetDouble("Rozestavenost", c.total);
    protocol.SetDouble("Naklady", c.costs);
    protocol.SetBool("IsAutoProstaveno", c.autoBuilt);
    protocol.SetBool("IsAutoNakladyND", c.autoRest);
    protocol.SetDouble("Prostaveno", c.storedBuilt);
    // Planted before each call: only the case with manual costs to completion may still show 123
    // afterwards.
    protocol.SetDouble("NakladyND", 123);
    CostsEdited(protocol, refresh);
    EXPECT_DOUBLE_EQ(protocol.GetDouble("Prostaveno"), c.built) << c.name;
    EXPECT_DOUBLE_EQ(protocol.GetDouble("NakladyND"), c.rest) << c.name;
  }
}

// Shared figures for the price tests. The land of 1 000 000 taken off leaves a building worth 4
// 000 000 at the start and 8 000 000 when finished. Progress from 20 % to 60 % is (60 − 20) / (100
// − 20), half of the way.
class CurrentPricesTest : public ProtocolValuesTest {
 protected:
  CurrentPricesTest() {
    protocol.SetByte("Druh posouzeni nakladu", 3);
    protocol.SetDouble("Obvykla cena S", 5000000);
    protocol.SetDouble("Obvykla cena B", 9000000);
    protocol.SetDouble("Obvykla cena pozemku B", 1000000);
    protocol.SetDouble("VRoz stavby", 20);
    protocol.SetDouble("RC stavby", 1000000);
    protocol.SetDouble("RC ostatni", 0);
    protocol.SetDouble("Rozestavenost", 60);
    protocol.SetBool("IsBouraciPrace", false);
  }
};

// Half of the growth from 4 000 000 to 8 000 000 gives 6 000 000, and today's land adds 800 000.
// The price without VAT keeps the ratio of the two future prices, 7 500 000 / 9 000 000.
TEST_F(CurrentPricesTest, BuildingPriceGrowsFromTheAppraisalsStart) {
  protocol.SetDouble("Obvykla cena pozemku", 800000);
  protocol.SetDouble("Obvykla cena B bez DPH", 7500000);
  CurrentPriceEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby B"), 8000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby"), 6000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena"), 6800000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena bez DPH"), 6800000.0 * 7500000 / 9000000);
  for (const char* item : {"Obvykla cena stavby B", "Obvykla cena stavby", "Obvykla cena", "Obvykla cena bez DPH"})
    EXPECT_TRUE(refresh.Has(item)) << item;
}

// A kind that grows from nothing takes the total itself: 8 000 000 × 60 % = 4 800 000. A kind that
// starts from the appraisal gets the 6 000 000 of the test above. Kinds 4 and 6 are judged
// together with the building class.
TEST_F(CurrentPricesTest, StartingValueByKindDemolitionAndSwitch) {
  struct Case {
    const char* name;
    std::uint8_t kind;
    std::uint8_t buildingClass;
    bool demolition;
    bool automatic;
    double building;  // "Obvykla cena stavby" afterwards
    double price;     // "Obvykla cena" (land 0)
  };
  const Case cases[] = {
      {"kind 0 grows from nothing with the total", 0, 2, false, true, 4800000, 4800000},
      {"kind 4 outside class 3 grows from nothing", 4, 2, false, true, 4800000, 4800000},
      {"kind 6 in class 3 starts from the appraisal", 6, 3, false, true, 6000000, 6000000},
      // base = 4 000 000 − (5 000 000 − 3 000 000) × 50 % = 3 000 000; + (8 − 3) M × 50 %
      {"demolition half done lowers the start", 3, 2, true, true, 5500000, 5500000},
      {"manual building price is kept", 3, 2, false, false, 1234567, 1234567},
  };
  // The minimum and the finished half of the demolition are set for every case but lower the start
  // only where demolition is switched on, as the third case shows with its unchanged 6 000 000.
  protocol.SetDouble("Obvykla cena Min", 3000000);
  protocol.SetDouble("Bourani dokonceno", 50);
  protocol.SetDouble("Obvykla cena pozemku", 0);
  for (const Case& c : cases) {
    protocol.SetByte("Druh posouzeni nakladu", c.kind);
    context.buildingClass = c.buildingClass;
    protocol.SetBool("IsBouraciPrace", c.demolition);
    protocol.SetBool("IsAutoCenaStavby", c.automatic);
    // An odd figure planted before each call, so a building price that was not recomputed stands
    // out.
    protocol.SetDouble("Obvykla cena stavby", 1234567);
    RecomputeCurrentPrices(protocol, context, refresh);
    EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby"), c.building) << c.name;
    EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena"), c.price) << c.name;
  }
}

TEST_F(CurrentPricesTest, FutureBuildingNeverNegativeAndNoVatWithoutFuturePrice) {
  // The land costs more than the future whole: 500 000 − 1 000 000 is cut to 0.
  protocol.SetDouble("Obvykla cena B", 500000);
  RecomputeCurrentPrices(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby B"), 0);
  // The ratio for the price without VAT would divide by this 0; the result is 0 instead.
  protocol.SetDouble("Obvykla cena B", 0);
  protocol.SetDouble("Obvykla cena B bez DPH", 100);
  RecomputeCurrentPrices(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena bez DPH"), 0);
}

// Within 0.05 of 100 at the appraisal, the price uses the total completion itself.
TEST_F(CurrentPricesTest, PriorNearlyFinishedUsesTheTotal) {
  // Progress counted from here would be (60 − 99.97) / 0.03, a huge negative number, so the 60 %
  // is applied directly: 4 000 000 + 4 000 000 × 60 %.
  protocol.SetDouble("VRoz stavby", 99.97);
  protocol.SetDouble("Obvykla cena pozemku", 0);
  RecomputeCurrentPrices(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby"), 4000000 + 2400000);
}

TEST_F(ProtocolValuesTest, ConstructionPricesMakeBudgetAndShares) {
  // The rows start with a share of 0, so the shares found later can come only from the prices.
  for (double price : {100.0, 100.0, 100.0}) AddRow("Konstrukce P", {100, 0, 100}).SetDouble("Cena", price);
  protocol.SetDouble("Bourani cena", 0);
  ConstructionPriceEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 300);
  double sum = 0;
  for (std::uint16_t i = 0; i < 3; ++i) sum += Row("Konstrukce P", i).GetDouble("UP");
  EXPECT_NEAR(sum, 100, 1e-9);
  // Three equal prices round to 33.33 and leave 0.01, which goes to the first row so that the sum
  // is 100.
  EXPECT_NEAR(Row("Konstrukce P", 0).GetDouble("UP"), 33.34, 1e-9);
  EXPECT_NEAR(Row("Konstrukce P", 2).GetDouble("UP"), 33.33, 1e-9);
  EXPECT_TRUE(refresh.Has("Naklady"));
  // New shares are new weights, so the completion is recomputed and announced along with the
  // budget.
  EXPECT_TRUE(refresh.Has("Rozestavenost HS"));
}

// The budget is the rows' prices plus the demolition, 900 000 + 100 000. The demolition price also
// becomes its weight: (100 × 100 000 + 50 × 900 000) / 1 000 000 = 55.
TEST_F(ProtocolValuesTest, DemolitionPriceJoinsTheBudgetAndTheWeights) {
  AddRow("Konstrukce P", {100, 100, 50}).SetDouble("Cena", 900000);
  protocol.SetDouble("RC stavby", 900000);
  protocol.SetDouble("Bourani dokonceno", 100);
  protocol.SetDouble("Bourani cena", 100000);
  DemolitionPriceEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 1000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bouraci prace"), 100000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost"), (100.0 * 100000 + 50.0 * 900000) / 1000000);
}

TEST_F(ProtocolValuesTest, RealisationChoiceRepaintsAndRecomputes) {
  AddRow("Konstrukce P", {100, 50, 20});
  AddRow("Konstrukce P", {100, 50, 100});
  context.realisationMode = true;
  // With this row out, the other one alone decides and gives 100; counting both would give 60.
  Row("Konstrukce P", 0).SetByte("Realizace", 0);
  ConstructionRealisationEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 100);
  // The list itself is announced besides the figures, since the choice changes how its rows are
  // shown.
  EXPECT_TRUE(refresh.Has("Konstrukce P"));
  EXPECT_TRUE(refresh.Has("Rozestavenost"));
}

// Completion is written into the rows of both lists and the totals follow from them, so both lists
// are announced for repainting.
TEST_F(ProtocolValuesTest, SetTo100FinishesEveryRow) {
  AddRow("Konstrukce P", {100, 50, 10});
  AddRow("Konstrukce P", {100, 50, 30});
  AddRow("Ostatni stavby", {100, 100, 0});
  SetCompletionTo100(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 100);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost OS"), 100);
  EXPECT_TRUE(refresh.Has("Konstrukce P"));
  EXPECT_TRUE(refresh.Has("Ostatni stavby"));
}

TEST_F(ProtocolValuesTest, CompletionModeLabelsAndWhenItActs) {
  AddRow("Konstrukce P", {100, 100, 30});
  protocol.SetByte("Rozestavenost typ", 1);
  protocol.SetByte("Typ zpravy", 0);
  auto estimated = CompletionModeChanged(protocol, context, true, refresh);
  // Guards the access below: the function may return nothing, as the second call shows.
  ASSERT_TRUE(estimated);
  EXPECT_TRUE(estimated->totalEditable);
  protocol.SetByte("Rozestavenost typ", 0);
  protocol.SetByte("Typ zpravy", 2);
  // With report type 2 and the flag true the call does nothing and returns nothing, so the main
  // building stays at 0 instead of the 30 its row would give. The same call with false acts.
  EXPECT_FALSE(CompletionModeChanged(protocol, context, true, refresh));
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 0);
  auto computed = CompletionModeChanged(protocol, context, false, refresh);
  ASSERT_TRUE(computed);
  EXPECT_FALSE(computed->totalEditable);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Rozestavenost HS"), 30);
}

TEST_F(ProtocolValuesTest, StandaloneLandPriceFollowsTheFutureOneUnlessManual) {
  protocol.SetDouble("Obvykla cena pozemku B", 700000);
  // A planted 1 shows whether the price of the present land was touched.
  protocol.SetDouble("Obvykla cena pozemku", 1);
  FutureLandPriceEdited(protocol, context, refresh);
  // Outside a standalone protocol the land price does not follow. Kind 2 below makes it
  // standalone, and then only the manual switch holds it back.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena pozemku"), 1);
  context.appraisalKind = 2;
  protocol.SetBool("IsManualCenaPozemku", true);
  FutureLandPriceEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena pozemku"), 1);
  protocol.SetBool("IsManualCenaPozemku", false);
  FutureLandPriceEdited(protocol, context, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena pozemku"), 700000);
}

// The new state of a switch is passed in, and the two switches work in opposite directions: an
// automatic one recomputes when turned on, a manual one when turned off.
TEST_F(ProtocolValuesTest, SwitchesRecomputeOnlyWhenTurnedTheRightWay) {
  protocol.SetDouble("Naklady", 1000);
  protocol.SetDouble("Rozestavenost", 50);
  protocol.SetByte("Druh posouzeni nakladu", 0);
  protocol.SetDouble("Prostaveno", 1);
  AutomaticSwitchChanged(protocol, context, "IsAutoProstaveno", false, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Prostaveno"), 1);
  AutomaticSwitchChanged(protocol, context, "IsAutoProstaveno", true, refresh);
  // Half of the costs of 1000, in place of the planted 1.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Prostaveno"), 500);
  protocol.SetDouble("Obvykla cena pozemku", 10);
  AutomaticSwitchChanged(protocol, context, "IsManualCenaPozemku", true, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena"), 0);
  AutomaticSwitchChanged(protocol, context, "IsManualCenaPozemku", false, refresh);
  // No building price is set, so the current price is the land's 10 alone.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena"), 10);
}

}  // namespace
}  // namespace protocolvaluestest
