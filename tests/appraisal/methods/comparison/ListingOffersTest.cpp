/*
 * Checks how offers handed over by the listing portals become comparables of a market comparison.
 * The raw records use plain pointers, sizes and counts, which the import must check before it
 * reads through them. One test follows a complete offer into its fields, photos and copied
 * coefficients, the other feeds damaged values and expects empty items instead of a failure.
 */
#include "appraisal/methods/comparison/sources/ListingOffers.h"

#include "SourceTesting.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const ListingTextFont kListingFont{"Arial", 18};

// The import appends to "Seznam", so an index follows the order of import. A missing element would
// be dereferenced as null, so callers check the count first.
TKXDataObject& ListingComparable(TKXDataObject& method, int i) {
  return *dynamic_cast<TKXDataObject*>(method.GetList("Seznam")->GetItem(std::uint16_t(i)));
}

TEST(ListingOffersTest, AnOfferBecomesAComparableWithItsPhotos) {
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  Append(method, "Koeficienty").SetDouble("Hodnota", 1.1);
  // The records take pointers to writable characters, which a string literal cannot supply, hence
  // the local arrays.
  char name[] = "Rodinný dům";
  char place[] = "Beroun";
  char source[] = "www.portal.cz";
  char text[] = "{\\rtf1\\b tucne}";
  char photo[] = "JPEGDATA";
  char photoName[] = "C:\\temp\\foto.jpg";
  char first[] = "a.jpg";
  char second[] = "../b.jpg";
  char bytes[] = "xy";
  TFotoConvertItem gallery[] = {{first, bytes, 2}, {second, bytes, 1}};
  // Sizes are passed without the closing zero of the array: 8 for "JPEGDATA", and 2 and 1 for the
  // two pictures that share the same bytes.
  TNemovitostRaw offer{name, place, source, text, 3'200'000, 90, 140, 800, photo, 8, photoName, 3, 2, gallery};
  // A null pointer ends the array; no count is passed.
  TNemovitostRaw* offers[] = {&offer, nullptr};

  ASSERT_EQ(ImportListingOffers(method, offers, kListingFont), 1);
  TKXDataObject& comparable = ListingComparable(method, 0);
  EXPECT_EQ(comparable.GetString("Nazev"), name);
  EXPECT_EQ(comparable.GetString("Lokalita"), "Beroun");
  EXPECT_EQ(comparable.GetString("Realitni portal"), "www.portal.cz");
  EXPECT_EQ(comparable.GetDouble("Cena"), 3'200'000);
  EXPECT_EQ(comparable.GetDouble("Zastavena plocha"), 90);
  EXPECT_EQ(comparable.GetDouble("Plocha"), 140);
  EXPECT_EQ(comparable.GetDouble("Vymera"), 800);
  EXPECT_EQ(comparable.GetDword("Energeticky prukaz"), 3u);
  // Only the last part of the path is kept, with a backslash here and with a slash for "../b.jpg",
  // so a name from outside cannot carry a folder.
  EXPECT_EQ(comparable.GetFile("Main foto")->FileName(), "foto.jpg");
  EXPECT_EQ(sourcetesting::FileBytes(*comparable.GetFile("Main foto")), "JPEGDATA");
  TKXList* photos = comparable.GetList("FotoSeznam");
  ASSERT_EQ(photos->GetCount(), 2);
  EXPECT_EQ(dynamic_cast<TKXDataObject*>(photos->GetItem(1))->GetFile("Foto")->FileName(), "b.jpg");
  EXPECT_EQ(comparable.GetList("Koeficienty")->GetCount(), 1) << "a copy of the definitions";
  EXPECT_EQ(comparable.GetRichText("Popis")->GetRtfText()->GetPlainText().find("{\\rtf1\\b tucne}") != AnsiString::npos,
            true)
      << "the description is text, not RTF";
}

TEST(ListingOffersTest, BrokenFieldsCountAsEmpty) {
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  char bytes[] = "x";
  // Only the first picture is usable, as a missing name does no harm. The second has no data and
  // the third a negative size.
  TFotoConvertItem gallery[] = {{nullptr, bytes, 1}, {nullptr, nullptr, 5}, {nullptr, bytes, -4}};
  const struct {
    void* photo;
    std::int32_t photoSize;
    std::int32_t energy;
    std::int32_t galleryCount;
    TFotoConvertItem* gallery;
    bool hasPhoto;
    std::uint32_t energyStored;
    int pictures;
  } cases[] = {
      {bytes, 1, -1, 3, gallery, true, kEmptyDword, 1},
      {bytes, -1, 0, -2, gallery, false, 0, 0},
      {nullptr, 1, 8, 2, nullptr, false, kEmptyDword, 0},
      {bytes, kListingPictureLimit + 1, 7, kListingGalleryLimit + 1, gallery, false, 7, 0},
  };
  for (const auto& c : cases) {
    TNemovitostRaw offer{nullptr, nullptr, nullptr, nullptr, -5, 0,           0, 0, c.photo, c.photoSize,
                         nullptr, c.energy, c.galleryCount,    c.gallery};
    TNemovitostRaw* offers[] = {&offer, nullptr};
    ASSERT_EQ(ImportListingOffers(method, offers, kListingFont), 1);
    // The cases share one method, so the comparable just imported is the last in the list.
    TKXDataObject& comparable = ListingComparable(method, method.GetList("Seznam")->GetCount() - 1);
    EXPECT_EQ(comparable.GetString("Nazev"), "");
    EXPECT_EQ(!comparable.GetFile("Main foto")->IsEmpty(), c.hasPhoto) << c.photoSize;
    EXPECT_EQ(comparable.GetDword("Energeticky prukaz"), c.energyStored) << c.energy;
    EXPECT_EQ(comparable.GetList("FotoSeznam")->GetCount(), c.pictures) << c.galleryCount;
  }
  EXPECT_EQ(ImportListingOffers(method, nullptr, kListingFont), 0);
}

}  // namespace
