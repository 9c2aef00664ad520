/*
 * Checks the yield method's arithmetic from incomes and costs to the final value, for the market
 * variants and the ČKOM ones. A test fills the yield object, calls Compute, and then reads three
 * outputs: the totals written back into the yield object, the printed figures and flags in
 * yieldResults, and the short summary in detail. Most expected numbers can be recalculated by
 * hand, and they fix where rounding happens, which is as much a part of the contract as the
 * formulas. Loops over several cases call SetUp again, because incomes would otherwise add up from
 * one case to the next.
 */
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/document/ValuationFixture.h"

#include <chrono>
#include <cmath>

namespace {

class YieldMethodComputationTest : public ValuationTest {
 protected:
  // Starts fully let, so the yields equal the incomes unless a test says otherwise. When called
  // again within a test it does not reset buildings or detail.
  void SetUp() override {
    ValuationTest::SetUp();
    yield->SetDouble("Procento pronajmuti", 100);
  }

  // Picks the computation by comparing variant numbers, which relies on every ČKOM variant being
  // numbered from yvCkomConstant upwards and every market variant below it.
  double Compute(std::uint8_t variant) {
    const YieldMethodContext context{root.get(), variant, false, false, buildings};
    if (variant >= yvCkomConstant) return ComputeCkomYieldVariant(context, yield.get(), yieldResults.get(), &detail);
    return ComputeMarketYieldVariant(context, yield.get(), yieldResults.get(), &detail);
  }

  double Result(const char* item) { return yieldResults->GetDouble(item); }

