/*
 * Checks how the land comparison prices parcels, other structures and comparable parcels, and
 * which missing prices its check reports. Each test fills the method's data, builds a context from
 * title codes and methodology rules, and calls Compute, which writes totals into the data and the
 * root as well as into a new results record. Tests change the rules on a copy handed in through
 * the context. Because parcels and structures are updated in place, a second Compute in one test
 * starts from what the first left behind.
 */
#include "appraisal/methods/comparison/land/LandComparison.h"

#include "ComparisonTesting.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using comparisontesting::Codes;

// The test root must be declared after the land classes are registered and before a fixture is
// built, as the root member is created from that class.
class LandComparisonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterLandComparisonClasses();
    comparisontesting::DeclareComparisonTestRoot();
  }

  LandComparisonContext Context(std::int16_t methodology, std::int16_t type = 11, std::uint8_t stateClass = 1,
                                bool unitLandPriced = false) {
    // The context holds pointers to the rules and to this fixture's root, so it must not outlive
    // either. The comma is the decimal separator that later shows in the evaluation texts.
    return {Codes(methodology, type, stateClass), FindMethodologyRules(methodology), unitLandPriced, ',', &root};
  }

  TKXDataClassObject& AddParcel(const char* number, double area, double unitPrice) {
    // The reference stays useful after Compute, which is how tests read the price written back
    // into the parcel.
    TKXDataClassObject& parcel = Append(data, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", number);
    parcel.SetDouble("Rozloha", area);
    parcel.SetDouble("Jednotkova cena", unitPrice);
    return parcel;
  }

  TKXDataClassObject& AddStructure(const char* list, double quantity, double unitPrice, double wear,
                                   double completion) {
    // Wear and completion are percentages: 25 means a quarter worn off and 80 means four fifths
    // built.
    TKXDataClassObject& structure = Append(data, list);
    structure.SetDouble("Mnozstvi", quantity);
    structure.SetDouble("JC", unitPrice);
    structure.SetDouble("Opotrebeni", wear);
    structure.SetDouble("Rozestavenost", completion);
    return structure;
  }

  double Compute(const LandComparisonContext& context, ValuationDetail* detail = nullptr) {
    // Replaces the previous results, so values of an earlier run cannot hide a field the next one
    // fails to set. References into the old record are dead after this call.
    results.emplace(&DC_POZEMKY_PM_V);
    return ComputeLandComparisonVariant(context, data, *results, detail);
  }

  TKXDataClassObject root{&comparisontesting::DC_COMPARISON_TEST_ROOT};
  TKXDataClassObject data{&DC_POZEMKY_PM};
  // Typed afresh by every computation.
  std::optional<TKXDataClassObject> results;
};

