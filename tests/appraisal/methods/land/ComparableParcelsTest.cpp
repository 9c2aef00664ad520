/*
 * Checks how a sale price becomes an adjusted unit price and then an average. Price and area give
 * the unit price, the coefficients multiply into a total, and unit price times total gives the
 * adjusted price; the method then averages the rows marked as used. ComparableParcelChanged is
 * told which column was edited, because that decides what is recomputed and what is cleared. The
 * fixture keeps one comparable on its own for the rules of a single row, and a method whose list
 * serves the averaging, copying and editing tests.
 */
#include "appraisal/methods/land/ComparableParcels.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ComparableParcelsTest : public testing::Test {
 protected:
  // Some tests keep the returned reference while they append further rows, so the list has to
  // leave existing rows at their address.
  TKXDataClassObject& AddComparable(double unitPrice, double adjusted, bool used = true) {
    TKXDataClassObject& comparable = Append(method, "Porov_pozemky");
    comparable.SetDouble("Realiz_jedn_cena", unitPrice);
    comparable.SetDouble("Uprav_jedn_cena", adjusted);
    comparable.SetBool("Pouzit", used);
    return comparable;
  }
  TKXList* Comparables() { return method.GetList("Porov_pozemky"); }

  TKXDataClassObject method{&DC_POZEMKY_PM};
  // Stands outside the method's list, so nothing done to it reaches the averages.
  TKXDataClassObject comparable{&DC_POROV_POZEMEK_PM};
};

TEST_F(ComparableParcelsTest, PriceAreaAndCoefficientsGiveTheAdjustedUnitPrice) {
  comparable.SetDouble("Realiz_cena", 900000);
  comparable.SetDouble("Vymera", 600);
  // The call comes after both inputs are set, since 900000 / 600 needs both. Coefficients nobody
  // has touched count as 1, so the adjusted price starts equal to the unit price.
  ComparableParcelChanged(comparable, kComparableAreaColumn);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Realiz_jedn_cena"), 1500.00);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Uprav_jedn_cena"), 1500.00);
  comparable.SetDouble("KRC", 0.95);
  ComparableParcelChanged(comparable, kComparableFirstCoefficientColumn);
  comparable.SetDouble("KMP", 1.05);
  // The coefficient columns follow one another, so the second coefficient is reached with + 1. The
  // price becomes 1500 * 0.9975 = 1496.25; a total rounded to two decimals would be 1.00 and leave
  // it at 1500.
  ComparableParcelChanged(comparable, kComparableFirstCoefficientColumn + 1);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Kp"), 0.95 * 1.05);
  EXPECT_NEAR(comparable.GetDouble("Kp"), 0.9975, 1e-12);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Uprav_jedn_cena"), 1496.25);
}

// The adjusted price is rounded after the coefficient on every path, not before it.
TEST_F(ComparableParcelsTest, EveryPathRoundsTheAdjustedPriceAfterTheCoefficient) {
  comparable.SetDouble("Kp", 0.9975);
  comparable.SetDouble("Realiz_cena", 1001000);
  comparable.SetDouble("Vymera", 1000);
  // 1001000 / 1000 gives 1001, and 1001 * 0.9975 = 998.4975, which is rounded to 998.50.
  ComparableParcelChanged(comparable, kComparablePriceColumn);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Realiz_jedn_cena"), 1001.00);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Uprav_jedn_cena"), 998.50);

  comparable.SetDouble("Realiz_jedn_cena", 1001);
  // A unit price typed directly no longer belongs to the stored price and area, so both are
  // emptied to NaN instead of contradicting it.
  ComparableParcelChanged(comparable, kComparableUnitPriceColumn);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Uprav_jedn_cena"), 998.50);
  EXPECT_TRUE(std::isnan(comparable.GetDouble("Realiz_cena")));
  EXPECT_TRUE(std::isnan(comparable.GetDouble("Vymera")));

  // Without an area again, a price gives no unit price.
  comparable.SetDouble("Realiz_cena", 500000);
  ComparableParcelChanged(comparable, kComparablePriceColumn);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Realiz_jedn_cena"), 1001);
  // A zero area is treated like an empty one: no division takes place and the typed 1001 stays.
  comparable.SetDouble("Vymera", 0);
  ComparableParcelChanged(comparable, kComparableAreaColumn);
  EXPECT_DOUBLE_EQ(comparable.GetDouble("Realiz_jedn_cena"), 1001);
}