  // Value of the buildings handed in by the caller. When set it is the reproduction price, as in
  // CostsOnTheirBases; when empty the price comes from the yield object.
  std::optional<double> buildings;
  ValuationDetail detail;
};

// Incomes 100000 and 20000 let at 95 %, maintenance 1 % of 2000000 and a rate of 6 %.
TEST_F(YieldMethodComputationTest, ConstantProfitForEver) {
  // The arguments are the yearly income, the area, the income's own rate and its type. The area of
  // type 0 counts as building area, that of type 6 as land.
  AddIncome(100000, 100, KX_NaN, 0);
  AddIncome(20000, 20, KX_NaN, 6);
  yield->SetDouble("Procento pronajmuti", 95);
  yield->SetDouble("Reprodukci cena", 2000000);
  yield->SetDouble("Udrzba P", 1);
  yield->SetDouble("Urok", 6);
  // 120000 × 0.95 = 114000, less maintenance of 20000 leaves 94000, and 94000 / 0.06 = 1566666.67.
  EXPECT_EQ(Compute(yvConstantPerpetual), 1566666.67);
  EXPECT_EQ(yield->GetDouble("Prijmy celkem"), 120000);
  EXPECT_EQ(yield->GetDouble("Vynosy celkem"), 114000);
  EXPECT_EQ(yield->GetDouble("Udrzba H"), 20000);
  EXPECT_EQ(yield->GetDouble("Naklady celkem"), 20000);
  EXPECT_EQ(yield->GetDouble("Zisk"), 94000);
  EXPECT_EQ(yield->GetDouble("Cena"), 1566666.67);
  EXPECT_EQ(Result("RC"), 2000000);
  EXPECT_EQ(Result("PP"), 120);
  EXPECT_EQ(Result("Plocha staveb"), 100);
  EXPECT_EQ(Result("Plocha pozemku"), 20);
  // The average price per unit of area uses the full incomes, before the occupancy of 95 %: 120000
  // / 120 = 1000.
  EXPECT_EQ(Result("Prumer JC"), 1000);
  EXPECT_DOUBLE_EQ(Result("Urocitel"), 1.06);
  EXPECT_STREQ(yieldResults->GetString("Varianta").c_str(), "Konstantní zisk po neomezenou dobu"_cp);
  EXPECT_TRUE(yieldResults->GetBool("IsKonstatniZiskRez"));
  EXPECT_STREQ(Element(*yield, "Vynosy", 0).GetString("Typ str").c_str(), "Obytné prostory"_cp);
  EXPECT_EQ(detail.yields, 114000);
  EXPECT_EQ(detail.costs, 20000);
  EXPECT_EQ(detail.profit, 94000);
  EXPECT_EQ(detail.rate, 6);
  EXPECT_EQ(detail.priceBO, 1566666.67);
}

TEST_F(YieldMethodComputationTest, CostsOnTheirBases) {
  AddIncome(100000, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 5);
  buildings = 500000;
  // The items ending in D choose the basis of a cost: 0 is a rate of the reproduction price, 1 a
  // rate of the yields, 2 a fixed amount.
  yield->SetByte("Udrzba D", 0);
  yield->SetDouble("Udrzba P", 2);
  yield->SetByte("Provoz D", 1);
  yield->SetDouble("Provoz P", 10);
  yield->SetByte("Pojisteni D", 2);
  yield->SetDouble("Pojisteni H", 1234.5);
  // Basis 7 is none of the known ones, so the 999 is left out: 10000 + 10000 + 1234.5 = 21234.5.
  yield->SetByte("Dan D", 7);
  yield->SetDouble("Dan H", 999);
  yield->SetByte("Ostatni D", 0);
  yield->SetDouble("Ostatni P", KX_NaN);
  // The profit is rounded before it is capitalised: 78766 / 0.05 = 1575320, whereas the unrounded
  // 78765.5 would give 1575310.
  EXPECT_EQ(Compute(yvConstantPerpetual), 1575320);
  EXPECT_EQ(Result("RC"), 500000);
  EXPECT_EQ(yield->GetDouble("Udrzba H"), 10000);
  EXPECT_EQ(yield->GetDouble("Provoz H"), 10000);
  EXPECT_EQ(yield->GetDouble("Ostatni H"), 0);
  EXPECT_EQ(yield->GetDouble("Naklady celkem"), 21234.5);
  // 100000 − 21234.5 = 78765.5 rounds half up to 78766.
  EXPECT_EQ(yield->GetDouble("Zisk"), 78766);
  EXPECT_STREQ(yieldResults->GetString("Pojisteni sazba").c_str(), "Stanoveny částkou"_cp);
  // Rates are written with the user's decimal separator, Czech by default.
  EXPECT_STREQ(yieldResults->GetString("Udrzba sazba").c_str(), "2,00 %  z RC");
  EXPECT_STREQ(yieldResults->GetString("Provoz sazba").c_str(), "10,00 %  z výnosů"_cp);
}

// A bank with automatic maintenance takes it as a rate of the reproduction price whatever
// basis is chosen.
TEST_F(YieldMethodComputationTest, AutomaticMaintenance) {
  SetTitlePage(1011, 11);
  AddIncome(100000, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 5);
  yield->SetDouble("Reprodukci cena", 1000000);
  yield->SetByte("Udrzba D", 2);
  yield->SetDouble("Udrzba H", 1);
  yield->SetDouble("Udrzba P", 3);
  Compute(yvConstantPerpetual);
  // 3 % of 1000000, although basis 2 with an amount of 1 was chosen.
  EXPECT_EQ(yield->GetDouble("Udrzba H"), 30000);
  EXPECT_TRUE(yieldResults->GetBool("IsAutoUdrzba"));
}

TEST_F(YieldMethodComputationTest, RateWeightedByTheIncomes) {
  AddIncome(100000, KX_NaN, 5, 0);
  AddIncome(50000, KX_NaN, 8, 0);
  // Has a rate but no income, so its 99 must carry no weight.
  AddIncome(KX_NaN, KX_NaN, 99, 0);
  // The rate is (100000 × 5 + 50000 × 8) / 150000 = 6, and the value 150000 / 0.06. Capitalising
  // each income at its own rate would give 2625000 instead.
  EXPECT_EQ(Compute(yvConstantPerpetualMix), 2500000);
  EXPECT_EQ(yield->GetDouble("Urok"), 6);
  // The summary does not take the weighted 6 but the 8 of the second income.
  EXPECT_EQ(detail.rate, 8);
  // No income has an area, so the average and the area stay empty instead of becoming 0.
  EXPECT_TRUE(std::isnan(Result("Prumer JC")));
  EXPECT_TRUE(std::isnan(Result("Plocha pozemku")));
}

struct PeriodCase {
  std::uint8_t variant;
  std::uint16_t years;
  double rest;
  double value;
};

// 100000 a year at 5 %: over at most 100 years, with the rest sold at the end.
TEST_F(YieldMethodComputationTest, ConstantProfitForAPeriod) {
  // 100000 × (1 − 1.05^-100) / 0.05 = 1984791.02; 150 years and an empty period both count as 100.
  // The rest adds 1000000 / 1.05^100 = 7604.49. The rate comes from the income, as no common rate
  // is set.
  const PeriodCase cases[] = {{yvConstantPeriod, 150, 0, 1984791.02},
                              {yvConstantPeriod, kEmptyWord, 0, 1984791.02},
                              {yvConstantPeriodSale, 100, 1000000, 1984791.02 + 7604.49}};
  for (const PeriodCase& c : cases) {
    SetUp();
    AddIncome(100000, KX_NaN, 5, 0);
    yield->SetWord("Doba uroceni", c.years);
    yield->SetDouble("Zbytek", c.rest);
    EXPECT_DOUBLE_EQ(Compute(c.variant), c.value) << int(c.variant) << " " << c.years;
    EXPECT_TRUE(yieldResults->GetBool("IsDobaPronajmuti"));
  }
}

// A bank that capitalises over the rental period uses the annuity factor to six decimals.
TEST_F(YieldMethodComputationTest, RentalPeriodAnnuity) {
  SetTitlePage(1021, 11);
  AddIncome(100000, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 5);
  yield->SetWord("Doba pronajmuti", 10);
  // 7.721735 × 100000.
  EXPECT_EQ(Compute(yvConstantPerpetual), 772173.5);
  EXPECT_EQ(Result("Zasobitel"), 7.721735);
  EXPECT_TRUE(yieldResults->GetBool("IsZasobitel"));
  // The function itself is checked only to a tolerance; the six decimals are checked on the stored
  // factor above.
  EXPECT_NEAR(AnnuityFactor(5, 10), 7.7217, 0.00005);
}

TEST_F(YieldMethodComputationTest, NoRateNoValue) {
  AddIncome(100000, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 0);
  EXPECT_EQ(Compute(yvConstantPerpetual), 0);
  EXPECT_EQ(yield->GetDouble("Cena"), 0);
}

// Profits of 1000 and 2000 at 10 %, the last one kept for ever or, with a sale of 500000 after
// five years, for the remaining three.
TEST_F(YieldMethodComputationTest, VariableProfit) {
  // For yvVariable the first profit gives 1000 / 1.1 = 909.09. The second, kept for ever, is worth
  // 2000 / 0.1 = 20000 a year before it falls due, so 20000 / 1.1 = 18181.82, together 19090.91.
  const struct {
    std::uint8_t variant;
    double value;
  } cases[] = {{yvVariable, 19090.91}, {yvVariableSale, 3111279.10}};
  for (const auto& c : cases) {
    SetUp();
    AddYearlyProfit(1000);
    AddYearlyProfit(2000);
    yield->SetDouble("Urok", 10);
    yield->SetWord("Doba uroceni", 5);
    yield->SetDouble("Zbytek", 500000);
    EXPECT_DOUBLE_EQ(Compute(c.variant), c.value) << int(c.variant);
    // The plain sum of the yearly profits, not discounted.
    EXPECT_EQ(yield->GetDouble("Zisk"), 3000);
    EXPECT_DOUBLE_EQ(Result("Urocitel"), 1.1);
    EXPECT_TRUE(yieldResults->GetBool("IsPromenlivyZisk"));
    // For variable profits the summary carries the value in its profit field, and the yields stay
    // 0 because no incomes were added.
    EXPECT_DOUBLE_EQ(detail.profit, c.value);
    EXPECT_EQ(detail.yields, 0);
  }
}

// Without a rate the profits are not discounted at 100 %: the variant has no value and the
// check reports the rate.
TEST_F(YieldMethodComputationTest, VariableProfitWithoutRateHasNoValue) {
  for (double rate : {0.0, double(KX_NaN)}) {
    SetUp();
    AddYearlyProfit(1000);
    yield->SetDouble("Urok", rate);
    EXPECT_EQ(Compute(yvVariable), 0) << rate;
    EXPECT_EQ(yield->GetDouble("Zisk"), 1000);
  }
}

TEST_F(YieldMethodComputationTest, CostOfReachingTheValuedState) {
  AddIncome(100000, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 5);
  yield->SetDouble("Uvedeni do stavu H", 250000.5);
  // 100000 / 0.05 = 2000000 is kept as the gross value, and the cost is taken off afterwards
  // without further rounding.
  EXPECT_EQ(Compute(yvConstantPerpetual), 1749999.5);
  EXPECT_EQ(Result("Hruba VH"), 2000000);
  EXPECT_TRUE(yieldResults->GetBool("IsUDS"));
  EXPECT_EQ(yield->GetDouble("Cena"), 1749999.5);
  // The apartment building variant adds no value here, so the deduction alone remains; the result
  // is not held at 0.
  EXPECT_EQ(Compute(yvApartmentBuilding), -250000.5);
}

TEST_F(YieldMethodComputationTest, EconomicLifetime) {
  // Fixes the current year at 2026, from which the ages below are counted.
  rtl_clock::FixedTime now(std::chrono::sys_days(std::chrono::year(2026) / 6 / 15));
  struct Case {
    const char* name;
    std::uint16_t type;
    std::uint16_t built;
    std::uint32_t reconstruction;
    std::uint16_t reconstructed;
    const char* completed;
    std::uint16_t lifetime;
  };
  // Types 121 and 11 both start from 40 years. Built in 2000 leaves 40 − 26 = 14. A house ignores
  // the year built: a reconstruction in 1990 leaves 4, even with completion in 1950, and otherwise
  // completion in 2010 leaves 24. An age of 51 gives 0, not a negative number. An unknown or
  // unreadable year leaves the full 40.
  const Case cases[] = {
      {"commercial, built 2000", 121, 2000, 0, kEmptyWord, "", 14},
      {"commercial, year unknown", 121, kEmptyWord, 0, kEmptyWord, "", 40},
      {"house reconstructed 1990", 11, 2000, 1, 1990, "1950", 4},
      {"house completed 1975", 11, 2000, 0, 1990, "1975", 0},
      {"house completed 2010", 11, 2000, 0, 1990, "2010", 24},
      {"completion not a year", 11, 2000, 0, 1990, "1975/6", 40},
      {"type without lifetime", 13, 2000, 0, 1990, "2010", 0},
  };
  for (const Case& c : cases) {
    SetUp();
    SetTitlePage(11, c.type);
    yield->SetWord("Rok vystavby", c.built);
    root->SetDword("Nalez.Rekonstrukce", c.reconstruction);
    root->SetWord("Nalez.Rok celkove rekonstrukce", c.reconstructed);
    root->SetString("Nalez.Datum dokonceni", c.completed);
    Compute(yvConstantPerpetual);
    EXPECT_EQ(yield->GetWord("Ekonomicka zivotnost"), c.lifetime) << c.name;
  }
}

TEST_F(YieldMethodComputationTest, EnglishVariantTextsAndGranularity) {
  // Built by hand because Compute passes false for both flags. With both set, the text is English
  // and the flag ending in Kom is set, where the constant profit test above expects the one ending
  // in Rez.
  const YieldMethodContext context{root.get(), yvConstantPeriodSale, true, true, std::nullopt};
  yield->SetDword("Granularity", 2);
  // The summary is optional: null is passed for it here.
  ComputeMarketYieldVariant(context, yield.get(), yieldResults.get(), nullptr);
  EXPECT_STREQ(yieldResults->GetString("Varianta").c_str(), "Constant profit over a period of time with a sale at the end");
  EXPECT_TRUE(yieldResults->GetBool("IsProdejNaKonci"));
  EXPECT_TRUE(yieldResults->GetBool("IsKonstatniZiskKom"));
  EXPECT_TRUE(yieldResults->GetBool("GranularityObjects"));
  EXPECT_FALSE(yieldResults->GetBool("GranularityRooms"));
}

// Stands in for the real namer and puts the id into the name, so the test can see which type was
// asked for.
TKXString NameSpaceType(TKXList*, std::uint32_t id) {
  TKXString name;
  name.PrintF("prostor %u", id);
  return name;
}

// Incomes taken from the space list are named by their space type and headed by their object.
TEST_F(YieldMethodComputationTest, SpaceIncomesAreNamedByTheirType) {
  InstallSpaceTypeNamer(NameSpaceType);
  TKXDataClassObject& income = AddIncome(1000, 10, KX_NaN, 1101);
  income.SetBool("Take", true);
  income.SetBool("IsHeader", true);
  income.SetString("Objekt", "Dům A"_cp);
  Compute(yvConstantPerpetual);
  // The namer is shared by the whole program, so it is removed before the checks and cannot reach
  // other tests.
  InstallSpaceTypeNamer(nullptr);
  EXPECT_STREQ(income.GetString("Typ str").c_str(), "prostor 1101");
  EXPECT_STREQ(income.GetString("HeaderDesc").c_str(), "Objekt: Dům A"_cp);
  EXPECT_EQ(Result("Plocha staveb"), 10);
}

TEST_F(YieldMethodComputationTest, OtherIncomesAreHeadedByParcel) {
  for (const char* parcel : {"12/1", "12/1", "13"}) {
    TKXDataClassObject& income = AddIncome(1000, 10, KX_NaN, 8000);
    income.SetString("Parcelni cislo", parcel);
    income.SetString("Objekt", "Garáže"_cp);
  }
  Compute(yvConstantPerpetual);
  // A header opens each run of the same parcel, so the repeated 12/1 gets none.
  const bool headers[] = {true, false, true};
  for (std::uint16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Element(*yield, "Vynosy", i).GetBool("IsHeader"), headers[i]) << i;
    EXPECT_STREQ(Element(*yield, "Vynosy", i).GetString("Typ str").c_str(), "Garáže"_cp);
  }
  EXPECT_STREQ(Element(*yield, "Vynosy", 0).GetString("HeaderDesc").c_str(), "Ostatní výnosy"_cp);
  // Type 8000 counts as land, 3 × 10. The building area is then 0, not empty, because there are
  // areas to sum.
  EXPECT_EQ(Result("Plocha pozemku"), 30);
  EXPECT_EQ(Result("Plocha staveb"), 0);
}