// A third of 750 m² at 1200 and a built-up parcel of 500 m² at 800, priced at 80 % under
// methodology 102.
TEST_F(LandComparisonTest, PricesSharesAndBuiltUpParcels) {
  TKXDataClassObject& shared = AddParcel("123/1", 750, 1200);
  shared.SetBool("SPodil", true);
  shared.SetQword("SPodil 1", 1);
  shared.SetQword("SPodil 2", 3);
  TKXDataClassObject& builtUp = AddParcel("124", 500, 800);
  builtUp.SetBool("Zastaveno", true);
  // Leftovers for the future state. This context prices only the current one, so 7 and the 5 below
  // must survive the computation.
  shared.SetDouble("Cena B", 7);
  data.SetDouble("Jednotkova cena B", 5);
  ValuationDetail detail;
  // The share gives 750 × 1200 / 3 = 300000 and the built-up parcel 500 × 800 × 0.8 = 320000,
  // together 620000.
  EXPECT_EQ(Compute(Context(102), &detail), 620000);
  EXPECT_EQ(shared.GetDouble("Cena"), 300000);
  EXPECT_EQ(builtUp.GetDouble("Cena"), 320000);
  EXPECT_EQ(builtUp.GetDouble("Srazka"), 20);
  // No deduction applied is stored as an empty value, not as 0 %.
  EXPECT_TRUE(std::isnan(shared.GetDouble("Srazka")));
  // The full price ignores the share but keeps the deduction: 900000 + 320000 = 1220000.
  EXPECT_EQ(results->GetDouble("Plna cena"), 1220000);
  EXPECT_EQ(results->GetDouble("OCK"), 620000);
  EXPECT_EQ(results->GetDouble("Cena"), 620000);
  EXPECT_EQ(results->GetDouble("Vymera"), 1250);
  EXPECT_TRUE(results->GetBool("Is srazka za ZHS"));
  EXPECT_FALSE(results->GetBool("IsFuturePozemky"));
  // Both unit prices divide by the whole area of 1250, not by the owned share of it: 620000 / 1250
  // = 496, and 1220000 / 1250 = 976 for the average.
  EXPECT_EQ(data.GetDouble("Jednotkova cena"), 496);
  EXPECT_EQ(data.GetDouble("Prumerna cena"), 976);
  EXPECT_EQ(data.GetDouble("Plocha celkem"), 1250);
  EXPECT_EQ(data.GetDouble("Jednotkova cena B"), 5);
  EXPECT_EQ(shared.GetDouble("Cena B"), 7);
  EXPECT_EQ(root.GetDouble("Rekapitulace.Plocha pozemku"), 1250);
  EXPECT_EQ(detail.filled, 0x1E000020u);
  EXPECT_EQ(detail.priceVO, 620000);
  EXPECT_EQ(detail.priceBO, 620000);
  EXPECT_EQ(detail.area, 1250);
  EXPECT_EQ(detail.unitPrice, 0);
  // Without the deduction's rule the built-up parcel keeps its whole price.
  EXPECT_EQ(Compute(Context(2)), 700000);
  // The 20 written by the first run must be cleared again, otherwise the parcel would show a
  // deduction that its price of 400000 does not contain.
  EXPECT_TRUE(std::isnan(builtUp.GetDouble("Srazka")));
}

// A building under construction prices the future state too; a finished one only where the
// methodology prices its land; the value is rounded to thousands.
TEST_F(LandComparisonTest, TheFutureStateAndTheRounding) {
  TKXDataClassObject& parcel = AddParcel("10", 333, 1111.1);
  parcel.SetDouble("Jednotkova cena B", 2000);
  // 333 × 1111.1 = 369996.3 is rounded to 369996 in the parcel, and only the total goes on to
  // 370000. The future price, 333 × 2000 = 666000, needs no rounding.
  EXPECT_EQ(Compute(Context(2, 11, 2)), 370000);
  EXPECT_EQ(parcel.GetDouble("Cena"), 369996);
  EXPECT_EQ(parcel.GetDouble("Cena B"), 666000);
  EXPECT_EQ(results->GetDouble("Plna cena B"), 666000);
  EXPECT_EQ(data.GetDouble("Jednotkova cena B"), 2000);
  EXPECT_TRUE(results->GetBool("IsFuturePozemky"));
  // Works on a copy, since the found rules are shared by the tests. The copy must live as long as
  // the context that points to it.
  TBankLandRules noCurrentPrice = *FindMethodologyRules(2);
  noCurrentPrice.currentLandPrice = 0;
  LandComparisonContext context = Context(2);
  context.rules = &noCurrentPrice;
  EXPECT_EQ(Compute(context), 0);
}

// Land valued with a unit is priced only where the appraisal prices such land.
TEST_F(LandComparisonTest, LandOfAUnitIsPricedOnlyWhereTheAppraisalSaysSo) {
  TKXDataClassObject& parcel = AddParcel("5", 100, 1000);
  // Type 21 is a unit, and its land has no price of its own here: the parcel's 100 × 1000 is
  // stored as 0 and the results are marked as priceless. The next computation lifts both once the
  // flag is given.
  EXPECT_EQ(Compute(Context(2, 21)), 0);
  EXPECT_TRUE(results->GetBool("IsBezCen"));
  EXPECT_EQ(parcel.GetDouble("Cena"), 0);
  EXPECT_EQ(Compute(Context(2, 21, 1, true)), 100000);
  EXPECT_FALSE(results->GetBool("IsBezCen"));
}

