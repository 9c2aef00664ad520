/*
 * Checks the wear variants a user can choose: which computation method each one stores, how the
 * age follows from the year of construction, and what an edit of a lifetime completes. A test
 * fills a wear record, calls one function on it, and then reads both the returned percentage and
 * the items the call wrote back. An empty optional means that no wear was computed, or, for the
 * share checks, that the value is accepted.
 */
#include "appraisal/methods/cost/wear/WearVariants.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/Depreciation.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VariantCase {
  std::uint8_t choice;
  std::uint8_t method;
  bool computed;
};

TEST(WearVariantsTest, EachVariantStoresItsMethodAndComputesExceptTheAnalytic) {
  // The choice and the stored method are different numberings, for example choice 1 stores method
  // 8, so the two must not be mixed up. Choice 2, the analytic one, stores its method 4 but
  // returns no percentage.
  const VariantCase cases[] = {
      {0, 0, true}, {1, 8, true}, {2, 4, false}, {3, 5, true}, {4, 6, true}, {5, 7, true},
  };
  for (const VariantCase& c : cases) {
    TKXDataClassObject wear(&DC_OPOTREBENI_BASE);
    wear.SetByte("Opotrebeni typ", c.choice);
    wear.SetWord("Stari", 20);
    wear.SetWord("Dalsi zivotnost", 80);
    wear.SetDouble("Konstr dlouhe ziv", 50);
    EXPECT_EQ(ApplyWearVariant(&wear).has_value(), c.computed) << int(c.choice);
    EXPECT_EQ(wear.GetByte("Opotrebeni met"), c.method) << int(c.choice);
    EXPECT_EQ(WearVariantOf(c.choice).method, c.method);
  }
  EXPECT_STREQ(WearVariantOf(5).caption, "Kubická metoda"_cp);
  // The panels are a bit mask: the cubic variant must lack the lifetimes bit, and the analytic one
  // must have the variant panel and nothing else.
  EXPECT_EQ(WearVariantOf(5).panels & kWearPanelLifetimes, 0);
  EXPECT_EQ(WearVariantOf(2).panels, kWearPanelVariant);
}

TEST(WearVariantsTest, TheYearOfConstructionComesFromTheFindingsOnlyWhenEmpty) {
  struct Case {
    const char* completion;
    int calendarYear;
    const char* year;
    std::uint16_t age;
  };
  // The age is the calendar year less the year of completion, and a number after a plus is added
  // to that year first: 2000+5 counts as 2005, so in 2026 the age is 21. A text without a year
  // leaves both the year and the age empty.
  const Case cases[] = {
      {"1999", 2026, "1999", 27},
      {"1985", 2025, "1985", 40},
      {"2026", 2026, "2026", 0},
      {"2000+5", 2026, "2000+5", 21},
      {"", 2026, "", kEmptyWord},
      {"nevím", 2026, "", kEmptyWord},
  };
  for (const Case& c : cases) {
    TKXDataClassObject wear(&DC_OPOTREBENI_BASE);
    FillConstructionYear(&wear, TKXString(c.completion), c.calendarYear);
    EXPECT_EQ(std::string(wear.GetString("Rok").c_str()), c.year) << c.completion;
    EXPECT_EQ(wear.GetWord("Stari"), c.age) << c.completion;
  }
  // A year already in the record wins over the one from the findings.
  TKXDataClassObject typed(&DC_OPOTREBENI_BASE);
  typed.SetString("Rok", "1970");
  FillConstructionYear(&typed, TKXString("1999"), 2026);
  EXPECT_STREQ(typed.GetString("Rok").c_str(), "1970");
}

TEST(WearVariantsTest, TheCubicBasicLifetimeIsTheItemTheWearComputationReads) {
  TKXDataClassObject wear(&DC_OPOTREBENI_BASE);
  wear.SetByte("Opotrebeni typ", kDepreciationChoiceLongLife);
  wear.SetWord("Stari", 30);
  wear.SetWord("Dalsi zivotnost", 100);
  wear.SetDouble("Konstr dlouhe ziv", 60);
  const std::optional<double> edited = CompleteWearAfterEdit(&wear, kEditedTotalLife, -1);
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(wear.GetByte("Opotrebeni typ"), kDepreciationChoiceLongLife) << "the variant stays as chosen";
  // The copy is taken after the edit, so the reference value is computed from the same completed
  // items without touching the record under test.
  TKXDataClassObject same(&DC_OPOTREBENI_BASE);
  same.Assign(&wear);
  EXPECT_DOUBLE_EQ(*edited, ComputeWearPercent(nullptr, &same, kDepreciationLongLife));
  EXPECT_GT(*edited, 0.0);
}

TEST(WearVariantsTest, TheQuadraticVariantKeepsItsChoiceAfterATotalLifetimeEdit) {
  TKXDataClassObject wear(&DC_OPOTREBENI_BASE);
  wear.SetByte("Opotrebeni typ", kDepreciationChoiceQuadratic);
  // The quadratic wear is the square of age over total lifetime, (50 / 100)² = 25 %. The edit also
  // fills in the remaining lifetime as 100 - 50 = 50.
  wear.SetWord("Stari", 50);
  wear.SetWord("Celkova zivotnost", 100);
  const std::optional<double> result = CompleteWearAfterEdit(&wear, kEditedTotalLife, -1);
  ASSERT_TRUE(result.has_value());
  EXPECT_DOUBLE_EQ(*result, 25.0);
  EXPECT_EQ(wear.GetByte("Opotrebeni typ"), kDepreciationChoiceQuadratic);
  EXPECT_EQ(wear.GetWord("Dalsi zivotnost"), 50);
  EXPECT_STREQ(WearResultText(*result).c_str(), "25,00 %");
}

TEST(WearVariantsTest, SharesRefuseANegativeNumeratorAndNoPositiveDenominator) {
  // A numerator of 0 is accepted, but a denominator of 0 is refused. The empty default makes the
  // comparison fail if no message comes back at all.
  EXPECT_STREQ(ShareNumeratorRefusal(-1).value_or(""), "Podíl nemůže být záporný"_cp);
  EXPECT_FALSE(ShareNumeratorRefusal(0).has_value());
  EXPECT_STREQ(ShareDenominatorRefusal(0).value_or(""), "Podíl musí být větší než 0"_cp);
  EXPECT_STREQ(ShareDenominatorRefusal(-3).value_or(""), "Podíl musí být větší než 0"_cp);
  EXPECT_FALSE(ShareDenominatorRefusal(1).has_value());
}

}  // namespace
