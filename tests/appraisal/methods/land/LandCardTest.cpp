/*
 * Checks the database card that an appraisal offers, filled either from the land being valued or
 * from one comparable parcel. Both ways read the findings, title deed and reconstruction flags
 * from the appraisal root and translate its codes into those of the card. They differ in where
 * area, prices and property type come from. The comparable's card can also hand its database
 * identity back to the parcel.
 */
#include "appraisal/methods/land/LandCard.h"

#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/SourceTesting.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sourcetesting::PutFile;

class LandCardTest : public testing::Test {
 protected:
  // Runs once before the first fixture object exists, because the appraisal member is built from
  // this root class.
  static void SetUpTestSuite() { sourcetesting::DeclareSourceTestRoot(); }

  // Each file name carries the page kind and the slot, as in k2s1.jpg, so an expected name tells
  // exactly which attachment a photo was taken from.
  void AddPage(TKXDataObject& attachment, std::uint8_t kind) {
    TKXDataClassObject& page = Append(attachment, "Soubory");
    page.SetByte("Druh podkladu", kind);
    for (int f = 1; f <= 6; ++f)
      PutFile(*page.GetFile(("Soubor" + std::to_string(f)).c_str()),
              "k" + std::to_string(kind) + "s" + std::to_string(f) + ".jpg", "x");
  }

  std::string Photo(int slot) {
    return std::string(card.GetFile(("Foto " + std::to_string(slot)).c_str())->FileName());
  }

  // A fixed day keeps the expected text stable; it is written without leading zeros, as 7.3.2026.
  TKXDateTime Day() {
    TKXDateTime day;
    day.EncodeDate(2026, 3, 7);
    return day;
  }

  TKXDataClassObject appraisal{&sourcetesting::DC_SOURCE_TEST_ROOT};
  TKXDataClassObject method{&DC_POZEMKY_PM};
  TKXDataClassObject card{&DC_DPN_ITEM};
};

