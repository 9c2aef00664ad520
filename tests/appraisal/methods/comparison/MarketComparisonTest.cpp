/*
 * Computes the value of a property from comparable sales and checks the figures, texts and flags
 * left behind. A comparable's price is divided by its area, multiplied by its total coefficient
 * and averaged; the average times the property's own area gives the value. The methodology and
 * property type in the context decide on rounding, on the use of coefficients and on which area
 * counts. Input and intermediate figures stay in the method's record, while the results record is
 * created anew for each computation. The consistency check and the apartment-building variant are
 * tested at the end.
 */
#include "appraisal/methods/comparison/market/MarketComparison.h"

#include "ComparisonTesting.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using comparisontesting::Codes;

class MarketComparisonTest : public testing::Test {
 protected:
  // Both registrations precede the fixtures, because the fixture's own data member is already
  // built from a registered class.
  static void SetUpTestSuite() {
    RegisterMarketComparisonClasses();
    comparisontesting::DeclareComparisonTestRoot();
  }

  // A building under methodology 1, areas typed by the user, no questions.
  MarketComparisonContext Context(std::int16_t methodology = 1, std::int16_t type = 11) const {
    // The members are filled by position: after the codes and the rules come the decimal comma and
    // the switch for English texts. Inserting a member into the context means revisiting this
    // line.
    return {Codes(methodology, type), FindComparisonRules(methodology), nullptr, ',', false, nullptr};
  }

  TKXDataClassObject& AddComparable(double price, double area, double coefficient) {
    return AddComparableTo(data, price, area, coefficient);
  }

  // Takes the owner as a parameter so that a test can fill a method record other than the
  // fixture's. Whatever is not set here keeps its default, including the flag that lets the
  // comparable take part in the prices.
  static TKXDataClassObject& AddComparableTo(TKXDataObject& owner, double price, double area, double coefficient) {
    TKXDataClassObject& comparable = Append(owner, "Seznam");
    comparable.SetDouble("Cena", price);
    comparable.SetDouble("Plocha", area);
    comparable.SetDouble("KC", coefficient);
    return comparable;
  }

  // Works for a comparable and for the method itself, as both have a list of this name.
  static void AddCoefficient(TKXDataObject& owner, const char* name, const char* description, double value) {
    TKXDataClassObject& coefficient = Append(owner, "Koeficienty");
    coefficient.SetString("Nazev", name);
    coefficient.SetString("Popis", description);
    coefficient.SetDouble("Hodnota", value);
  }

  double Compute(const MarketComparisonContext& context, ValuationDetail* detail = nullptr) {
    // The old results are destroyed and built again, so no flag carries over. The data record is
    // not reset: prices and variation coefficients of one run are still there in the next, which
    // several tests rely on.
    results.emplace(&DC_POROVNAVACI_TRH_V);
    return ComputeMarketComparisonVariant(context, data, *results, detail);
  }

  TKXDataClassObject data{&DC_POROVNAVACI_TRH};
  // Typed afresh by every computation.
  std::optional<TKXDataClassObject> results;
};

