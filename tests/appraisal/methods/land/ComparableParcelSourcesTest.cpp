/*
 * Checks how comparable parcels are gathered from three sources: the database, Valuo and raw
 * listing offers. For the first two, a criteria object is filled from the appraisal or the method,
 * result rows are added to it by hand, and an import turns the selected rows into elements of the
 * method's "Porov_pozemky" list. Listing offers go in directly as an array of raw records. Each
 * import returns the number of parcels made, and the tests then read prices, texts and photos back
 * from the list.
 */
#include "appraisal/methods/land/ComparableParcelSources.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/wp/RtfStorage.h"
#include "tests/appraisal/methods/comparison/FakeComparableServices.h"
#include "tests/appraisal/methods/comparison/SourceTesting.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using sourcetesting::JpegBytes;
using sourcetesting::JpegSize;
using sourcetesting::PutFile;

class ComparableParcelSourcesTest : public testing::Test {
 protected:
  // Runs once before the first fixture is constructed, which matters because the appraisal member
  // is built on the class declared here.
  static void SetUpTestSuite() { sourcetesting::DeclareSourceTestRoot(); }

  // Imported parcels are read by position, which follows the order of the selected rows.
  TKXDataClassObject& Parcel(std::uint16_t i) { return Element(method, "Porov_pozemky", i); }

  TKXDataClassObject appraisal{&sourcetesting::DC_SOURCE_TEST_ROOT};
  TKXDataClassObject method{&DC_POZEMKY_PM};
  FakeComparableServices services;
  std::vector<std::string> steps;
};

TEST_F(ComparableParcelSourcesTest, DatabaseCriteriaAskForLand) {
  TKXDataClassObject criteria{&DC_DPN_SEARCH};
  // The empty byte marks a state that was not filled in and must arrive as -1, not as the byte's
  // own value.
  appraisal.SetByte("Nalez.Technicky stav", kEmptyByte);
  // The connection bits are translated and not copied: 0x1020 goes in and 0x24 comes out.
  appraisal.SetDword("Nalez.Druh pripojky", 0x1000 | 0x20);
  appraisal.SetDword("Listy vlastnictvi.KU code", 601527);
  method.SetDouble("Plocha celkem", 1250);
  FillDatabaseParcelCriteria(criteria, ComparableAppraisal{&appraisal, nullptr, nullptr, 11, 1, 2001}, method);
  EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 4u);
  EXPECT_EQ(criteria.GetInt32("Stav"), -1);
  EXPECT_EQ(criteria.GetDword("Pripojky"), 0x24u);
  EXPECT_EQ(criteria.GetDword("Druh nemovitosti"), 0u);
  EXPECT_EQ(criteria.GetDword("KU"), 601527u);
  EXPECT_EQ(criteria.GetDouble("PPlocha"), 1250);
}