TEST_F(LandComparisonTest, ValuesOtherStructuresByWearAndCompletion) {
  TKXDataClassObject& fence = AddStructure("Ostatni stavby", 20, 1500, 25, 80);
  TKXDataClassObject& unmarked = AddStructure("Ostatni stavby", 10, 100, 0, 100);
  // Taking this mark off keeps the structure out of RCJ and RCJB, while it still counts in the
  // other sums.
  unmarked.SetBool("NNTH", false);
  Compute(Context(102));
  // The values with B leave out completion: 20 × 1500 = 30000, less 25 % wear 22500. The current
  // ones take 80 % first, giving 24000 and then 18000.
  EXPECT_EQ(fence.GetDouble("RCB"), 30000);
  EXPECT_EQ(fence.GetDouble("VHB"), 22500);
  EXPECT_EQ(fence.GetDouble("RC"), 24000);
  EXPECT_EQ(fence.GetDouble("VH"), 18000);
  // The second structure adds 10 × 100 = 1000 to each sum, being new and finished, except where
  // the mark excludes it: RCO is 25000 but RCJ stays 24000.
  EXPECT_EQ(data.GetDouble("RCO"), 25000);
  EXPECT_EQ(data.GetDouble("RCJ"), 24000);
  EXPECT_EQ(data.GetDouble("VHO"), 19000);
  EXPECT_EQ(data.GetDouble("RCOB"), 31000);
  EXPECT_EQ(data.GetDouble("RCJB"), 30000);
  EXPECT_EQ(data.GetDouble("VHOB"), 23500);
  // A separate future state takes its sums from its own structures, completed.
  AddStructure("Ostatni stavby BS", 10, 1000, 50, 50);
  Compute(Context(102, 11, 3));
  // 10 × 1000 at 50 % completion is 5000, and half of it is worn off. The first list no longer
  // feeds these sums, though RCO still comes from it.
  EXPECT_EQ(data.GetDouble("RCOB"), 5000);
  EXPECT_EQ(data.GetDouble("VHOB"), 2500);
  EXPECT_EQ(data.GetDouble("RCO"), 25000);
}

TEST_F(LandComparisonTest, AveragesTheComparableParcelsAndWritesTheirEvaluation) {
  data.SetBool("IsPorov", true);
  const double realised[] = {1000, 1200, 1100};
  const double adjusted[] = {900, 1000, 1100};
  for (int i = 0; i < 3; ++i) {
    TKXDataClassObject& comparable = Append(data, "Porov_pozemky");
    comparable.SetDouble("Realiz_jedn_cena", realised[i]);
    comparable.SetDouble("Uprav_jedn_cena", adjusted[i]);
  }
  Element(data, "Porov_pozemky", 0).SetString("KRC popis", "inzerce");
  Element(data, "Porov_pozemky", 0).SetDouble("KRC", 0.9);
  ValuationDetail detail;
  Compute(Context(2), &detail);
  // The plain means: 3300 / 3 = 1100 for the realised prices and 3000 / 3 = 1000 for the adjusted
  // ones.
  EXPECT_EQ(data.GetDouble("PJC"), 1100);
  EXPECT_EQ(data.GetDouble("UJC"), 1000);
  // The coefficient of variation in percent, with the deviation divided by the count and not by
  // one less. Both series deviate by 100, 0 and 100, so the deviation is 81.65, giving 81.65 /
  // 1100 = 7.42 % and 81.65 / 1000 = 8.16 %.
  EXPECT_EQ(data.GetDouble("VK1"), 7.42);
  EXPECT_EQ(data.GetDouble("VK2"), 8.16);
  EXPECT_TRUE(results->GetBool("UsedPorovnani"));
  EXPECT_FALSE(results->GetBool("UsedPorovnaniPopis"));
  EXPECT_EQ(detail.unitPrice, 1100);
  // Coefficients without a description keep both dashes around an empty text, so the sentence has
  // the same shape however much was filled in.
  EXPECT_EQ(std::string(Element(data, "Porov_pozemky", 0).GetString("Hodnoceni").c_str()),
            "Hodnocení: redukce pramene ceny - inzerce - 0,90; velikost pozemku -  - 1,00; poloha pozemku -  - "
            "1,00; dopravní dostupnost -  - 1,00; možnost zastavění pozemku -  - 1,00; intenzita využití pozemku "
            "-  - 1,00; vybavenost pozemku -  - 1,00; úvaha zpracovatele ocenění -  - 1,00"_cp);
  // Without the methodology's comparison the averages stay, the texts are still written.
  Element(data, "Porov_pozemky", 0).SetString("Hodnoceni", "");
  TBankLandRules noComparison = *FindMethodologyRules(2);
  noComparison.landComparison = 0;
  LandComparisonContext context = Context(2);
  context.rules = &noComparison;
  Compute(context, &detail);
  // The same detail is passed again, so the 1100 from before has to be overwritten.
  EXPECT_EQ(detail.unitPrice, 0);
  EXPECT_FALSE(std::string(Element(data, "Porov_pozemky", 0).GetString("Hodnoceni").c_str()).empty());
}