TEST_F(MarketComparisonTest, AveragesTheAdjustedUnitPricesOfThreeComparables) {
  AddComparable(3150000, 61.3, 0.95);
  AddComparable(2890000, 55.2, 1.02);
  AddComparable(3400000, 66.0, 1.0);
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 58.77);
  ValuationDetail detail;
  EXPECT_EQ(Compute(Context(), &detail), 3009024);
  // The unit price is rounded before the coefficient is applied: 3150000 / 61.3 = 51386.6 becomes
  // 51387, and 51387 × 0.95 = 48817.65 becomes 48818. Applying 0.95 to the unrounded price would
  // give 48817.
  const double adjusted[] = {48818, 53402, 51515};
  const double unit[] = {51387, 52355, 51515};
  for (std::uint16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Element(data, "Seznam", i).GetDouble("UCena"), adjusted[i]) << i;
    EXPECT_EQ(Element(data, "Seznam", i).GetDouble("JCena"), unit[i]) << i;
  }
  // The average of the adjusted prices, 51245, is rounded to hundreds before it is multiplied:
  // 51200 × 58.77 = 3009024. The unrounded average remains in PHAVG JC.
  EXPECT_EQ(results->GetDouble("Prum_jedn_cena"), 51200);
  EXPECT_EQ(results->GetDouble("Compute cena"), 3009024);
  EXPECT_EQ(results->GetDouble("VymeraJC"), 58.77);
  EXPECT_EQ(results->GetDouble("Cena"), 3009024);
  EXPECT_EQ(data.GetDouble("Porovnavaci hodnota"), 3009024);
  // Standard deviation in percent of the mean, dividing by the number of comparables and not by
  // one less. VK1 uses the unit prices (429.3 / 51752.3) and VK2 the adjusted ones (1881.1 /
  // 51245).
  EXPECT_EQ(data.GetDouble("VK1"), 0.83);
  EXPECT_EQ(data.GetDouble("VK2"), 3.67);
  EXPECT_EQ(data.GetDouble("PHMIN JC"), 48818);
  EXPECT_EQ(data.GetDouble("PHMAX JC"), 53402);
  EXPECT_EQ(data.GetDouble("PHAVG JC"), 51245);
  EXPECT_NEAR(data.GetDouble("JCena"), 51200, 1e-6);
  EXPECT_EQ(std::string(results->GetString("PlochaLabel").c_str()), "započitatelná plocha"_cp);
  EXPECT_TRUE(results->GetBool("IsPorovZP"));
  EXPECT_FALSE(results->GetBool("IsPorovJednotka"));
  EXPECT_EQ(detail.filled, 0x01004024u);
  EXPECT_EQ(detail.priceVO, 3009024);
  EXPECT_EQ(detail.area, 58.77);
  EXPECT_NEAR(detail.unitPrice, 51200, 1e-6);
}

// Where the unit price is typed by hand, the report's "unit price × area" is that price, so that
// the printed product is the printed value; without it, the average rounded to hundreds.
TEST_F(MarketComparisonTest, TheReportedUnitPriceIsTheOneTheValueIsComputedWith) {
  // The unit prices 47273, 45565 and 43542 average exactly 45460, the same as the typed price. The
  // two methodologies therefore differ only by the rounding to 45500, which makes 4200 over 105
  // m2.
  AddComparable(5200000, 110, 1.0);
  AddComparable(5650000, 124, 1.0);
  AddComparable(4180000, 96, 1.0);
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 105);
  data.SetDouble("JCena", 45460);
  const std::tuple<std::int16_t, double, double> cases[] = {{7, 45460, 4773300}, {1, 45500, 4777500}};
  for (const auto& [methodology, unitPrice, value] : cases) {
    EXPECT_EQ(Compute(Context(methodology)), value) << methodology;
    EXPECT_EQ(results->GetDouble("Prum_jedn_cena"), unitPrice) << methodology;
    EXPECT_EQ(results->GetDouble("Prum_jedn_cena") * results->GetDouble("VymeraJC"), value) << methodology;
    // A computation writes the unit price it used back into the data, so the typed one is restored
    // for the next case.
    data.SetDouble("JCena", 45460);
  }
}

struct EvaluationCase {
  std::int16_t methodology;
  const char* description;
  char separator;
  bool english;
  const char* expected;
};

TEST_F(MarketComparisonTest, WritesEachComparablesEvaluation) {
  // Under 1 a coefficient without a description is dropped, leaving the bare heading, while under
  // 41 it is still listed and gets an additional empty part. Under 7 the number is omitted.
  // English changes the heading alone; the decimal point comes from the separator, which is set
  // independently.
  const EvaluationCase cases[] = {
      {1, "horší"_cp, ',', false, "Hodnocení: Lokalita - horší - koeficient 0,95; "_cp},
      {41, "horší"_cp, ',', false, "Hodnocení: Lokalita - horší -  - koeficient 0,95; "_cp},
      {41, "", ',', false, "Hodnocení: Lokalita -  - koeficient 0,95; "_cp},
      {1, "", ',', false, "Hodnocení: "_cp},
      {7, "horší"_cp, ',', false, "Hodnocení: Lokalita - horší; "_cp},
      {1, "horší"_cp, '.', true, "Evaluation: Lokalita - horší - koeficient 0.95; "_cp},
  };
  for (const EvaluationCase& c : cases) {
    // The text can be built for a comparable that belongs to no method and has no price.
    TKXDataClassObject comparable(&DC_POROV_TRH_ITEM);
    AddCoefficient(comparable, "Lokalita", c.description, 0.95);
    MarketComparisonContext context = Context(c.methodology);
    context.decimalSeparator = c.separator;
    context.englishTexts = c.english;
    EXPECT_EQ(std::string(ComparableEvaluation(context, comparable)), c.expected) << c.methodology;
  }
  TKXDataClassObject& priced = AddComparable(3000000, 60, 0.95);
  AddCoefficient(priced, "Lokalita", "horší"_cp, 0.95);
  // The full computation stores the same text in the comparable, using the comma and the Czech
  // heading of the default context.
  Compute(Context());
  EXPECT_EQ(std::string(priced.GetString("Hodnoceni").c_str()), "Hodnocení: Lokalita - horší - koeficient 0,95; "_cp);
}

