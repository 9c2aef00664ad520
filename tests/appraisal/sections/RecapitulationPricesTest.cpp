/*
 * Checks the arithmetic behind the recapitulation's prices: conversion to euro, prices per square
 * metre, the usual price of agricultural land and the sum over parts. Much of it concerns empty
 * input, where a price is empty as NaN and an area as kEmptyDword. What an empty value leads to
 * differs by function: zero, a skipped entry, an untouched output or NaN. The remaining tests
 * cover the rules for accepting a purchase price and the two wordings of the document kinds.
 */
#include "appraisal/sections/recap/RecapitulationPrices.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RecapitulationPricesTest, EuroValuesNeedARateAboveOne) {
  // The odd starting value shows whether the output was written. 2000000 / 24.75 is 80808.08 and
  // gives 80808; 1000000 / 25.5 is 39215.69 and gives 39216, so the result is rounded to whole
  // euros. A rate of exactly 1 or NaN returns false and leaves the 7 in place.
  double euro = 7;
  EXPECT_TRUE(EuroValueAtRate(2000000, 24.75, euro));
  EXPECT_DOUBLE_EQ(euro, 80808);
  EXPECT_TRUE(EuroValueAtRate(1000000, 25.5, euro));
  EXPECT_DOUBLE_EQ(euro, 39216);
  euro = 7;
  EXPECT_FALSE(EuroValueAtRate(1000000, 1, euro));
  EXPECT_FALSE(EuroValueAtRate(1000000, KX_NaN, euro));
  EXPECT_DOUBLE_EQ(euro, 7);
}

TEST(RecapitulationPricesTest, PricesPerSquareMetreNeedAPriceAndAnArea) {
  // The accepted price is the plain quotient, not rounded. An empty price or a zero or empty area
  // gives 0 in place of NaN or a division by zero.
  EXPECT_DOUBLE_EQ(AcceptedPurchasePrice(260000, 7777), 260000.0 / 7777);
  EXPECT_DOUBLE_EQ(AcceptedPurchasePrice(KX_NaN, 7777), 0);
  EXPECT_DOUBLE_EQ(AcceptedPurchasePrice(260000, 0), 0);
  EXPECT_DOUBLE_EQ(AcceptedPurchasePrice(260000, kEmptyDword), 0);
  EXPECT_DOUBLE_EQ(UnitPurchasePrice(1000000, 0), 0);
  EXPECT_DOUBLE_EQ(UnitPurchasePrice(1000000, 500), 2000);
  // A price of 0.05 over one square metre gives 0 and not 0.05.
  EXPECT_DOUBLE_EQ(UnitPurchasePrice(0.05, 1), 0);
  EXPECT_DOUBLE_EQ(UnitPurchasePrice(KX_NaN, 1), 0);
}

TEST(RecapitulationPricesTest, APurchasePriceBelowAHundredIsRefusedForOtherThanTheBanksUsers) {
  EXPECT_FALSE(PurchasePriceAccepted(99, false));
  EXPECT_TRUE(PurchasePriceAccepted(99, true));
  // The limit itself is accepted, and so is an empty price, so a price not yet filled in is not
  // refused.
  EXPECT_TRUE(PurchasePriceAccepted(100, false));
  EXPECT_TRUE(PurchasePriceAccepted(KX_NaN, false));
  EXPECT_TRUE(PurchaseDateIsChecked("KSP"));
  EXPECT_FALSE(PurchaseDateIsChecked("KSN"));
  EXPECT_FALSE(PurchaseDateIsChecked("BKSN"));
}

TEST(RecapitulationPricesTest, TheAgriculturalUsualPriceRoundsToTensOfThousands) {
  TKXDataClassObject recap(&DC_REKAPITULACE);
  // Starts with zero areas and empty prices, so that each result below comes from the rows the
  // test fills in.
  for (const char* item : {"Vymera orna", "Vymera travni", "Vymera vinice", "Vymera chmelnice", "Vymera sady",
                           "Vymera lesy", "Vymera ostatni"})
    recap.SetDword(item, 0);
  for (const char* item : {"JC orna", "JC travni porost", "JC vinice", "JC chmelnice", "JC sady", "JC lesy", "JC ostatni"})
    recap.SetDouble(item, KX_NaN);
  recap.SetDword("Vymera orna", 7777);
  recap.SetDouble("JC orna", 33.3);
  // 7777 * 33.3 is 258974.1, which rounds to 260000. Next, 10000 * 150 + 5000 * 200 gives 2500000
  // exactly, and 10000 * 12.34 = 123400 rounds down to 120000.
  EXPECT_DOUBLE_EQ(AgriculturalUsualPrice(recap), 260000);
  recap.SetDword("Vymera orna", 10000);
  recap.SetDouble("JC orna", 150);
  recap.SetDword("Vymera travni", 5000);
  recap.SetDouble("JC travni porost", 200);
  EXPECT_DOUBLE_EQ(AgriculturalUsualPrice(recap), 2500000);
  recap.SetDword("Vymera travni", 0);
  recap.SetDouble("JC orna", 12.34);
  EXPECT_DOUBLE_EQ(AgriculturalUsualPrice(recap), 120000);
  // An empty price is ignored while its area is zero. Once the forest has an area of 10 and still
  // no price, the whole result is NaN and not a sum that leaves the forest out.
  recap.SetDword("Vymera lesy", 10);
  EXPECT_TRUE(std::isnan(AgriculturalUsualPrice(recap)));
}

TEST(RecapitulationPricesTest, ThePartsSumSkipsEmptyPrices) {
  TKXDataClassObject recap(&DC_REKAPITULACE);
  EXPECT_DOUBLE_EQ(PartsUsualPriceSum(recap.GetList("SS")), 0);
  for (double price : {100.0, KX_NaN, 250.5}) AppendListRecord(&recap, "SS")->SetDouble("Obvykla cena", price);
  EXPECT_DOUBLE_EQ(PartsUsualPriceSum(recap.GetList("SS")), 350.5);
  // A missing list counts as an empty one and sums to 0.
  EXPECT_DOUBLE_EQ(PartsUsualPriceSum(nullptr), 0);
}

TEST(RecapitulationPricesTest, TheTypedDocumentKindStoresZavkladovanaWhereTheMenuReadsZavkladova) {
  EXPECT_STREQ(kTypedDocumentKindMenu[2], "Kupní smlouva - zavkladová v KN"_cp);
  EXPECT_STREQ(kTypedDocumentKindTexts[2], "Kupní smlouva - zavkladovaná v KN"_cp);
}

}  // namespace
