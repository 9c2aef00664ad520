/*
 * Tests the data side of the flood-map report: the address, the record filled from a deed and
 * parcel, the zone with its flag, the zone carried over to the risks, and the wallet's warning and
 * texts. The record tests start from a new fixture tree, so a change in one does not reach the
 * next; the wallet test works on plain numbers.
 */
#include "appraisal/sections/floodmap/FloodMapReport.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250.h"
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
  std::string Address() { return FloodMapAddress(*review).c_str(); }
  std::string ReportsAddress() {
    return AppraisedPropertyAddress(identification, *root->GetDataObject("Titulni strana"), nullptr).c_str();
  }
};

// The flood map names the property by the one address the report prints everywhere: the street
// typed, the building's number with the orientation number, the postcode and the town, which is
// not lost when no street is typed; the title page's address where one is typed there.
TEST_F(FloodMapReportTest, TheAddressIsTheOneTheReportPrints) {
  building->SetString("CPAll", "12");
  const struct {
    const char* street;
    const char* orientation;
    const char* address;
  } cases[] = {
      {"Na Výsluní", "3", "Na Výsluní 12 / 3, 110 00 Praha"},
      {"Na Výsluní", "", "Na Výsluní 12, 110 00 Praha"},
      {"", "3", "Praha 12 / 3, 110 00 Praha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    TKXDataObject& typed = titledeed::PropertyAddressRecord(*identification);
    typed.SetString("Ulice", cp1250::FromUtf8(c.street));
    typed.SetString("Cislo orientacni", c.orientation);
    EXPECT_EQ(Address(), cp1250::FromUtf8(c.address));
    EXPECT_EQ(Address(), ReportsAddress());
  }
  // The deed still holds Praha and 110 00 from the last case, yet the expected address has no
  // postcode: once the title page has an address, the deed's parts are not mixed in.
  root->SetString("Titulni strana.Nemovitost.Ulice", "Dlouhá"_cp);
  root->SetString("Titulni strana.Nemovitost.CP", "7");
  root->SetString("Titulni strana.Nemovitost.Mesto", "Kolín"_cp);
  EXPECT_EQ(Address(), "Dlouhá 7, Kolín"_cp);
}

TEST_F(FloodMapReportTest, ThePlaceIsFilledFromTheParcelsDeed) {
  TKXDataClassObject record(&DC_POVODNOVA_MAPA);
  // Holds the clock at 5 March 2026 while in scope, so it must be made before the fill; Datum then
  // has no leading zeros.
  rtl_clock::FixedTime time(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(10));
  FillFloodMapPlace(record, *review, *lv, *parcel);
  EXPECT_EQ(std::string(record.GetString("Kraj").c_str()), "Hlavní město Praha"_cp);
  EXPECT_EQ(std::string(record.GetString("Obec").c_str()), "Praha [554782]");
  EXPECT_EQ(std::string(record.GetString("KU").c_str()), "Nové Město [612345]"_cp);
  EXPECT_EQ(std::string(record.GetString("PC").c_str()), "120");
  EXPECT_EQ(std::string(record.GetString("Adresa").c_str()), Address());
  EXPECT_EQ(std::string(record.GetString("Datum").c_str()), "5.3.2026");
}

TEST_F(FloodMapReportTest, AZoneSetsOnlyItsOwnFlag) {
  TKXDataClassObject record(&DC_POVODNOVA_MAPA);
  // Zona1 is set first so that storing zone 2 has a flag to clear.
  record.SetBool("Zona1", true);
  StoreFloodMapZone(record, 2);
  EXPECT_EQ(record.GetDword("Zona"), 2u);
  EXPECT_EQ((std::vector<bool>{record.GetBool("Zona1"), record.GetBool("Zona2"), record.GetBool("Zona3"),
                               record.GetBool("Zona4")}),
            (std::vector<bool>{false, true, false, false}));
  const FloodMapZone* zone = FloodMapZoneOf(2);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ((std::vector<int>{zone->red, zone->green, zone->blue}), (std::vector<int>{126, 254, 255}));
  // Zone 5 is stored as a number although FloodMapZoneOf has nothing for it, and it still clears
  // the flag of zone 2.
  StoreFloodMapZone(record, 5);
  EXPECT_EQ(record.GetDword("Zona"), 5u);
  EXPECT_FALSE(record.GetBool("Zona2"));
  EXPECT_EQ(FloodMapZoneOf(5), nullptr);
  EXPECT_EQ(FloodMapZoneOf(0), nullptr);
}

TEST_F(FloodMapReportTest, AZoneFromOneToFourBecomesTheRisksFloodMark) {
  TKXDataObject& risks = *root->GetDataObject("Rizika");
  // The mark is 1 shifted left by the zone: 1 gives 2, 3 gives 8, 4 gives 16. The pairs run in
  // this order on one record, and 5 and 0 expect the 16 that zone 4 left there.
  for (const auto& [zone, mark] :
       {std::pair{1u, 2}, std::pair{3u, 8}, std::pair{4u, 16}, std::pair{5u, 16}, std::pair{0u, 16}}) {
    risks.SetDword("Povodnova mapa.Zona", zone);
    SetFloodZoneFromMap(risks);
    EXPECT_EQ(risks.GetByte("Rizika misto.#0"), mark) << zone;
  }
}

TEST(FloodMapWalletTest, LabelsAreRedUnlessAboveTwoHundredWithTwoWeeksLeft) {
  // Validity 46014.1 is 13.35 days after now and passes, while 46013.9 warns, which fits two weeks
  // counted from the start of today: 46000 + 14 = 46014. The balance has to exceed 200, so exactly
  // 200 warns, and so does NaN.
  const double now = 46000.75;
  EXPECT_TRUE(FloodMapWalletWarns(200, now + 30, now));
  EXPECT_FALSE(FloodMapWalletWarns(200.01, 46014.1, now));
  EXPECT_TRUE(FloodMapWalletWarns(200.01, 46013.9, now));
  EXPECT_TRUE(FloodMapWalletWarns(KX_NaN, now + 30, now));
  // Day numbers count from 30 December 1899, which makes 46053 the last day of January 2026.
  EXPECT_EQ(std::string(FloodMapValidityText(46053).c_str()), "Platnost kreditu peněženky do: 31.01.2026"_cp);
  EXPECT_EQ(std::string(FloodMapWalletText(320).c_str()).rfind("Stav vaší Fluvio Report peněženky: 320,00"_cp, 0), 0u);
}

}  // namespace