TEST_F(LandCardTest, TheValuedLandFillsTheCard) {
  // The empty value has a different width on each side: an empty byte here has to arrive as an
  // empty dword and not as its plain number.
  appraisal.SetByte("Nalez.Druh polohy", kEmptyByte);
  appraisal.SetByte("Nalez.Druh dopravy", 3);
  // The card numbers these flags differently: bits 0 and 1 come out as bits 0 and 5. The
  // connections are renumbered as well, 0x800 | 0x10 becoming 0x12.
  appraisal.SetDword("Nalez.Rekonstrukce", 0b000011);
  appraisal.SetDword("Nalez.Druh pripojky", 0x800 | 0x10);
  appraisal.SetDouble("Rekapitulace.Kupni cena", 900'000);
  appraisal.SetDouble("Rekapitulace.Obvykla cena SS", 850'000);
  appraisal.SetDword("Listy vlastnictvi.KU code", 601527);
  appraisal.SetString("Listy vlastnictvi.Ulice", "Polní"_cp);
  PutFile(*appraisal.GetFile("Titulni strana.Titulni obrazek 1"), "titul.jpg", "abc");
  TKXDataClassObject& photos = Append(appraisal, "Podklady.Podklady");
  photos.SetBool("IsFotodokumentace", true);
  // Each page offers six files, but the kinds fill a different share of the card: one photo from
  // kind 1, two from kind 2 and three from kind 6, which takes up slots 1 to 6.
  for (std::uint8_t kind : {1, 2, 6}) AddPage(photos, kind);
  TKXDataClassObject lands{&DC_POZEMKY_PM};
  Append(lands, "Pozemky").SetDouble("Rozloha", 600);
  TKXDataClassObject& built = Append(lands, "Pozemky");
  built.SetDouble("Rozloha", 120);
  // The parcel marked as built up does not count towards the area on the card: of the 720 in
  // total, 120 drop out and 600 remain.
  built.SetBool("Zastaveno", true);
  method.SetDouble("Plocha celkem", 720);

  // The land group 4 passed here becomes property type 6 on the card.
  FillLandCard(card, ComparableAppraisal{&appraisal, nullptr, &lands, 41, 4, 2004}, method, Day());
  EXPECT_EQ(card.GetDword("Typ nemovitosti"), 6u);
  EXPECT_EQ(card.GetDword("Zdroj ceny"), 0u);
  EXPECT_EQ(card.GetDword("Typ obchodu"), 0u);
  EXPECT_EQ(card.GetDword("Rekonstrukce"), 0b100001u);
  EXPECT_EQ(card.GetDword("Okoli nemovitosti"), kEmptyDword);
  EXPECT_EQ(card.GetDword("Druh dopravy"), 3u);
  EXPECT_EQ(card.GetDword("Pripojky"), 0x12u);
  EXPECT_EQ(card.GetDword("KU"), 601527u);
  EXPECT_EQ(card.GetDword("Kód KU"_cp), 601527u);
  EXPECT_STREQ(card.GetString("Nemovitost.Ulice").c_str(), "Polní"_cp);
  EXPECT_EQ(card.GetDouble("Kupni cena"), 900'000);
  EXPECT_EQ(card.GetDouble("Obvykla cena"), 850'000);
  EXPECT_STREQ(card.GetString("Datum zaznamu").c_str(), "7.3.2026");
  EXPECT_STREQ(card.GetFile("Main foto")->FileName().c_str(), "titul.jpg");
  EXPECT_EQ(Photo(1), "k1s1.jpg");
  EXPECT_EQ(Photo(2), "k2s1.jpg");
  EXPECT_EQ(Photo(3), "k2s2.jpg");
  EXPECT_EQ(Photo(4), "k6s1.jpg");
  EXPECT_EQ(Photo(6), "k6s3.jpg");
  EXPECT_EQ(card.GetDouble("Vymera pozemku"), 600);
}

// Several groups share one type, such as 6, 15 and 16 with type 4, or 8 and 12 with type 8. The
// same card is filled again for each pair, so every fill must overwrite the type left by the one
// before. The lands may be null here.
TEST_F(LandCardTest, PropertyTypeByGroup) {
  const std::pair<std::uint32_t, std::uint32_t> types[] = {{1, 1}, {2, 2},  {3, 3},  {4, 6}, {5, 7}, {6, 4},
                                                           {15, 4}, {16, 4}, {7, 5}, {9, 9}, {8, 8}, {12, 8}};
  for (const auto& [group, type] : types) {
    FillLandCard(card, ComparableAppraisal{&appraisal, nullptr, nullptr, 0, group, 2004}, method, Day());
    EXPECT_EQ(card.GetDword("Typ nemovitosti"), type) << group;
  }
}

TEST_F(LandCardTest, AComparableParcelOffersItsCard) {
  appraisal.SetByte("Nalez.Technicky stav", kEmptyByte);
  appraisal.SetByte("Nalez.Druh polohy", 2);
  appraisal.SetByte("Nalez.Druh dopravy", kEmptyByte);
  appraisal.SetDword("Nalez.Rekonstrukce", 0b000011);
  appraisal.SetDword("Nalez.Druh pripojky", 0x400);
  appraisal.SetString("Nalez.Datum zmeny", "2015");
  appraisal.SetString("Nalez.Datum rekonstrukce", "2019");
  appraisal.SetByte("Listy vlastnictvi.Kraj", 3);
  appraisal.SetDword("Listy vlastnictvi.KU code", 601527);
  TKXDataClassObject comparable{&DC_POROV_POZEMEK_PM};
  comparable.SetString("Nazev", "Lhota");
  comparable.SetString("PC", "125/3");
  comparable.SetDouble("Realiz_cena", 900'000);
  comparable.SetDouble("Vymera", 600);

  // Group 1 would give type 1 on a card of the valued property, but a comparable parcel always
  // goes in as type 4.
  FillComparableParcelCard(card, comparable, ComparableAppraisal{&appraisal, nullptr, nullptr, 11, 1, 2001}, Day());
  EXPECT_STREQ(card.GetString("Nazev").c_str(), "Lhota");
  EXPECT_EQ(card.GetDword("Typ nemovitosti"), 4u);
  EXPECT_EQ(card.GetDword("Technicky stav"), kEmptyDword);
  EXPECT_EQ(card.GetDword("Okoli nemovitosti"), 2u);
  EXPECT_EQ(card.GetDword("Druh dopravy"), kEmptyDword);
  // 0x400 becomes 1 under the card's numbering of the connections.
  EXPECT_EQ(card.GetDword("Pripojky"), 1u);
  EXPECT_EQ(card.GetDword("Rekonstrukce"), 0b100001u) << "in the database's order, as on every card";
  EXPECT_STREQ(card.GetString("Rok dilci rekonstrukce").c_str(), "2015");
  EXPECT_STREQ(card.GetString("Rok rekonstrukce").c_str(), "2019");
  EXPECT_EQ(card.GetByte("Region"), 3);
  EXPECT_EQ(card.GetDword("Kód KU"_cp), 601527u);
  EXPECT_EQ(card.GetDouble("Vymera pozemku"), 600);
  // The parcel knows just its realised price, so that one amount fills both the purchase price and
  // the usual price.
  EXPECT_EQ(card.GetDouble("Kupni cena"), 900'000);
  EXPECT_EQ(card.GetDouble("Obvykla cena"), 900'000);
  EXPECT_STREQ(card.GetString("Parcelni cislo").c_str(), "125/3");
  EXPECT_STREQ(card.GetString("Datum zaznamu").c_str(), "7.3.2026");

  // These two values stand for what the card gains after it was filled. Taking it back copies them
  // to the parcel, and the parcel's price still has to read 900 000 afterwards.
  card.SetDword("NemovitostId", 44);
  card.SetString("NazevObce", "Lhota");
  TakeBackComparableParcelCard(comparable, card);
  EXPECT_EQ(comparable.GetDword("NemovitostId"), 44u);
  EXPECT_STREQ(comparable.GetString("NazevObce").c_str(), "Lhota");
  EXPECT_EQ(comparable.GetDouble("Realiz_cena"), 900'000);
}

}  // namespace