// The ČKOM split of 78500 a year over 30 years at 5 % into building and land.
TEST_F(YieldMethodComputationTest, CkomSplitsTheValue) {
  AddIncome(100000, 100, KX_NaN, 0);
  yield->SetDouble("Ztrata najemneho", 10);
  yield->SetDouble("Reprodukci cena", 1000000);
  yield->SetDouble("Udrzba P", 1);
  yield->SetDouble("Dan H", 1000);
  yield->SetDouble("Ostatni H", KX_NaN);
  yield->SetDouble("Dan pozemek H", 500);
  yield->SetDouble("Urok", 5);
  yield->SetWord("Doba pronajmuti", 30);
  // A loss of 10 % leaves 90000. The building costs 10000 + 1000, with the empty item as 0, and
  // the land 500, so the profit is 78500.
  EXPECT_EQ(Compute(yvCkomConstant), 1219000);
  EXPECT_EQ(yield->GetDouble("Vynosy celkem"), 90000);
  EXPECT_EQ(yield->GetDouble("Naklady stavba"), 11000);
  EXPECT_EQ(yield->GetDouble("Naklady pozemek"), 500);
  EXPECT_EQ(yield->GetDouble("Naklady celkem"), 11500);
  EXPECT_EQ(yield->GetDouble("Zisk"), 78500);
  EXPECT_DOUBLE_EQ(Result("W"), 95.25);
  EXPECT_DOUBLE_EQ(Result("PHR"), 4.75);
  EXPECT_DOUBLE_EQ(Result("PPN"), 4.31);
  EXPECT_EQ(Result("Zasobitel"), 15.372);
  // 78500 × 15.372 = 1206702, rounded to thousands. The parts are rounded one by one: 1207000 and
  // the 13000 of PHP add up to 1220000, not to the 1219000 of the result, so the printed parts
  // need not sum to the total.
  EXPECT_EQ(Result("VHNEM"), 1207000);
  EXPECT_EQ(Result("FHP"), 55000);
  EXPECT_EQ(Result("PHP"), 13000);
  EXPECT_EQ(Result("VHPOZ"), 52000);
  EXPECT_NEAR(Result("CVPOZ"), 2561.1636, 0.0001);
  EXPECT_NEAR(Result("PPNEM"), 95.868575, 0.000001);
  EXPECT_NEAR(Result("PPPOS"), 1.035993, 0.000001);
  EXPECT_EQ(Result("Prumer JC"), 1000);
  EXPECT_TRUE(yieldResults->GetBool("IsDobaPronajmuti"));
  EXPECT_EQ(detail.rate, 5);
}

