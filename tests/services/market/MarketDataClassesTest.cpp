/*
 * Pins down the data classes that hold market offers and shows that an offer survives being copied
 * and saved. The table of layouts drives both tests: first it is compared with the registered
 * classes, then it names the classes whose new record must be written again byte for byte. The
 * second test sends one offer with a nested picture through Assign and a round trip, and looks
 * only at the object that comes out at the end.
 */
#include "appraisal/document/comparables/MarketDataClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The items are one string joined by "|", so an added, renamed or moved item shows up here;
// DC_VALUO_DETAIL lists 24 names, and its row says 24.
const DataClassLayout kLayouts[] = {
    {&DC_VALUO_IMAGE, "DC_VALUO_IMAGE", 0, 2, 2, false, false, "URL|Image"},
    {&DC_VALUO_DETAIL, "DC_VALUO_DETAIL", 0, 24, 23, false, false,
     "Vyber|Id|Nazev|Adresa|Typ nemovitosti|Druh objektu|Konstrukce|Technicky stav|IsFlat|DruhValuo|KonstrukceValuo|"
     "TechStavValuo|Popis|Cena|Plocha pozemku|Plocha zahrada|Zastavena plocha|Uzitna plocha|Pocet garazi|"
     "Pocet podlazi|GPS lat|GPS lon|Datum|Fotografie"},
    {&DC_CEMAP_DETAIL, "DC_CEMAP_DETAIL", 0, 0, 0, false, false, ""},
};

TEST(MarketDataClasses, AreRegisteredWithTheItemsTheComparisonsUse) {
  ExpectDataClassLayouts(kLayouts);
  EXPECT_EQ(ItemsOf(DC_VALUO_IMAGE), "URL:9|Image:25");
  EXPECT_EQ(DC_VALUO_DETAIL.GetItem("Fotografie")->sub.Class(), &DC_VALUO_IMAGE);
}

// A search result is copied whole into a comparable and saved with it, its pictures included;
// the selection mark stays behind.
TEST(MarketDataClasses, AnOfferIsReadBackWithItsPictures) {
  TKXDataClassObject offer(&DC_VALUO_DETAIL);
  // Set to true so that the false read back below proves the mark was dropped on the way.
  offer.SetBool("Vyber", true);
  offer.SetString("Adresa", "Brno, Lesna");
  offer.SetDouble("Cena", 3000000.0);
  offer.SetDword("Druh objektu", 3);
  offer.SetDword("Id", 501);
  TKXDataClassObject& picture = Append(offer, "Fotografie");
  picture.SetString("URL", "https://example.invalid/1.jpg");
  picture.GetFile("Image")->ChangeName("foto.jpg");
  picture.GetFile("Image")->GetFile()->Write("JPEG", 4);
  TKXDataClassObject copy(&DC_VALUO_DETAIL);
  copy.Assign(&offer);
  TKXDataClassObject reread(&DC_VALUO_DETAIL);
  RoundTrip(copy, reread);
  EXPECT_FALSE(reread.GetBool("Vyber"));
  EXPECT_EQ(std::string(reread.GetString("Adresa").c_str()), "Brno, Lesna");
  EXPECT_EQ(reread.GetDouble("Cena"), 3000000.0);
  EXPECT_EQ(reread.GetDword("Druh objektu"), 3u);
  // The attachments' cards find their offer again by its id.
  EXPECT_EQ(reread.GetDword("Id"), 501u);
  // Not set on the offer, so it reads back as 0.0.
  EXPECT_EQ(reread.GetDouble("GPS lat"), 0.0);
  TKXDataClassObject& pictureRead = Element(reread, "Fotografie", 0);
  EXPECT_EQ(pictureRead.GetFile("Image")->FileName(), "foto.jpg");
  EXPECT_EQ(pictureRead.GetFile("Image")->GetFile()->GetSize(), 4);
  for (const DataClassLayout& layout : kLayouts) ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
}

}  // namespace