struct LandCheckCase {
  std::int16_t methodology;
  std::int16_t type;
  std::uint8_t partKind;
  std::size_t errors;
};

TEST_F(LandComparisonTest, TheCheckAsksForTheUnitPriceOfEachParcel) {
  AddParcel("1", 100, KX_NaN);
  // A price of 0.05 counts as missing although it is neither empty nor zero. With the third parcel
  // priced and the fourth an access parcel, which is exempt, two errors are left.
  AddParcel("2", 100, 0.05);
  AddParcel("3", 100, 500);
  AddParcel("4", 100, KX_NaN).SetBool("IsPristupovyPozemek", true);
  const LandCheckCase cases[] = {
      {11, 11, 1, 2},  // group 1: both parcels without a price
      {21, 11, 1, 2},  // methodology 21
      {31, 11, 1, 0},  // other groups are not checked
      {11, 11, 0, 0},  // no part division
      {11, 83, 1, 0},  // a set of units
      {11, 165, 1, 0},
      {11, 161, 1, 0},  // group 16
      {11, 21, 1, 0},   // a unit whose land carries no price
  };
  for (const LandCheckCase& c : cases) {
    comparisontesting::SetTitle(root, c.methodology, c.type, 1, c.partKind);
    // The check appends to the list, so each case needs a new one.
    TKXConsistList list;
    CheckLandComparisonVariant(root, data, list);
    ASSERT_EQ(list.Count(), c.errors) << c.methodology << " " << c.type;
    for (std::size_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(std::string(list.GetItem(i).GetText()), "Musí být zadána jednotková cena pozemku."_cp);
      EXPECT_EQ(std::string(list.GetItem(i).GetSource()), "Jednotkova cena");
    }
  }
}

// The names are joined with a comma and a space in list order. The flag limits them to structures
// marked IsKN, and a null record gives an empty string.
TEST_F(LandComparisonTest, JoinsStructureNames) {
  // A building of the deed that nobody filled, between them and after them, names nothing.
  const auto addUnfilledFromDeed = [this] {
    TKXDataClassObject& unfilled = AddStructure("Ostatni stavby", 0, 0, 0, 100);
    unfilled.SetBool("IsKN", true);
    unfilled.SetString("Identifikace", "č.p. 250, LV 45"_cp);
  };
  AddStructure("Ostatni stavby", 1, 1, 0, 100).SetString("Nazev", "plot");
  addUnfilledFromDeed();
  TKXDataClassObject& well = AddStructure("Ostatni stavby", 1, 1, 0, 100);
  well.SetString("Nazev", "studna");
  well.SetBool("IsKN", true);
  addUnfilledFromDeed();
  EXPECT_EQ(std::string(JoinOtherStructureNames(&data, false)), "plot, studna");
  EXPECT_EQ(std::string(JoinOtherStructureNames(&data, true)), "studna");
  EXPECT_EQ(std::string(JoinOtherStructureNames(nullptr, false)), "");
}

}  // namespace