TEST_F(ComparableParcelsTest, CoefficientsOfTheTotal) {
  struct Case {
    double krc, kmp;
    double total;
  };
  // An empty, negative or zero coefficient makes the whole total 0 instead of being skipped. In
  // the second row 1.1 alone would otherwise give 1.1.
  for (const Case& c : {Case{0.9, 1.1, 0.99}, Case{KX_NaN, 1.1, 0}, Case{-1, 1, 0}, Case{0, 1.2, 0}}) {
    SCOPED_TRACE(c.krc);
    // All rows share one comparable, so each pass sets its inputs again. With a valid total the
    // price is 1250 * 0.99 = 1237.50; with a total of 0 the adjusted price is 0 too.
    comparable.SetDouble("Realiz_jedn_cena", 1250);
    comparable.SetDouble("KRC", c.krc);
    comparable.SetDouble("KMP", c.kmp);
    ComparableCoefficientChanged(comparable);
    EXPECT_NEAR(comparable.GetDouble("Kp"), c.total, 1e-12);
    EXPECT_DOUBLE_EQ(comparable.GetDouble("Uprav_jedn_cena"), c.total > 0 ? 1237.50 : 0.0);
  }
}

TEST_F(ComparableParcelsTest, AveragesAndVariationCoefficients) {
  method.SetBool("IsUJC", true);
  AddComparable(1000, 900);
  AddComparable(1400, 1100);
  AddComparable(5000, 5000, false);
  // The unused 5000 row is left out: (1000 + 1400) / 2 = 1200 for the unit prices and (900 + 1100)
  // / 2 = 1000 for the adjusted ones.
  RecomputeComparableAverages(method);
  EXPECT_DOUBLE_EQ(method.GetDouble("PJC"), 1200.00);
  EXPECT_DOUBLE_EQ(method.GetDouble("UJC"), 1000.00);
  // The coefficient is the standard deviation as a percentage of the average: 200 / 1200 = 16.67 %
  // and 100 / 1000 = 10 %.
  EXPECT_DOUBLE_EQ(method.GetDouble("VK1"), 16.67);
  EXPECT_DOUBLE_EQ(method.GetDouble("VK2"), 10.00);

  Comparables()->Clear(true);
  AddComparable(1000, 1000);
  AddComparable(1200, 1200);
  AddComparable(1400, 1400);
  // With IsUJC off, UJC belongs to the user, so recomputing has to keep the 777 and not replace it
  // with 1200.
  method.SetBool("IsUJC", false);
  method.SetDouble("UJC", 777);
  RecomputeComparableAverages(method);
  EXPECT_DOUBLE_EQ(method.GetDouble("PJC"), 1200.00);
  // Three rows show that the squares are divided by n and not by n - 1: sqrt(80000 / 3) = 163.30,
  // and 163.30 / 1200 = 13.61 %. Dividing by 2 would give 16.67 %.
  EXPECT_DOUBLE_EQ(method.GetDouble("VK1"), 13.61);
  EXPECT_DOUBLE_EQ(method.GetDouble("UJC"), 777);
}

TEST_F(ComparableParcelsTest, AveragesWithoutUsableComparables) {
  method.SetBool("IsUJC", true);
  method.SetDouble("VK1", 5);
  method.SetDouble("VK2", 6);
  AddComparable(1000, 1000, false);
  // With no used row both averages become 0, while the variation coefficients keep their old 5 and
  // 6.
  RecomputeComparableAverages(method);
  EXPECT_EQ(method.GetDouble("PJC"), 0);
  EXPECT_EQ(method.GetDouble("UJC"), 0);
  EXPECT_EQ(method.GetDouble("VK1"), 5);
  EXPECT_EQ(method.GetDouble("VK2"), 6);

  // A used comparable without a unit price leaves the average empty.
  AddComparable(KX_NaN, 1000);
  AddComparable(1200, 1000);
  // The two averages are independent. The empty unit price spoils only PJC and leaves VK1 alone,
  // while the adjusted prices still give 1000 and, being equal, a variation of 0.
  RecomputeComparableAverages(method);
  EXPECT_TRUE(std::isnan(method.GetDouble("PJC")));
  EXPECT_EQ(method.GetDouble("VK1"), 5);
  EXPECT_DOUBLE_EQ(method.GetDouble("UJC"), 1000);
  EXPECT_DOUBLE_EQ(method.GetDouble("VK2"), 0);
}