// A total typed under MONETA's factors (Kzc 0,90 beside factors left at 1) no longer prices the
// comparable once the methodology counts coefficients (Brandhof's K1-K7): there the total is
// the product of the coefficients the report prints beside it. The factors' typed total stays,
// and so does a total typed for a comparable without coefficients.
TEST_F(MarketComparisonTest, InCoefficientModeTheTotalIsTheProductOfTheCoefficients) {
  const struct {
    std::int16_t methodology;
    bool withCoefficients;
    double total;
  } cases[] = {
      {41, true, 0.76},  // coefficient mode: 0,95 × 0,80
      {1, true, 0.76},
      {71, true, 0.90},   // factor mode: the typed Kzc
      {41, false, 0.90},  // no coefficients: the typed KC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << " " << c.withCoefficients);
    // The cases share the fixture's data, so comparables of the previous case have to go or they
    // would enter the average.
    data.GetList("Seznam")->Clear(true);
    TKXDataClassObject& comparable = AddComparable(3000000, 60, 0.90);
    if (c.withCoefficients) {
      AddCoefficient(comparable, "Lokalita", "", 0.95);
      AddCoefficient(comparable, "Stav", "", 0.80);
    }
    data.SetBool("Plochy automaticky", false);
    data.SetDouble("Plocha", 60);
    Compute(Context(c.methodology));
    EXPECT_DOUBLE_EQ(comparable.GetDouble("KC"), c.total);
    // The unit price is 3000000 / 60 = 50000, so the adjusted price is 38000 with the product and
    // 45000 with the typed total.
    EXPECT_DOUBLE_EQ(comparable.GetDouble("UCena"), 50000 * c.total);
  }
}

// The report prints a line of a comparable's coefficients where one has something to say:
// under coefficients every coefficient with its value, under factors (MONETA, valued by the
// typed total alone) only a factor described. Comparables left out of the prices count too,
// since the report lists them all.
TEST_F(MarketComparisonTest, MarksTheComparablesWhoseCoefficientsPrintALine) {
  const struct {
    std::int16_t methodology;
    std::vector<const char*> descriptions;
    bool printed;
  } cases[] = {
      {41, {"", ""}, true},  {41, {}, false}, {71, {"", "nabídková cena"_cp}, true},
      {71, {"", ""}, false}, {71, {}, false}, {7, {"lepší"_cp}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << ", " << c.descriptions.size() << " coefficients");
    data.GetList("Seznam")->Clear(true);
    TKXDataClassObject& comparable = AddComparable(3000000, 60, 1.0);
    comparable.SetBool("Pouzit", false);
    for (const char* description : c.descriptions) AddCoefficient(comparable, "Lokalita", description, 1.0);
    // Starts as the opposite of the expected value, so the case passes only if the computation
    // really writes the flag.
    comparable.SetBool("Tisk koeficientu", !c.printed);
    Compute(Context(c.methodology));
    EXPECT_EQ(comparable.GetBool("Tisk koeficientu"), c.printed);
  }
}