TEST_F(YieldMethodComputationTest, CkomWithGrowingIncome) {
  AddIncome(78500, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 6);
  yield->SetDouble("Progres", 2);
  yield->SetWord("Doba pronajmuti", 30);
  EXPECT_EQ(Compute(yvCkomGrowing), 1356000);
  // (1 − (1.02 / 1.06)^30) / (0.06 − 0.02) = 17.116.
  EXPECT_EQ(Result("Zasobitel"), 17.116);
  EXPECT_TRUE(yield->GetBool("IsProgres"));
  // An empty growth rate is no growth, as with constant income, not an empty value.
  yield->SetDouble("Progres", KX_NaN);
  EXPECT_EQ(Compute(yvCkomGrowing), Compute(yvCkomConstant));
  // The order in which the two calls above run is not fixed, but both must leave this same factor,
  // (1 − 1.06^-30) / 0.06.
  EXPECT_EQ(Result("Zasobitel"), 13.765);
}

// With inflation the income grows by the growth and, compounded with it, by inflation.
TEST_F(YieldMethodComputationTest, CkomWithInflationCompoundsTheGrowth) {
  AddIncome(78500, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 6);
  yield->SetWord("Doba pronajmuti", 30);
  // Growth and inflation are interchangeable when one of them is 0 or empty. Growth of 2 with
  // inflation of 1 acts as 3.02 %, giving 19.293; their plain sum of 3 % would give about 19.246.
  struct {
    double progress, inflation, factor;
  } cases[] = {{2, 0, 17.116}, {0, 2, 17.116}, {2, KX_NaN, 17.116}, {2, 1, 19.293}, {KX_NaN, KX_NaN, 13.765}};
  for (const auto& c : cases) {
    yield->SetDouble("Progres", c.progress);
    yield->SetDouble("Inflace", c.inflation);
    Compute(yvCkomInflation);
    EXPECT_EQ(Result("Zasobitel"), c.factor) << c.progress << " " << c.inflation;
  }
  // The last case left both items empty, so these flags follow the variant and not the values.
  EXPECT_TRUE(yield->GetBool("IsProgres"));
  EXPECT_TRUE(yield->GetBool("IsInflace"));
  EXPECT_TRUE(yieldResults->GetBool("IsDobaPronajmuti"));
  yield->SetDouble("Progres", 2);
  yield->SetDouble("Inflace", 0);
  EXPECT_EQ(Compute(yvCkomInflation), Compute(yvCkomGrowing));
}