TEST_F(ComparableParcelSourcesTest, DatabaseResultsBecomeComparableParcels) {
  TKXDataClassObject criteria{&DC_DPN_SEARCH};
  TKXDataClassObject& sold = Append(criteria, "Seznam");
  sold.SetBool("Vyber", true);
  sold.SetDword("NemovitostId", 17);
  sold.SetString("Nemovitost.Nazev", "Lhota, Polní"_cp);
  sold.SetString("Parcelni cislo", "125/3");
  // A price of 0 counts as not given, so the usual price is used: 900,000 / 600 = 1500 per unit of
  // area.
  sold.SetDouble("Kupni cena", 0);
  sold.SetDouble("Obvykla cena", 900'000);
  sold.SetDouble("Vymera pozemku", 600);
  PutFile(*sold.GetFile("Main foto"), "hlavni.jpg", JpegBytes(1000, 500));
  // An unselected row between two selected ones shows that rows are skipped without leaving a gap:
  // the third row becomes parcel 1.
  Append(criteria, "Seznam").SetBool("Vyber", false);
  TKXDataClassObject& bare = Append(criteria, "Seznam");
  bare.SetBool("Vyber", true);
  bare.SetDouble("Kupni cena", 500'000);
  bare.SetDouble("Vymera pozemku", 0);

  // ASSERT stops the test on a wrong count, since the lines below read parcels 0 and 1. The import
  // also empties the result list.
  ASSERT_EQ(ImportDatabaseParcels(method, criteria, false, services, 150), 2);
  EXPECT_EQ(criteria.GetList("Seznam")->GetCount(), 0);
  TKXDataClassObject& parcel = Parcel(0);
  EXPECT_TRUE(parcel.GetBool("IsDPN"));
  EXPECT_EQ(parcel.GetDword("NemovitostId"), 17u);
  EXPECT_STREQ(parcel.GetString("Nazev").c_str(), "Lhota, Polní"_cp);
  EXPECT_STREQ(parcel.GetString("PC").c_str(), "125/3");
  EXPECT_EQ(parcel.GetDouble("Realiz_cena"), 900'000) << "a purchase price of 0 gives way to the usual price";
  EXPECT_DOUBLE_EQ(parcel.GetDouble("Realiz_jedn_cena"), 1500);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("Uprav_jedn_cena"), 1500);
  // The 1000 x 500 photo is scaled down with its proportions kept; half of 177 is 88.5, cut to 88.
  EXPECT_EQ(JpegSize(*parcel.GetFile("Main foto")), QSize(177, 88));
  // The division is skipped for a zero area, so both unit prices are 0 and not infinite.
  EXPECT_EQ(Parcel(1).GetDouble("Realiz_jedn_cena"), 0) << "an area of 0 gives no unit price";
  EXPECT_EQ(Parcel(1).GetDouble("Uprav_jedn_cena"), 0);
  EXPECT_FALSE(sold.GetBool("Vyber"));
}

TEST_F(ComparableParcelSourcesTest, ValuoOffersBecomeComparableParcels) {
  TKXDataClassObject criteria{&DC_VALUO};
  method.SetDouble("Plocha celkem", 800);
  FillValuoParcelCriteria(criteria, method);
  EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 2u);
  EXPECT_EQ(criteria.GetDword("Druh objektu"), 0u);
  EXPECT_EQ(criteria.GetDouble("Plocha pozemku"), 800);

  TKXDataClassObject& meadow = Append(criteria, "Nemovitosti");
  meadow.SetBool("Vyber", true);
  meadow.SetString("Adresa", "Lhota u Kolína"_cp);
  meadow.SetDword("Druh objektu", 3);
  meadow.SetDouble("Cena", 500'000);
  // An area below 1 that still gives a price: 500,000 / 0.6 = 833,333.3, stored as the whole
  // number 833,333. Rounding the area to 1 first would give 500,000.
  meadow.SetDouble("Plocha pozemku", 0.6);
  // Nine photos exceed the number of pictures kept, so the cut-off can be seen below.
  for (int i = 0; i < 9; ++i) PutFile(*Append(meadow, "Fotografie").GetFile("Image"), "f.jpg", JpegBytes(1000, 500));
  TKXDataClassObject& tiny = Append(criteria, "Nemovitosti");
  tiny.SetBool("Vyber", true);
  // Kind 3 is stored as the text "Louka", whereas 12 has no text for a parcel and leaves the field
  // empty.
  tiny.SetDword("Druh objektu", 12);
  tiny.SetDouble("Cena", 500'000);
  tiny.SetDouble("Plocha pozemku", 0.4);

  // The callback collects the progress texts; the two offers give four in all, so there is not one
  // for each photo.
  ASSERT_EQ(ImportValuoParcels(method, criteria, services, 150, [this](const char* text) { steps.push_back(text); }),
            2);
  TKXDataClassObject& parcel = Parcel(0);
  TKXDataObject& record = *parcel.GetDataObject("DataValuo");
  EXPECT_TRUE(parcel.GetBool("IsValuo"));
  EXPECT_STREQ(parcel.GetString("Realitni portal").c_str(), "Valuo");
  EXPECT_STREQ(parcel.GetString("Nazev").c_str(), "Lhota u Kolína"_cp);
  EXPECT_STREQ(record.GetString("Nazev").c_str(), "Lhota u Kolína"_cp);
  EXPECT_FALSE(record.GetBool("IsFlat"));
  EXPECT_STREQ(record.GetString("DruhValuo").c_str(), "Louka");
  EXPECT_EQ(parcel.GetDouble("Realiz_jedn_cena"), 833'333);
  EXPECT_EQ(parcel.GetDouble("Uprav_jedn_cena"), 833'333);
  TKXList* photos = record.GetList("Fotografie");
  ASSERT_EQ(photos->GetCount(), 9);
  // All nine photo entries survive, but just the first seven, 0 to 6, keep an image.
  for (std::uint16_t i = 0; i < 9; ++i)
    EXPECT_EQ(dynamic_cast<TKXDataObject*>(photos->GetItem(i))->GetFile("Image")->IsEmpty(), i >= 7) << i;
  EXPECT_EQ(JpegSize(*parcel.GetFile("Main foto")), QSize(177, 88));
  EXPECT_EQ(Parcel(1).GetDouble("Realiz_jedn_cena"), 0) << "an area of 0.4 m² gives no unit price";
  EXPECT_TRUE(Parcel(1).GetDataObject("DataValuo")->GetString("DruhValuo").IsEmpty());
  EXPECT_EQ(steps.size(), 4u);
}

TEST_F(ComparableParcelSourcesTest, ListingOffersBecomeComparableParcels) {
  // The raw records point into the local arrays below, which therefore have to live until the
  // import returns.
  const ListingTextFont font{"Arial", 20};
  char name[] = "Pozemek";
  char empty[] = "";
  char source[] = "www.portal.cz";
  char text[] = "{\\rtf1 rovinatý}";
  char photo[] = "JPEGDATA";
  // Only the last part of the path may become the stored file name, here "foto.jpg".
  char photoName[] = "../../foto.jpg";
  char first[] = "a.jpg";
  char bytes[] = "xy";
  TFotoConvertItem gallery[] = {{first, bytes, 2}};
  TNemovitostRaw offer{name, empty, source, text, 1'000'000, 0, 0, 800, photo, 8, photoName, 0, 1, gallery};
  // Null texts, a negative photo size and a gallery count far above the one entry present: the
  // offer must still become a parcel, with the unusable pieces left out.
  TNemovitostRaw broken{name, nullptr, nullptr, nullptr, 1'000'000, 0, 0, 0, photo, -5, nullptr, 0, 100000, gallery};
  // No count is passed, so the null pointer at the end is what stops the import.
  TNemovitostRaw* offers[] = {&offer, &broken, nullptr};

  ASSERT_EQ(ImportListingParcels(method, offers, font), 2);
  TKXDataClassObject& parcel = Parcel(0);
  EXPECT_STREQ(parcel.GetString("Nazev").c_str(), "Pozemek, ");
  EXPECT_STREQ(parcel.GetString("Realitni portal").c_str(), "www.portal.cz");
  EXPECT_EQ(parcel.GetDouble("Realiz_cena"), 1'000'000);
  EXPECT_EQ(parcel.GetDouble("Vymera"), 800);
  // 1,000,000 / 800 = 1250; no adjustment has been made yet, so the adjusted unit price is the
  // same.
  EXPECT_DOUBLE_EQ(parcel.GetDouble("Realiz_jedn_cena"), 1250);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("Uprav_jedn_cena"), 1250);
  EXPECT_STREQ(parcel.GetFile("Main foto")->FileName().c_str(), "foto.jpg");
  ASSERT_EQ(parcel.GetList("FotoSeznam")->GetCount(), 1);
  // The description is taken as plain text: its RTF-like opening must show up literally and not be
  // read as formatting.
  EXPECT_NE(parcel.GetRichText("Popis")->GetRtfText()->GetPlainText().find("{\\rtf1"), AnsiString::npos);

  TKXDataClassObject& other = Parcel(1);
  EXPECT_EQ(other.GetDouble("Realiz_jedn_cena"), 0) << "no area, no unit price";
  // The photo pointer is valid, but the size of -5 rules the photo out.
  EXPECT_TRUE(other.GetFile("Main foto")->IsEmpty());
  EXPECT_EQ(other.GetList("FotoSeznam")->GetCount(), 0) << "a gallery count beyond the bound counts as none";
  // A null array is accepted and counts as no offers.
  EXPECT_EQ(ImportListingParcels(method, nullptr, font), 0);
}

}  // namespace
