/*
 * Checks when the coefficients for energy demand and physical risks are offered to the user and
 * what a yes or no leaves behind. EnsureMandatoryCoefficients looks at the methodology's rules,
 * the existing definitions and two pending flags, puts its questions through a callback, and adds
 * accepted coefficients to the definitions and to each comparable. The fixture starts with seven
 * definitions, so added ones appear from the eighth position on.
 */
#include "appraisal/methods/comparison/market/MandatoryCoefficients.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Answers the questions in order and records them.
struct RecordingAsker {
  std::deque<bool> answers;
  std::vector<std::string> asked;

  ComparisonAsker Asker() {
    // The callback refers to this object, so the asker must outlive each use of it.
    return [this](const AnsiString& question) {
      asked.push_back(question);
      // Once the prepared answers run out the reply is no, so an unexpected question adds nothing
      // but still shows up in the record.
      const bool yes = !answers.empty() && answers.front();
      if (!answers.empty()) answers.pop_front();
      return yes;
    };
  }
};

class MandatoryCoefficientsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }

  // Seven definitions of the basic template and two comparables that carry them.
  void SetUp() override {
    // The comparables must exist before the template is applied, because it hands the definitions
    // to those already in the list.
    Append(data, "Seznam");
    Append(data, "Seznam");
    ApplyCoefficientTemplate(data, BasicCoefficientTemplate, false);
  }

  static std::string Labels(TKXDataObject& owner) {
    std::string labels;
    // Gives one "Id:Typ" pair for each coefficient, with a space after the last one too, so a
    // single comparison covers the count, order, labels and types.
    for (std::uint16_t i = 0; i < CountOf(owner, "Koeficienty"); ++i) {
      TKXDataClassObject& coefficient = Element(owner, "Koeficienty", i);
      labels += std::string(coefficient.GetString("Id").c_str()) + ":" + std::to_string(coefficient.GetDword("Typ")) + " ";
    }
    return labels;
  }

  TKXDataClassObject data{&DC_POROVNAVACI_TRH};
  const TBankComparison& rules = *FindComparisonRules(1);
};

TEST_F(MandatoryCoefficientsTest, YesTwiceAddsBothEverywhere) {
  // The energy question comes first and the physical risks second; the answers are used up in that
  // order.
  RecordingAsker asker{{true, true}, {}};
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  ASSERT_EQ(asker.asked.size(), 2u);
  EXPECT_EQ(asker.asked[0],
            "Odhad neobsahuje v porovnávací hodnotě povinný koeficient Energetická náročnost budovy. Chcete uvedený "
            "koeficient do programu doplnit?\r\n\r\nDopady hodnocení energetické náročnosti stavby je zapotřebí "
            "nastavit u jednotlivých srovnatelných nemovitostí manuálně."_cp);
  EXPECT_EQ(asker.asked[1],
            "Odhad neobsahuje v porovnávací hodnotě povinný koeficient Fyzická rizika. Chcete uvedený koeficient do "
            "programu doplnit?\r\n\r\nDopady hodnocení fyzických rizik je zapotřebí nastavit u jednotlivých "
            "srovnatelných nemovitostí manuálně."_cp);
  // Labels follow the position while types follow the kind: the seventh definition is K7 with type
  // 8, and the two added ones are K8 with type 11 and K9 with type 12.
  const std::string expected = "K1:1 K2:2 K3:3 K4:4 K5:5 K6:6 K7:8 K8:11 K9:12 ";
  EXPECT_EQ(Labels(data), expected);
  EXPECT_EQ(Labels(Element(data, "Seznam", 0)), expected);
  EXPECT_EQ(Labels(Element(data, "Seznam", 1)), expected);
  EXPECT_EQ(std::string(Element(data, "Koeficienty", 8).GetString("Nazev").c_str()), "Fyzická rizika"_cp);
  // Index 7 is the energy coefficient. It starts at 1.0 in the comparable, and the question tells
  // the user to set its effect by hand.
  EXPECT_EQ(Element(Element(data, "Seznam", 1), "Koeficienty", 7).GetDouble("Hodnota"), 1.0);
  // With both present nothing is left to ask, so the count of questions stays at two.
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  EXPECT_EQ(asker.asked.size(), 2u);
}

