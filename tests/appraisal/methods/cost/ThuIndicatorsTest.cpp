/*
 * Checks the price indicators of a DC_THU_ITEM record: the adjusted price from indices, the
 * visibility of measure rows, the pricing from an RTS catalogue column, and the texts shown for
 * them. The catalogue is synthetic: it is written as file bytes and read back by ReadRtsFile, so
 * the pricing test also passes through the reader. PriceRtsColumn fills the item from it, and the
 * cell texts and sums are then taken from that item.
 */
#include "appraisal/methods/cost/indicators/ThuIndicators.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "tests/support/PriceCatalogueWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a catalogue with one object that has a price in the given column alone. The share is
// given in tenths of a percent: 125 reads back as 12.5.
TRTS OneObjectRts(std::uint8_t column, std::uint32_t price, std::uint16_t share) {
  SyntheticRtsFile file;
  SyntheticRtsObject object;
  object.name = "Dům"_cp;
  object.prices[column] = price;
  object.shareTable = 0;
  file.objects.push_back(object);
  file.shareTables.push_back(RtsShareTable(column, share));
  file.columnNames.assign(9, "sloupec");
  std::vector<TRTSItem> items;
  items.push_back(ReadRtsFile(WriteRtsFile(file), TKXString("rts1.dat")));
  return TRTS(std::move(items));
}

TEST(ThuIndicatorsTest, TheUrsAdjustedPriceMultipliesInItsOrderWithoutTheWeight) {
  struct Case {
    double price, priceIndex, locationIndex, vrn, weight, expected;
  };
  // First case: 2000 * 1.05 * 1.2 = 2520, plus 10 % is 2772. The second has a weight of 7 and
  // still gives 1000 * 1.1 * 0.9 * 1.05 = 1039.5, so the weight plays no part.
  const Case cases[] = {
      {2000, 1.05, 1.2, 10, 1, 2772},
      {1000, 1.1, 0.9, 5, 7, 1039.5},
      {1000, 1, 1, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    TKXDataClassObject item(&DC_THU_ITEM);
    item.SetDouble("JC.#0", c.price);
    item.SetDouble("C INDEX", c.priceIndex);
    item.SetDouble("P INDEX", c.locationIndex);
    item.SetDouble("VRN", c.vrn);
    item.SetDouble("VAHA", c.weight);
    RecomputeUrsAdjustedPrice(&item);
    EXPECT_NEAR(item.GetDouble("U CENA"), c.expected, 1e-9) << c.price;
  }
}

TEST(ThuIndicatorsTest, MeasureRowsShowFromAThousandth) {
  TKXDataClassObject item(&DC_THU_ITEM);
  item.SetDouble("MN.#0", 12);
  // The size counts and not the sign: -0.001 reaches the threshold, while 0.0009 stays below it.
  item.SetDouble("MN.#1", -0.001);
  item.SetDouble("MN.#2", 0.0009);
  EXPECT_TRUE(UrsMeasureShown(&item, 0));
  EXPECT_TRUE(UrsMeasureShown(&item, 1));
  EXPECT_FALSE(UrsMeasureShown(&item, 2));
}

TEST(ThuIndicatorsTest, AnRtsPriceColumnPricesTheElementsAndTheirSums) {
  const TRTS rts = OneObjectRts(3, 48000, 125);
  TKXDataClassObject item(&DC_THU_ITEM);
  item.SetByte("KMCH", 3);
  item.SetDword("INDEX", 0);
  PriceRtsColumn(rts, &item);
  EXPECT_DOUBLE_EQ(item.GetDouble("JC.#0"), 48000);
  EXPECT_DOUBLE_EQ(item.GetDouble("U CENA"), 48000);
  EXPECT_DOUBLE_EQ(item.GetDouble("OP.%", 0), 12.5);
  // 12.5 % of 48000 is 6000. Index 58 is the last of the 59 elements.
  EXPECT_EQ(item.GetDword("PC.%", 58), 6000u);
  EXPECT_EQ(ThuGridCellText(&item, 0, 1, false), FloatToStrF(12.5, ffFixed, 8, 4));
  EXPECT_EQ(ThuGridCellText(&item, 0, 3, false), FloatToStrF(6000, ffFixed, 18, 2));
  // With the last argument true the price cell is the bare number, while false gives the fixed
  // format with two decimals.
  EXPECT_EQ(ThuGridCellText(&item, 0, 3, true), "6000");
  EXPECT_EQ(ThuGridCellText(&item, 1, 0, true), "Základy"_cp);
  EXPECT_EQ(ThuGridCellText(&item, 58, 0, true), "Ostatní práce dle ceníku M"_cp);
  const ThuShareSums sums = SumThuShares(&item);
  // All 59 elements share the same 12.5, so the sum is 737.5 and not 100; the sums add up what is
  // stored without normalising it.
  EXPECT_DOUBLE_EQ(sums.shares, 59 * 12.5);
  EXPECT_DOUBLE_EQ(sums.price, 59 * 6000.0);

  // Column 4 has no price in this object. Pricing the same item again must wipe what column 3 left
  // behind, otherwise old shares would stay in the sums.
  item.SetByte("KMCH", 4);
  PriceRtsColumn(rts, &item);
  EXPECT_EQ(item.GetDouble("JC.#0"), 0);
  EXPECT_EQ(SumThuShares(&item).shares, 0) << "an unpriced column has no shares";
}

TEST(ThuIndicatorsTest, StatusTextsShowTheSums) {
  EXPECT_EQ(UrsShareSumText(100), " Součet objemových podílů: 100 %"_cp);
  EXPECT_EQ(UrsTotalPriceText(0), " Celková cena: 0 Kč"_cp);
  EXPECT_STREQ(RtsPriceUnit(0), "Kč/m3"_cp);
  EXPECT_STREQ(RtsPriceUnit(2), "Kč/m"_cp);
  EXPECT_STREQ(RtsPriceUnit(3), "");
}

}  // namespace