TEST_F(YieldMethodComputationTest, CkomWithInflationAtTheRateHasNoValue) {
  AddIncome(78500, KX_NaN, KX_NaN, 0);
  // 1.02 × 1.01 need not be exactly 1.0302 in binary, so the rate has to be recognised as equal
  // despite rounding.
  yield->SetDouble("Urok", 3.02);
  yield->SetDouble("Progres", 2);
  yield->SetDouble("Inflace", 1);
  EXPECT_EQ(Compute(yvCkomInflation), 0);
  EXPECT_TRUE(std::isnan(Result("Zasobitel")));
}

// A rate equal to the growth leaves the annuity undefined: no value, and no infinity or NaN in
// the results.
TEST_F(YieldMethodComputationTest, CkomRateEqualToGrowthHasNoValue) {
  AddIncome(78500, KX_NaN, KX_NaN, 0);
  yield->SetDouble("Urok", 3);
  yield->SetDouble("Progres", 3);
  EXPECT_EQ(Compute(yvCkomGrowing), 0);
  EXPECT_EQ(yield->GetDouble("Cena"), 0);
  // The total and the factor are left as the empty value, while the returned value, the price and
  // the summary are 0.
  EXPECT_TRUE(std::isnan(Result("VHCEL")));
  EXPECT_TRUE(std::isnan(Result("Zasobitel")));
  EXPECT_EQ(detail.priceVO, 0);
}

}  // namespace