// A comparable without price or usable area takes no part and keeps no price of an earlier
// run; with none priced the variation coefficients keep those of the earlier run.
TEST_F(MarketComparisonTest, ComparablesLeftOutCarryNoPricesIntoTheVariation) {
  AddComparable(3000000, 60, 1.0);
  TKXDataClassObject& later = AddComparable(4000000, 60, 1.0);
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 60);
  Compute(Context());
  EXPECT_GT(data.GetDouble("VK1"), 0);
  // With the price gone, one comparable remains. A single price has no spread, so both variation
  // coefficients become 0, and the value is 50000 × 60.
  later.SetDouble("Cena", KX_NaN);
  Compute(Context());
  EXPECT_TRUE(std::isnan(later.GetDouble("JCena")));
  EXPECT_TRUE(std::isnan(later.GetDouble("UCena")));
  EXPECT_EQ(data.GetDouble("VK1"), 0);
  EXPECT_EQ(data.GetDouble("VK2"), 0);
  EXPECT_EQ(data.GetDouble("Porovnavaci hodnota"), 3000000);
  // An area of 0.5 is too small to divide by, so the last comparable drops out as well.
  Element(data, "Seznam", 0).SetDouble("Plocha", 0.5);
  // Recognisable values, to show that a run without prices leaves them alone although it sets the
  // averages and minimums to 0.
  data.SetDouble("VK1", 4.5);
  data.SetDouble("VK2", 5.5);
  EXPECT_EQ(Compute(Context()), 0);
  EXPECT_EQ(data.GetDouble("VK1"), 4.5);
  EXPECT_EQ(data.GetDouble("VK2"), 5.5);
  EXPECT_EQ(data.GetDouble("PHAVG"), 0);
  EXPECT_EQ(data.GetDouble("PHMIN JC"), 0);
}

// An empty total coefficient leaves the adjusted price empty; the unit price still counts, the
// adjusted one as 0.
TEST_F(MarketComparisonTest, AComparableWithoutTotalCoefficientCountsItsAdjustedPriceAsZero) {
  // Both unit prices are 50000 and so do not vary. The adjusted ones count as 0 and 50000: their
  // average is 25000 and their deviation is also 25000, hence 100 percent.
  AddComparable(3000000, 60, KX_NaN);
  AddComparable(3000000, 60, 1.0);
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 10);
  Compute(Context());
  EXPECT_TRUE(std::isnan(Element(data, "Seznam", 0).GetDouble("UCena")));
  EXPECT_EQ(data.GetDouble("PHAVG JC"), 25000);
  // The minimum passes over the empty adjusted price, although the average counts it as 0.
  EXPECT_EQ(data.GetDouble("PHMIN JC"), 50000);
  EXPECT_EQ(data.GetDouble("VK1"), 0);
  EXPECT_EQ(data.GetDouble("VK2"), 100);
}

struct KindCase {
  std::uint8_t kind;
  std::int16_t type;
  bool manual;
  double expected;
  const char* flag;
};

TEST_F(MarketComparisonTest, EachComparisonKindTakesItsArea) {
  // In the unit case 1000000 / 60 is rounded to 16667 and then to 16700, and multiplied by the 50
  // m2 entered below. The typed 777 is present in every case, so the other expected values also
  // show that it is ignored unless the kind or the manual flag calls for it.
  const KindCase cases[] = {
      {2, 11, false, 200 * 5000, "IsPorovOP"},      // by volume: 1 000 000 / 200 m³
      {3, 11, false, 1000000, "IsPorovPrime"},      // directly: the average price itself
      {4, 11, false, 777, "IsPorovPouzeSlovne"},    // in words: the typed value
      {1, 21, false, 50 * 16700, "IsPorovJednotka"}, // a unit by usable floor area
      {0, 61, false, 0, "IsPorovZP"},               // land is not compared
      {0, 61, true, 777, "IsCenaMinMax"},           // unless typed
  };
  for (const KindCase& c : cases) {
    // A new method record per case, as a computation writes into the one it is given.
    TKXDataClassObject method(&DC_POROVNAVACI_TRH);
    AddComparableTo(method, 1000000, 60, 1.0).SetDouble("OP", 200);
    method.SetByte("Typ srovnani", c.kind);
    method.SetBool("Plochy automaticky", false);
    method.SetDouble("Plocha", 50);
    // The property's volume equals the comparable's, so the comparison by volume returns the full
    // price of 1000000.
    method.SetDouble("OP", 200);
    method.SetDouble("Porovnavaci hodnota", 777);
    method.SetBool("IsManualHodnota", c.manual);
    results.emplace(&DC_POROVNAVACI_TRH_V);
    EXPECT_EQ(ComputeMarketComparisonVariant(Context(2, c.type), method, *results, nullptr), c.expected)
        << int(c.kind) << " " << c.type;
    EXPECT_TRUE(results->GetBool(c.flag)) << c.flag;
  }
}