// Without an asker (report preparation, checks, exports) nothing is asked and the offer waits
// for the next edit.
TEST_F(MandatoryCoefficientsTest, WithoutAnAskerTheOfferStaysPending) {
  EnsureMandatoryCoefficients(data, rules, nullptr);
  EXPECT_EQ(CountOf(data, "Koeficienty"), 7);
  // Both flags must stay set, since clearing them without having asked would lose the offer.
  EXPECT_TRUE(data.GetBool("UpdateKoeficienty"));
  EXPECT_TRUE(data.GetBool("UpdateKoeficienty FR"));
  RecordingAsker asker{{true, true}, {}};
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  EXPECT_EQ(asker.asked.size(), 2u);
  EXPECT_EQ(CountOf(data, "Koeficienty"), 9);
}

// Declining the energy coefficient leaves the physical risks still offered, once; each is then
// not asked again until the appraisal is opened anew.
TEST_F(MandatoryCoefficientsTest, EachKindIsOfferedOnceOnItsOwn) {
  // The declined energy coefficient leaves no gap: physical risks take the label K8 but keep type
  // 12.
  RecordingAsker asker{{false, true}, {}};
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  ASSERT_EQ(asker.asked.size(), 2u);
  EXPECT_EQ(Labels(data), "K1:1 K2:2 K3:3 K4:4 K5:5 K6:6 K7:8 K8:12 ");
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  EXPECT_EQ(asker.asked.size(), 2u);
  // A refusal clears its flag just as an acceptance does, which is what stops the second call from
  // asking.
  EXPECT_FALSE(data.GetBool("UpdateKoeficienty"));
  EXPECT_FALSE(data.GetBool("UpdateKoeficienty FR"));
}

// The sheets show ten definitions: a full list is offered nothing.
TEST_F(MandatoryCoefficientsTest, AFullListIsOfferedNothing) {
  // Three more bring the seven definitions to ten.
  for (const char* label : {"K8", "K9", "K10"}) Append(data, "Koeficienty").SetString("Id", label);
  RecordingAsker asker{{true, true}, {}};
  EnsureMandatoryCoefficients(data, rules, asker.Asker());
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(CountOf(data, "Koeficienty"), 10);
  // The flag stays set, so the offer is not used up by a list that had no room for it.
  EXPECT_TRUE(data.GetBool("UpdateKoeficienty"));
}

// Methodologies that require only one of them, or none, ask only for that one; factor mode
// labels with "F".
TEST_F(MandatoryCoefficientsTest, OnlyTheRequiredKindsAreOffered) {
  RecordingAsker asker{{true, true}, {}};
  // These rules require only the energy coefficient, and those of the next call require neither,
  // which leaves the second prepared answer for the last call.
  EnsureMandatoryCoefficients(data, *FindComparisonRules(3), asker.Asker());
  EXPECT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(Labels(data), "K1:1 K2:2 K3:3 K4:4 K5:5 K6:6 K7:8 K8:11 ");
  EnsureMandatoryCoefficients(data, *FindComparisonRules(2), asker.Asker());
  EXPECT_EQ(asker.asked.size(), 1u);
  TBankComparison factors = *FindComparisonRules(1);
  factors.factorMode = 1;
  // Makes the offer of physical risks pending whatever the earlier calls did to the flag.
  data.SetBool("UpdateKoeficienty FR", true);
  EnsureMandatoryCoefficients(data, factors, asker.Asker());
  // Eight definitions exist by now, so the new one is the ninth. The factor mode changes only the
  // letter, not the numbering.
  EXPECT_EQ(std::string(Element(data, "Koeficienty", 8).GetString("Id").c_str()), "F9");
}

}  // namespace
