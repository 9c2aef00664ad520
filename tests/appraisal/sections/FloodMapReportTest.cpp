#include "appraisal/sections/floodmap/FloodMapReport.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "tests/appraisal/sections/FloodMapParcelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FloodMapReportTest : public ::testing::Test, public FloodMapParcelFixture {
 protected:
  std::string Address() { return FloodMapAddress(*identification, *lv, *parcel).c_str(); }
};

TEST_F(FloodMapReportTest, TheAddressFollowsStreetBuildingAndPostalCode) {
  identification->SetString("Ulice", "Na Výsluní"_cp);
  parcel->SetDword("StavbaIdx", 7);
  EXPECT_EQ(Address(), "Na Výsluní 12/3, 110 00 Praha"_cp);
  lv->SetString("Cislo orientacni", "");
  EXPECT_EQ(Address(), "Na Výsluní 12, 110 00 Praha"_cp);
  identification->SetString("Ulice", "");
  EXPECT_EQ(Address(), "Praha č.p. 12, 110 00"_cp);
  building->SetString("CP", "");
  EXPECT_EQ(Address(), "110 00");
  parcel->SetDword("StavbaIdx", kEmptyDword);
  identification->SetString("Ulice", "Hlavní"_cp);
  EXPECT_EQ(Address(), "110 00 Praha");
  parcel->SetDword("StavbaIdx", 99);
  EXPECT_EQ(Address(), "110 00 Praha");
}

TEST_F(FloodMapReportTest, ThePlaceIsFilledFromTheParcelsDeed) {
  TKXDataClassObject record(&DC_POVODNOVA_MAPA);
  rtl_clock::FixedTime time(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(10));
  FillFloodMapPlace(record, *identification, *lv, *parcel);
  EXPECT_EQ(std::string(record.GetString("Kraj").c_str()), "Hlavní město Praha"_cp);
  EXPECT_EQ(std::string(record.GetString("Obec").c_str()), "Praha [554782]");
  EXPECT_EQ(std::string(record.GetString("KU").c_str()), "Nové Město [612345]"_cp);
  EXPECT_EQ(std::string(record.GetString("PC").c_str()), "120");
  EXPECT_EQ(std::string(record.GetString("Adresa").c_str()), "110 00");
  EXPECT_EQ(std::string(record.GetString("Datum").c_str()), "5.3.2026");
}

TEST_F(FloodMapReportTest, AZoneSetsOnlyItsOwnFlag) {
  TKXDataClassObject record(&DC_POVODNOVA_MAPA);
  record.SetBool("Zona1", true);
  StoreFloodMapZone(record, 2);
  EXPECT_EQ(record.GetDword("Zona"), 2u);
  EXPECT_EQ((std::vector<bool>{record.GetBool("Zona1"), record.GetBool("Zona2"), record.GetBool("Zona3"),
                               record.GetBool("Zona4")}),
            (std::vector<bool>{false, true, false, false}));
  const FloodMapZone* zone = FloodMapZoneOf(2);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ((std::vector<int>{zone->red, zone->green, zone->blue}), (std::vector<int>{126, 254, 255}));
  StoreFloodMapZone(record, 5);
  EXPECT_EQ(record.GetDword("Zona"), 5u);
  EXPECT_FALSE(record.GetBool("Zona2"));
  EXPECT_EQ(FloodMapZoneOf(5), nullptr);
  EXPECT_EQ(FloodMapZoneOf(0), nullptr);
}

TEST_F(FloodMapReportTest, AZoneFromOneToFourBecomesTheRisksFloodMark) {
  TKXDataObject& risks = *root->GetDataObject("Rizika");
  for (const auto& [zone, mark] :
       {std::pair{1u, 2}, std::pair{3u, 8}, std::pair{4u, 16}, std::pair{5u, 16}, std::pair{0u, 16}}) {
    risks.SetDword("Povodnova mapa.Zona", zone);
    SetFloodZoneFromMap(risks);
    EXPECT_EQ(risks.GetByte("Rizika misto.#0"), mark) << zone;
  }
}

TEST(FloodMapWalletTest, LabelsAreRedUnlessAboveTwoHundredWithTwoWeeksLeft) {
  const double now = 46000.75;
  EXPECT_TRUE(FloodMapWalletWarns(200, now + 30, now));
  EXPECT_FALSE(FloodMapWalletWarns(200.01, 46014.1, now));
  EXPECT_TRUE(FloodMapWalletWarns(200.01, 46013.9, now));
  EXPECT_TRUE(FloodMapWalletWarns(KX_NaN, now + 30, now));
  EXPECT_EQ(std::string(FloodMapValidityText(46053).c_str()), "Platnost kreditu peněženky do: 31.01.2026"_cp);
  EXPECT_EQ(std::string(FloodMapWalletText(320).c_str()).rfind("Stav vaší Fluvio Report peněženky: 320,00"_cp, 0), 0u);
}

}  // namespace