TEST_F(MarketComparisonTest, TheAreasComeFromTheAppraisalWhenAutomatic) {
  AddComparable(3000000, 60, 1.0);
  MarketComparisonContext context = Context();
  int fills = 0;
  // Stands in for the appraisal as the source of the areas and counts how often it is asked. A new
  // method record has automatic areas switched on, so the first run calls it: 120 × 50000 =
  // 6000000.
  context.fillAreas = [&](TKXDataObject& filled) {
    ++fills;
    filled.SetDouble("Plocha", 120);
  };
  EXPECT_EQ(Compute(context), 6000000);
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 60);
  EXPECT_EQ(Compute(context), 3000000);
  // The second run used the typed 60 m2 and did not call the function, which would have
  // overwritten it with 120.
  EXPECT_EQ(fills, 1);
}

TEST_F(MarketComparisonTest, TheCheckNamesEachMissingMandatoryCoefficient) {
  TKXConsistList list;
  // The method has no coefficients yet, so both kinds that methodology 1 demands are reported, one
  // message apiece.
  CheckMarketComparisonVariant(*FindComparisonRules(1), data, list);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(std::string(list.GetItem(0).GetText()), "V porovnávací metodě chybí povinný koeficient Energetická náročnost budovy."_cp);
  EXPECT_EQ(std::string(list.GetItem(1).GetText()), "V porovnávací metodě chybí povinný koeficient Fyzická rizika."_cp);
  EXPECT_EQ(std::string(list.GetItem(1).GetSource()), "Koeficienty");
  // A coefficient counts as present by its type number; its name and value may be empty.
  Append(data, "Koeficienty").SetDword("Typ", 12);
  // A new list for each check, so that the counts do not add up.
  TKXConsistList second;
  CheckMarketComparisonVariant(*FindComparisonRules(1), data, second);
  EXPECT_EQ(second.Count(), 1u);
  TKXConsistList other;
  // Methodology 2 demands no coefficient, so the same data passes without a message.
  CheckMarketComparisonVariant(*FindComparisonRules(2), data, other);
  EXPECT_EQ(other.Count(), 0u);
}

// The apartment-building variant only names the units' orientations and, outside group 3,
// empties the comparative values of the recapitulation.
TEST_F(MarketComparisonTest, TheApartmentBuildingVariantNamesOrientations) {
  TKXDataClassObject root(&comparisontesting::DC_COMPARISON_TEST_ROOT);
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  Append(overview, "Byty").SetWord("Orientace", 2);
  Append(overview, "Nebyty").SetWord("Orientace", 1);
  // Two orientations share Id 2, and the first in the list gives the name. Flats and other units
  // look theirs up in separate lists, so the same number may mean different things in the two.
  for (auto [list, id, name] : {std::tuple{"Koef byty orientace", 2, "jih"}, std::tuple{"Koef byty orientace", 2, "sever"},
                                std::tuple{"Koef nebyty orientace", 1, "zapad"}}) {
    TKXDataClassObject& row = Append(data, list);
    row.SetWord("Id", std::uint16_t(id));
    row.SetString("Nazev", name);
  }
  // Only the pointer is stored, so the names written by the computation appear directly in the
  // local overview.
  data.GetDataObject("Prehled jednotek") = &overview;
  root.SetDouble("Rekapitulace.Porovnavaci SS", 5);
  EXPECT_EQ(ComputeUnitComparisonVariant(Codes(1, 12), root, data, results.emplace(&DC_POROVNAVACI_TRH_V)), 0);
  EXPECT_EQ(std::string(Element(overview, "Byty", 0).GetString("TxtOrientace").c_str()), "jih");
  EXPECT_EQ(std::string(Element(overview, "Nebyty", 0).GetString("TxtOrientace").c_str()), "zapad");
  EXPECT_TRUE(std::isnan(root.GetDouble("Rekapitulace.Porovnavaci SS")));
  // The run above emptied the value, so it is entered again to show that methodology 31 leaves it
  // in place.
  root.SetDouble("Rekapitulace.Porovnavaci SS", 5);
  ComputeUnitComparisonVariant(Codes(31, 12), root, data, *results);
  EXPECT_EQ(root.GetDouble("Rekapitulace.Porovnavaci SS"), 5);
  // The fixture's data outlives the local overview, so the link is cleared before the overview is
  // destroyed; otherwise the data would keep a pointer to a dead object.
  data.GetDataObject("Prehled jednotek") = nullptr;
}

}  // namespace
