/*
 * Checks that ApplyCoefficientTemplate writes a template's definitions into an appraisal record
 * that has none, and just renumbers definitions that already exist. Each test builds the shared
 * record with AddComparable, applies a template once and reads the result back as one string
 * through Entries. The definitions and the comparables' own coefficients sit in lists of the same
 * name, so one helper reads both.
 */
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class CoefficientTemplatesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterMarketComparisonClasses(); }

  // The adjusted price 12345 and the coefficient 0.9 are markers: if either is still there after
  // the template ran, that value was left alone.
  TKXDataClassObject& AddComparable(double coefficient, double unitPrice) {
    TKXDataClassObject& comparable = Append(data, "Seznam");
    comparable.SetDouble("KC", coefficient);
    comparable.SetDouble("JCena", unitPrice);
    comparable.SetDouble("UCena", 12345);
    Append(comparable, "Koeficienty").SetDouble("Hodnota", 0.9);
    return comparable;
  }

  // Builds "label:kind=value " for each coefficient, cutting the value to four characters, so
  // 1.000000 reads as 1.00.
  static std::string Entries(TKXDataObject& owner) {
    std::string entries;
    for (std::uint16_t i = 0; i < CountOf(owner, "Koeficienty"); ++i) {
      TKXDataClassObject& coefficient = Element(owner, "Koeficienty", i);
      entries += std::string(coefficient.GetString("Id").c_str()) + ":" + std::to_string(coefficient.GetDword("Typ")) +
                 "=" + std::to_string(coefficient.GetDouble("Hodnota")).substr(0, 4) + " ";
    }
    return entries;
  }

  TKXDataClassObject data{&DC_POROVNAVACI_TRH};
};

TEST_F(CoefficientTemplatesTest, TheBasicTemplateFillsEmptyDefinitionsAndResetsComparables) {
  TKXDataClassObject& comparable = AddComparable(0.9, 40000);
  // Without a unit price there is nothing to multiply, so the adjusted price keeps its marker
  // while the priced comparable gets 40000 * 1.0.
  TKXDataClassObject& unpriced = AddComparable(0.9, KX_NaN);
  EXPECT_EQ(ApplyCoefficientTemplate(data, BasicCoefficientTemplate, false), 7);
  // Labels count positions but kinds need not be consecutive: the seventh definition has kind 8.
  const std::string expected = "K1:1=1.00 K2:2=1.00 K3:3=1.00 K4:4=1.00 K5:5=1.00 K6:6=1.00 K7:8=1.00 ";
  EXPECT_EQ(Entries(data), expected);
  EXPECT_EQ(Entries(comparable), expected);
  EXPECT_EQ(comparable.GetDouble("KC"), 1.0);
  EXPECT_EQ(comparable.GetDouble("UCena"), 40000);
  EXPECT_EQ(unpriced.GetDouble("UCena"), 12345);
  EXPECT_EQ(std::string(Element(data, "Koeficienty", 6).GetString("Nazev").c_str()), "Úvaha zpracovatele ocenění"_cp);
}

TEST_F(CoefficientTemplatesTest, ThePenbTemplateAddsTheMandatoryKindsInFactorModeToo) {
  for (int i = 0; i < 3; ++i) AddComparable(1.1, 30000);
  EXPECT_EQ(ApplyCoefficientTemplate(data, PenbCoefficientTemplate, true), 9);
  const std::string expected = "F1:1=1.00 F2:2=1.00 F3:3=1.00 F4:4=1.00 F5:5=1.00 F6:6=1.00 F7:8=1.00 F8:11=1.00 F9:12=1.00 ";
  EXPECT_EQ(Entries(data), expected);
  for (std::uint16_t i = 0; i < 3; ++i) EXPECT_EQ(Entries(Element(data, "Seznam", i)), expected);
}

// Existing definitions are only relabelled by their position, in the comparables too.
TEST_F(CoefficientTemplatesTest, ExistingDefinitionsAreRenumbered) {
  for (const char* label : {"K1", "K3", "K4"}) {
    TKXDataClassObject& definition = Append(data, "Koeficienty");
    definition.SetString("Id", label);
    definition.SetDword("Typ", 5);
  }
  TKXDataClassObject& comparable = AddComparable(0.8, 40000);
  // This coefficient never gets a value, yet reads 1.00 below. The comparable also stays at two
  // coefficients against three definitions, since renumbering adds none.
  Append(comparable, "Koeficienty").SetString("Id", "K7");
  EXPECT_EQ(ApplyCoefficientTemplate(data, PenbCoefficientTemplate, false), 3);
  EXPECT_EQ(Entries(data), "K1:5=1.00 K2:5=1.00 K3:5=1.00 ");
  EXPECT_EQ(Entries(comparable), "K1:0=0.90 K2:0=1.00 ");
  EXPECT_EQ(comparable.GetDouble("KC"), 0.8);
  EXPECT_EQ(comparable.GetDouble("UCena"), 12345);
}

}  // namespace
