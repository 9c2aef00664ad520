/*
 * Runs each pricing method on small records and checks the unit prices, sums and final value it
 * writes. The fixture supplies what the methods ask of their surroundings through the context:
 * official prices, district keys, deed texts, title deeds and options. A test fills a data record
 * with parcels, calls one compute function, then reads the results from both the parcels and the
 * results record. The expected numbers depend on where each method rounds, so a rounding step
 * moved elsewhere shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/LandYieldPricing.h"
#include "appraisal/methods/comparison/agricultural/SoilQualityPricing.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

namespace {

std::string PricingText(const TKXString& text) { return text.c_str(); }

// Official prices of a few codes, and a lexicon that places cadastral area 600001 in district
// 2004 and 600002 in 1000.
class AgriculturalLandPricingTest : public testing::Test {
 protected:
  // The price tables are shared by the whole program, so loading them once before the first test
  // is enough; the tests here only read them.
  static void SetUpTestSuite() {
    LoadHrreTable(HrreTableFile());
    LoadForestPrices(ForestPriceFile());
  }

  AgriculturalLandPricingTest() {
    // The lambda holds the fixture and looks the code up when it is called, so a test may still
    // change the prices after construction. An unlisted code answers false and leaves the price
    // untouched.
    context.officialPrice = [this](std::int32_t bpej, double& price) {
      const auto found = officialPrices.find(bpej);
      if (found == officialPrices.end()) return false;
      price = found->second;
      return true;
    };
    // Any other area gives the key 0, for which the district table has the coefficient 0.
    context.districtKey = [](std::uint32_t area) { return area == 600001 ? 2004 : area == 600002 ? 1000 : 0; };
    // The deed text is the banks' to write; here it names the deed the parcel points to.
    context.parcelDeedText = [](TKXDataObject& parcel) {
      parcel.SetString("LV txt", ("LV of " + std::to_string(parcel.GetDword("IdxLV"))).c_str());
    };
  }

  TKXDataClassObject& AddParcel(TKXDataObject& data, std::uint32_t area, std::uint32_t bpej = 0) {
    TKXDataClassObject& parcel = Append(data, "Pozemky");
    parcel.SetDword("Vymera", area);
    parcel.SetDword("BPEJ", bpej);
    return parcel;
  }

  // The id is what a parcel's IdxLV is matched against. The context gets the list only here, so a
  // test that adds no deed runs without title deeds.
  TKXDataClassObject& AddDeed(std::uint32_t id, const char* name, std::uint32_t cadastralArea) {
    TKXDataClassObject& deed = Append(identification, "Listy vlastnictvi");
    deed.SetDword("Id", id);
    deed.SetString("Nazev", name);
    deed.SetDword("KU", cadastralArea);
    context.titleDeeds = identification.GetList("Listy vlastnictvi");
    return deed;
  }

  // The flag turns the share on; without it the value is that of the whole, as the first
  // computation for other land shows.
  static void SetShare(TKXDataObject& data, std::uint64_t numerator, std::uint64_t denominator) {
    TKXDataObject* share = data.GetDataObject("VPodil");
    share->SetBool("Is vpodil", true);
    share->SetQword("Podil 1", numerator);
    share->SetQword("Podil 2", denominator);
  }

  std::map<std::int32_t, double> officialPrices{{110, 14.94}, {100, 16.77}, {97889, 2.0}, {500, 5.0}, {300, 12.5}};
  AgriculturalLandContext context;
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
};

// Each parcel's yield is multiplied by 12.5, raised by the subsidy per square metre and rounded:
// 0.8013 × 12.5 = 10.016, plus 5000 / 10000 = 0.5, gives 10.52. The sum 10520 + 100 = 10620 over
// 2000 m² averages 5.31; times the index 0.76 that is 4.04, and 4.04 × 2000 = 8080. The average,
// the index and the unit price are each rounded before the next step uses them.
TEST_F(AgriculturalLandPricingTest, ArableLandCapitalisesTheHrreWithTheArableSubsidy) {
  context.options.arableSubsidy = 5000;
  TKXDataClassObject data(&DC_ZS_HRRE_POZEMKY);
  TKXDataClassObject results(&DC_ZS_HRRE_POZEMKY_V);
  TKXDataClassObject& known = AddParcel(data, 1000, 110);
  TKXDataClassObject& unlisted = AddParcel(data, 500, 4711);
  TKXDataClassObject& withoutHrre = AddParcel(data, 200, 500);
  TKXDataClassObject& negative = AddParcel(data, 300, 97889);
  EXPECT_EQ(ComputeHrreLand(context, data, results, false), 8080);
  EXPECT_DOUBLE_EQ(known.GetDouble("HRRE"), 0.8013);
  EXPECT_EQ(known.GetDouble("JCHRRE"), 10.52);
  EXPECT_EQ(known.GetDouble("CenaC"), 10520);
  // Without an official price the code counts as unknown, and the parcel does not get even the
  // subsidy. Code 500 has such a price but no yield row, so it gets the subsidy alone.
  EXPECT_EQ(unlisted.GetDouble("HRRE"), 0);
  EXPECT_EQ(unlisted.GetDouble("JCHRRE"), 0);
  EXPECT_EQ(withoutHrre.GetDouble("JCHRRE"), 0.5);
  // The yield of −0.13125 gives −1.64, and the subsidy of 0.5 does not lift that above zero; the
  // unit price stops at 0 so that poor land takes nothing off the sum.
  EXPECT_EQ(negative.GetDouble("JCHRRE"), 0);
  EXPECT_EQ(results.GetDouble("Index"), 0.76);
  EXPECT_EQ(results.GetDouble("Suma_vymer"), 2000);
  EXPECT_EQ(results.GetDouble("Suma_zakl_cen"), 10620);
  EXPECT_EQ(results.GetDouble("Prum_JCP"), 5.31);
  EXPECT_EQ(results.GetDouble("JCO"), 4.04);
  EXPECT_EQ(results.GetDouble("PCena"), 8080);
  EXPECT_EQ(results.GetDouble("Cena"), 8080);
}

// The same yield of 0.9459 gives 11.82 before the subsidy, then 17.23 with 5.4096 and 17.88 with
// 6.0532. The index is 0.93 where arable land has 0.76, though both start from the same choices:
// the product 1.03 × 1.02 × 1.05 × 1.05 × 0.80 comes from the other coefficient table.
TEST_F(AgriculturalLandPricingTest, GrasslandTakesTheSubsidyOfItsAreaKind) {
  context.options.otherSubsidy = 54096;
  context.options.mountainSubsidy = 60532;
  TKXDataClassObject data(&DC_ZS_TRAVA_HRRE_POZEMKY);
  TKXDataClassObject results(&DC_ZS_TRAVA_HRRE_POZEMKY_V);
  TKXDataClassObject& other = AddParcel(data, 100, 100);
  other.SetByte("Oblast", 1);
  TKXDataClassObject& mountain = AddParcel(data, 100, 100);
  mountain.SetByte("Oblast", 2);
  ComputeHrreLand(context, data, results, true);
  EXPECT_EQ(other.GetDouble("JCHRRE"), 17.23);
  EXPECT_EQ(mountain.GetDouble("JCHRRE"), 17.88);
  EXPECT_EQ(results.GetDouble("Index"), 0.93);
  EXPECT_EQ(PricingText(results.GetString("K_popis.%", 0)), "2-3 km");
  // Clearing the options and computing again on the same records shows that the unit price is
  // worked out afresh, not added to the earlier one.
  context.options = {};
  ComputeHrreLand(context, data, results, true);
  EXPECT_EQ(other.GetDouble("JCHRRE"), 11.82);
}

// The official price is divided by the coefficient of the parcel's district. For key 2004 that is
// 12.5 / (8.44 / 2.51) = 3.72, for key 1000 it is 12.5 / (7.5 / 3.97) = 6.62. Both parcels measure
// 1000 m², so the sum is 3720 + 6620 = 10340 and the average 5.17.
TEST_F(AgriculturalLandPricingTest, TheBpejComparisonBringsThePricesToTheDistrictsLevel) {
  AddDeed(1, "45", 600002);
  AddDeed(2, "46", 600001);
  TKXDataClassObject data(&DC_ZS_BPEJPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_BPEJPOROV_POZEMKY_V);
  TKXDataClassObject& own = AddParcel(data, 1000, 300);
  own.SetDword("IdxLV", 2);
  TKXDataClassObject& first = AddParcel(data, 1000, 300);
  // No deed has the id 9, so the parcel falls back to the first deed and its area 600002. The deed
  // text is still made from the parcel's own 9.
  first.SetDword("IdxLV", 9);
  const double value = ComputeBpejComparisonLand(context, data, results);
  EXPECT_EQ(own.GetDouble("JC"), 12.5);
  EXPECT_EQ(own.GetDouble("CenaS"), 3.72);
  EXPECT_EQ(PricingText(own.GetString("LV txt")), "LV of 2");
  EXPECT_EQ(first.GetDouble("CenaS"), 6.62);
  EXPECT_EQ(PricingText(first.GetString("LV txt")), "LV of 9");
  EXPECT_EQ(results.GetDouble("Suma_zakl_cen"), 10340);
  const double index = 1.05 * 1.02 * 1.05 * 1.05 * 1.05 * 1.0 * 1.0;
  EXPECT_DOUBLE_EQ(results.GetDouble("Index"), index);
  EXPECT_DOUBLE_EQ(results.GetDouble("Prumerna_JCPO"), 5.17);
  // Unlike the arable method, this one rounds neither the index nor the final price.
  EXPECT_DOUBLE_EQ(results.GetDouble("PCena"), 5.17 * index * 2000);
  EXPECT_EQ(value, results.GetDouble("PCena"));
  EXPECT_EQ(results.GetDouble("Cena"), value);
}

// Without title deeds the parcels have no district: they are priced with "CenaS" 0 and the whole
// result record is written, none of it left from an earlier computation.
TEST_F(AgriculturalLandPricingTest, TheBpejComparisonWithoutTitleDeedsFinishesWithNoDistrictPrice) {
  TKXDataClassObject data(&DC_ZS_BPEJPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_BPEJPOROV_POZEMKY_V);
  TKXDataClassObject& parcel = AddParcel(data, 1000, 300);
  parcel.SetDouble("CenaS", 9);
  parcel.SetDouble("CenaC", 9000);
  // Marks the results with a value that no computation here gives, so an item the method failed to
  // write would show as 77.
  for (const char* item : {"Suma_vymer", "Suma_zakl_cen", "Prumerna_JCPO", "JCO", "PCena", "Cena"})
    results.SetDouble(item, 77);
  EXPECT_EQ(ComputeBpejComparisonLand(context, data, results), 0);
  EXPECT_EQ(parcel.GetDouble("JC"), 12.5);
  EXPECT_EQ(parcel.GetDouble("CenaS"), 0);
  EXPECT_EQ(parcel.GetDouble("CenaC"), 0);
  EXPECT_EQ(results.GetDouble("Suma_vymer"), 1000);
  for (const char* item : {"Suma_zakl_cen", "Prumerna_JCPO", "JCO", "PCena", "Cena"})
    EXPECT_EQ(results.GetDouble(item), 0) << item;
}

// The subject's average is (16.77 + 14.94) / 2 = 15.855, rounded to 15.86, and each comparable is
// set against it. The first sold for 50000 / 2000 = 25; its KA is 15 / 15.86 = 0.95, and with the
// index 1.05 its IP rounds to 1.00, so it stays at 25.
TEST_F(AgriculturalLandPricingTest, TheJtcComparisonReducesTheComparablesToTheSubjectsLevel) {
  TKXDataClassObject data(&DC_ZS_JTCPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_JTCPOROV_POZEMKY_V);
  AddParcel(data, 1000, 100);
  AddParcel(data, 1000, 110);
  TKXDataClassObject& sold = Append(data, "Srov_pozemky");
  sold.SetDouble("Vymera", 2000);
  sold.SetDouble("CS", 50000);
  sold.SetDouble("JC", 15);
  TKXDataClassObject& cheaper = Append(data, "Srov_pozemky");
  cheaper.SetDouble("Vymera", 1000);
  cheaper.SetDouble("CS", 20000);
  cheaper.SetDouble("JC", 16);
  cheaper.SetByte("K_Idx.%", 1, 0);
  EXPECT_EQ(ComputeJtcComparisonLand(context, data, results), 46640);
  EXPECT_EQ(results.GetDouble("Suma_zakl_cen"), 31710);
  EXPECT_EQ(results.GetDouble("Prum_zakl_cena"), 15.86);
  EXPECT_EQ(sold.GetDouble("JCS"), 25);
  EXPECT_EQ(sold.GetDouble("KA"), 0.95);
  EXPECT_EQ(sold.GetDouble("IP"), 1);
  EXPECT_EQ(sold.GetDouble("JCSU"), 25);
  EXPECT_EQ(PricingText(cheaper.GetString("K_popis.%", 0)), "2-3 km");
  // Choice 1 of the first coefficient brings 0.97, so IP is 0.97 × 1.05 × 1.01 = 1.03 and 20 /
  // 1.03 = 19.42.
  EXPECT_EQ(cheaper.GetDouble("KA"), 1.01);
  EXPECT_EQ(cheaper.GetDouble("IP"), 1.03);
  EXPECT_EQ(cheaper.GetDouble("JCSU"), 19.42);
  // The comparables are averaged without weighing them by area: (25 + 19.42) / 2 = 22.21. The
  // subject's own index then raises that to 23.32, and 2000 m² make 46640.
  EXPECT_EQ(results.GetDouble("Prum_JCSU"), 22.21);
  EXPECT_EQ(results.GetDouble("Index"), 1.05);
  EXPECT_EQ(results.GetDouble("Prum_JCO"), 23.32);
  EXPECT_EQ(results.GetDouble("PCena"), 46640);
}

TEST_F(AgriculturalLandPricingTest, UnknownSubjectCodesLeaveTheComparablesTheirOwnPrices) {
  TKXDataClassObject data(&DC_ZS_JTCPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_JTCPOROV_POZEMKY_V);
  AddParcel(data, 1000, 4711);
  TKXDataClassObject& sold = Append(data, "Srov_pozemky");
  sold.SetDouble("Vymera", 1000);
  sold.SetDouble("CS", 12350);
  sold.SetDouble("JC", 1.2);
  ComputeJtcComparisonLand(context, data, results);
  // With no official price for the subject the average is 1 and not 0, since the comparables' own
  // prices are divided by it. KA is then simply JC, here 1.2, and 12.35 / (1.05 × 1.2) = 9.80.
  EXPECT_EQ(results.GetDouble("Prum_zakl_cena"), 1.0);
  EXPECT_EQ(sold.GetDouble("KA"), 1.2);
  EXPECT_EQ(sold.GetDouble("IP"), 1.26);
  EXPECT_EQ(sold.GetDouble("JCSU"), 9.8);
  EXPECT_EQ(results.GetDouble("Prum_JCSU"), 9.8);
}

// A comparable of no area has no unit price: it stays out of the average instead of making it
// infinite.
TEST_F(AgriculturalLandPricingTest, AComparableWithoutAreaStaysOutOfTheAverage) {
  TKXDataClassObject data(&DC_ZS_JTCPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_JTCPOROV_POZEMKY_V);
  AddParcel(data, 1000, 4711);
  TKXDataClassObject& empty = Append(data, "Srov_pozemky");
  empty.SetDouble("CS", 50000);
  empty.SetDouble("JC", 1);
  TKXDataClassObject& sold = Append(data, "Srov_pozemky");
  sold.SetDouble("Vymera", 1000);
  sold.SetDouble("CS", 10500);
  sold.SetDouble("JC", 1);
  const double value = ComputeJtcComparisonLand(context, data, results);
  // The missing unit price stays visible on the comparable itself as not-a-number; only the
  // average passes over it. IP does not depend on the area, so it is still worked out.
  EXPECT_TRUE(std::isnan(empty.GetDouble("JCS")));
  EXPECT_TRUE(std::isnan(empty.GetDouble("JCSU")));
  EXPECT_EQ(empty.GetDouble("IP"), 1.05);
  EXPECT_EQ(sold.GetDouble("JCSU"), 10);
  EXPECT_EQ(results.GetDouble("Prum_JCSU"), 10);
  EXPECT_EQ(value, 10500);
  // Now neither comparable has an area. The average of none is 0, and so is the value, instead of
  // a division by zero.
  Element(data, "Srov_pozemky", 1).SetDouble("Vymera", 0);
  EXPECT_EQ(ComputeJtcComparisonLand(context, data, results), 0);
  EXPECT_EQ(results.GetDouble("Prum_JCSU"), 0);
}

// 1234 × 12.5 = 15425 and 3 × 0.5 = 1.5, which rounds up to 2, so the sum is 15427. Rounding the
// sum alone would also give 15427 here; the odd parcel's own 2 shows where the rounding happens.
// The share is applied last and its result is not rounded: half of 15425 is 7712.5.
TEST_F(AgriculturalLandPricingTest, OtherLandRoundsEachParcelToWholeCrownsBeforeTheShare) {
  AddDeed(7, "1204", 600001);
  TKXDataClassObject data(&DC_ZS_OSTATNI_POZEMKY);
  TKXDataClassObject results(&DC_ZS_OSTATNI_POZEMKY_V);
  TKXDataClassObject& parcel = AddParcel(data, 1234);
  parcel.SetDouble("JC", 12.5);
  parcel.SetDword("IdxLV", 7);
  TKXDataClassObject& odd = AddParcel(data, 3);
  odd.SetDouble("JC", 0.5);
  EXPECT_EQ(ComputeOtherLand(context, data, results), 15427);
  EXPECT_EQ(parcel.GetDouble("CenaC"), 15425);
  EXPECT_EQ(odd.GetDouble("CenaC"), 2);
  EXPECT_EQ(PricingText(parcel.GetString("LV txt")), "LV of 7");
  odd.SetDword("Vymera", 0);
  SetShare(data, 1, 2);
  EXPECT_EQ(ComputeOtherLand(context, data, results), 7712.5);
  EXPECT_EQ(results.GetDouble("Cena"), 7712.5);
  // PCena remains the price of the whole; only Cena carries the share.
  EXPECT_EQ(results.GetDouble("PCena"), 15425);
  EXPECT_EQ(results.GetDouble("Suma_vymer"), 1234);
  // The parcel's area is 0 by now, yet the missing price still spreads to the total, because zero
  // times not-a-number is not zero.
  odd.SetDouble("JC", KX_NaN);
  EXPECT_TRUE(std::isnan(ComputeOtherLand(context, data, results))) << "a parcel without a unit price leaves no price";
  EXPECT_TRUE(std::isnan(odd.GetDouble("CenaC")));
  EXPECT_TRUE(std::isnan(results.GetDouble("PCena")));
  EXPECT_TRUE(std::isnan(results.GetDouble("Cena")));
}

// The unit price is rounded before it meets the area: 41.2111 becomes 41.21, hence 41210 and not
// 41211. Parcels priced at 0 still count in the total area of 3000.
TEST_F(AgriculturalLandPricingTest, ForestsArePricedBySpeciesAgeAndSiteClass) {
  TKXDataClassObject data(&DC_ZS_LES_POZEMKY);
  TKXDataClassObject results(&DC_ZS_LES_POZEMKY_V);
  TKXDataClassObject& spruce = AddParcel(data, 1000);
  spruce.SetByte("Druh", 1);
  spruce.SetWord("Stari", 105);
  spruce.SetByte("Bonita", 2);
  TKXDataClassObject& young = AddParcel(data, 1000);
  young.SetByte("Druh", 1);
  young.SetWord("Stari", 9);
  TKXDataClassObject& unknownAge = AddParcel(data, 1000);
  unknownAge.SetByte("Druh", 12);
  unknownAge.SetWord("Stari", kEmptyWord);
  EXPECT_EQ(ComputeForestLand(context, data, results), 41210);
  EXPECT_EQ(spruce.GetDouble("JC"), 41.21);
  EXPECT_EQ(PricingText(spruce.GetString("Druh_str")), "smrk");
  // The table holds negative prices for very young spruce, but a parcel's unit price must not fall
  // below 0. This parcel is given no site class either.
  EXPECT_EQ(young.GetDouble("JC"), 0);
  EXPECT_EQ(unknownAge.GetDouble("JC"), 0);
  // The species name is written even when the empty age leaves no price.
  EXPECT_EQ(PricingText(unknownAge.GetString("Druh_str")), "jasan");
  EXPECT_EQ(results.GetDouble("Suma_vymer"), 3000);
}

// Unit prices of these crops keep four decimals, while parcel prices are rounded to two: 9.9734 ×
// 10 becomes 99.73.
TEST_F(AgriculturalLandPricingTest, PermanentCropsArePricedByTheirDiscountedYields) {
  TKXDataClassObject hops(&DC_ZS_CHMELNICE_POZEMKY);
  TKXDataClassObject hopResults(&DC_ZS_CHMELNICE_POZEMKY_V);
  AddParcel(hops, 1000).SetWord("Stari", 18);
  EXPECT_EQ(ComputeHopGardenLand(context, hops, hopResults), 3865.6);
  EXPECT_EQ(Element(hops, "Pozemky", 0).GetDouble("JC"), 3.8656);

  TKXDataClassObject vineyard(&DC_ZS_VINICE_VYNOS_POZEMKY);
  TKXDataClassObject vineResults(&DC_ZS_VINICE_VYNOS_POZEMKY_V);
  AddParcel(vineyard, 100).SetWord("Stari", 5);
  context.options.marketCoefficient = 0.7;
  // The market coefficient is applied after the sum: 11774.22 × 0.7 = 8241.954, rounded to
  // 8241.95. The results keep the price both before and after it.
  EXPECT_EQ(ComputeVineyardLand(context, vineyard, vineResults), 8241.95);
  EXPECT_EQ(Element(vineyard, "Pozemky", 0).GetDouble("JC"), 117.7422);
  EXPECT_EQ(vineResults.GetDouble("PCena"), 11774.22);
  EXPECT_EQ(vineResults.GetDouble("KTrh"), 0.7);
  EXPECT_EQ(vineResults.GetDouble("UCena"), 8241.95);

  TKXDataClassObject orchard(&DC_ZS_SAD_POZEMKY);
  TKXDataClassObject orchardResults(&DC_ZS_SAD_POZEMKY_V);
  TKXDataClassObject& apples = AddParcel(orchard, 10);
  apples.SetByte("Druh", 1);
  apples.SetWord("Stari", 22);
  ComputeOrchardLand(context, orchard, orchardResults);
  EXPECT_EQ(apples.GetDouble("JC"), 9.9734);
  EXPECT_EQ(apples.GetDouble("CenaC"), 99.73);
  EXPECT_EQ(PricingText(apples.GetString("Druh_str")), "jabloně"_cp);
  // An adjustment of −10 raises an orchard by a tenth: 1.1 × 9.97337 = 10.9707.
  apples.SetInt16("Uprava", -10);
  ComputeOrchardLand(context, orchard, orchardResults);
  EXPECT_EQ(apples.GetDouble("JC"), 10.9707);
  apples.SetByte("Druh", 12);
  ComputeOrchardLand(context, orchard, orchardResults);
  // Species 12 has no name, and the name left by the previous computation must be cleared, not
  // kept.
  EXPECT_EQ(PricingText(apples.GetString("Druh_str")), "");
}

// With a total area of 0 the average must be given as 0, as dividing by the area would yield
// not-a-number.
TEST_F(AgriculturalLandPricingTest, NoParcelsGiveNothing) {
  TKXDataClassObject data(&DC_ZS_HRRE_POZEMKY);
  TKXDataClassObject results(&DC_ZS_HRRE_POZEMKY_V);
  EXPECT_EQ(ComputeHrreLand(context, data, results, false), 0);
  EXPECT_EQ(results.GetDouble("Prum_JCP"), 0);
  TKXDataClassObject vineyard(&DC_ZS_VINICE_VYNOS_POZEMKY);
  TKXDataClassObject vineResults(&DC_ZS_VINICE_VYNOS_POZEMKY_V);
  EXPECT_EQ(ComputeVineyardLand(context, vineyard, vineResults), 0);
}

}  // namespace