TEST_F(ComparableParcelsTest, ValidationTakesTheFirstFailingCheck) {
  const std::string prefix = "Nelze uložit porovnávací pozemek. "_cp;
  struct Case {
    const char* name;
    double unitPrice, total;
    std::string message;
  };
  // The first row fails all three checks, which proves that the name is tested before the unit
  // price and the total. A zero unit price is refused just like an empty one, and an empty message
  // means the parcel may be saved.
  const Case cases[] = {
      {"", KX_NaN, 0, prefix + "Musí být zadán název / lokalita."_cp},
      {"Louny", 0, 1, prefix + "Musí být zadána jednotková realizovaná cena"_cp},
      {"Louny", KX_NaN, 1, prefix + "Musí být zadána jednotková realizovaná cena"_cp},
      {"Louny", 1200, 0, prefix + "Musí být zadán koeficient prodejnosti."_cp},
      {"Louny", 1200, 0.9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    comparable.SetString("Nazev", c.name);
    comparable.SetDouble("Realiz_jedn_cena", c.unitPrice);
    comparable.SetDouble("Kp", c.total);
    EXPECT_EQ(std::string(ValidateComparableParcel(comparable)), c.message);
  }
}

TEST_F(ComparableParcelsTest, ReasoningOfTheTotalCoefficient) {
  const char* reasons[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  for (int i = 0; i < 8; ++i) {
    // The reason for a coefficient is stored in a column named after its code plus " popis", so
    // the letters a to h show the order of the coefficient table in the sentence.
    const std::string reason = std::string(kComparableParcelCoefficients[i]) + " popis";
    comparable.SetString(reason.c_str(), reasons[i]);
  }
  // KUV is the last coefficient in the table. Its 1.125 lies exactly halfway and is printed as
  // 1,13, with the decimal sign passed to the call.
  comparable.SetDouble("KUV", 1.125);
  EXPECT_EQ(std::string(ComparableParcelReasoning(comparable, ',')),
            "redukce pramene ceny - a 1,00; velikost pozemku - b 1,00; poloha pozemku - c 1,00; "
            "dopravní dostupnost - d 1,00; možnost zastavění pozemku - e 1,00; intenzita využití pozemku - f 1,00; "
            "vybavenost pozemku - g 1,00; úvaha zpracovatele ocenění - h 1,13"_cp);
}

TEST_F(ComparableParcelsTest, TakingOverThePreviousCoefficients) {
  TKXDataClassObject& first = AddComparable(1000, 1000);
  first.SetDouble("KPP", 1.2);
  first.SetString("KPP popis", "lepší poloha"_cp);
  first.SetDouble("Kp", 1.2);
  TKXDataClassObject& second = AddComparable(1001, 1001);
  // Row 0 has no predecessor and index 2 is past the two rows, so both calls refuse.
  EXPECT_FALSE(TakeOverPreviousParcelCoefficients(Comparables(), 0));
  EXPECT_FALSE(TakeOverPreviousParcelCoefficients(Comparables(), 2));
  ASSERT_TRUE(TakeOverPreviousParcelCoefficients(Comparables(), 1));
  EXPECT_DOUBLE_EQ(second.GetDouble("KPP"), 1.2);
  EXPECT_STREQ(second.GetString("KPP popis").c_str(), "lepší poloha"_cp);
  EXPECT_DOUBLE_EQ(second.GetDouble("Kp"), 1.2);
  // The copied total is applied to the row's own unit price: 1001 * 1.2 = 1201.20, not the 1200 of
  // the first row.
  EXPECT_DOUBLE_EQ(second.GetDouble("Uprav_jedn_cena"), 1201.20);
}

// Every way of editing numbers the rows from 1 and offers the previous comparable from the
// second row on.
TEST_F(ComparableParcelsTest, EditingCaptionAndPreviousComparable) {
  TKXDataClassObject& first = AddComparable(1000, 1000);
  first.SetString("Nazev", "Louny");
  AddComparable(1000, 1000);
  // The index counts from 0 but the caption counts from 1.
  EXPECT_EQ(std::string(ComparableEditCaption(first, 0)), "Louny - porovnatelná nemovitá věc - řádek 1"_cp);
  EXPECT_EQ(PreviousComparableForEdit(Comparables(), 0), nullptr);
  EXPECT_EQ(PreviousComparableForEdit(Comparables(), 1), &first);
  EXPECT_EQ(PreviousComparableForEdit(Comparables(), 3), nullptr);
}

// A comparable added by hand whose dialog closed without OK leaves neither the list nor the
// averages.
TEST_F(ComparableParcelsTest, AnUnconfirmedComparableLeavesTheList) {
  method.SetBool("IsUJC", true);
  AddComparable(1000, 1000);
  // Appended without AddComparable, so the row keeps its defaults. It counts as used with a unit
  // price of 0, which drags the average to (1000 + 0) / 2 = 500 until it is discarded.
  TKXDataClassObject& added = Append(method, "Porov_pozemky");
  RecomputeComparableAverages(method);
  EXPECT_DOUBLE_EQ(method.GetDouble("PJC"), 500);
  DiscardUnconfirmedComparable(Comparables(), &added);
  ASSERT_EQ(CountOf(method, "Porov_pozemky"), 1);
  RecomputeComparableAverages(method);
  EXPECT_DOUBLE_EQ(method.GetDouble("PJC"), 1000);
}

}  // namespace
