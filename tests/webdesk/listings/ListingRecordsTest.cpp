/*
 * Checks how listings filled in on a panel are handed over as raw records and freed again. A Make
 * function copies the panel into an item, a HandOver function turns the items into an array of
 * record pointers closed by a null slot, and the matching Free function releases the array with
 * all it points to. WebDeskOwns shows whether a block still belongs to the library's heap, which
 * is how the tests see that nothing is left behind.
 */
#include "webdesk/listings/ListingItems.h"
#include "webdesk/listings/ListingPrice.h"
#include "webdesk/listings/ListingRecords.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "webdesk/WebDeskHeap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Clears the stream first, so filling the same photo again replaces its bytes and does not append
// to them.
void PutListingPhoto(TListingPhoto& photo, const std::string& bytes, const QString& name) {
  photo.PhotoStream.Clear();
  photo.PhotoStream.WriteBuffer(bytes.data(), bytes.size());
  photo.PhotoName = name;
}

TEST(ListingRecords, AnAddedListingIsHandedOverWithItsPhotoAndGalleryAndFreedWhole) {
  TRealEstatePanel panel;
  panel.Edit1 = QStringLiteral("Rodinný dům 5+1");
  panel.Edit2 = QStringLiteral("Říčany");
  panel.ZdrojLabel = QStringLiteral("www.sreality.cz");
  panel.Edit3 = QStringLiteral("4 500 000 Kč");
  panel.Edit4 = QStringLiteral("120");
  panel.Edit5 = QStringLiteral(" 185 ");
  panel.Edit6 = QStringLiteral("650,5");
  panel.Memo1 = QStringLiteral("Dům se zahradou.");
  panel.PENB = 3;
  PutListingPhoto(panel.Photo, "PNGBYTES", QStringLiteral("foto.png"));
  panel.Gallery.Items() = {{"foto.jpg", "JPEG1"}, {"", "JPEG22"}};
  std::vector<TNemovitostItem> items{MakeNemovitostItem(panel)};
  // A second listing without photo or gallery, and with nothing typed in.
  TRealEstatePanel empty;
  empty.PENB = -1;
  items.push_back(MakeNemovitostItem(empty));

  TNemovitostRaw** list = HandOverNemovitosti(items);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list[0], nullptr);
  ASSERT_NE(list[1], nullptr);
  EXPECT_EQ(list[2], nullptr);
  const TNemovitostRaw& full = *list[0];
  EXPECT_STREQ(full.Nazev, "Rodinný dům 5+1"_cp);
  EXPECT_STREQ(full.Lokalita, "Říčany"_cp);
  EXPECT_STREQ(full.Zdroj, "www.sreality.cz");
  EXPECT_STREQ(full.Popis, "Dům se zahradou."_cp);
  // The block is exactly the text and its closing zero.
  EXPECT_EQ(WebDeskBlockSize(full.Popis), std::strlen(full.Popis) + 1);
  EXPECT_EQ(full.Cena, 4500000);
  EXPECT_EQ(full.ZastavenaPlocha, 120);
  EXPECT_EQ(full.UzitnaPlocha, 185);
  // The field held 650,5, and anything but a whole number gives 0.
  EXPECT_EQ(full.PlochaPozemku, 0);
  // Stops the test on a wrong size, since the next line reads eight bytes from a buffer that
  // carries no closing zero.
  ASSERT_EQ(full.FotoSize, 8);
  EXPECT_EQ(std::string(static_cast<const char*>(full.Foto), 8), "PNGBYTES");
  EXPECT_STREQ(full.FotoNazev, "foto.png");
  EXPECT_EQ(full.PENB, 3);
  ASSERT_EQ(full.GalerieCount, 2);
  EXPECT_STREQ(full.Galerie[0].FileName, "foto.jpg");
  EXPECT_EQ(std::string(static_cast<const char*>(full.Galerie[1].Data), std::size_t(full.Galerie[1].Size)), "JPEG22");
  // An empty file name in the gallery is an empty string, whereas the empty text fields of a
  // record are null, as the second listing shows.
  EXPECT_STREQ(full.Galerie[1].FileName, "");

  const TNemovitostRaw& bare = *list[1];
  for (const char* text : {bare.Nazev, bare.Lokalita, bare.Zdroj, bare.Popis, bare.FotoNazev}) EXPECT_EQ(text, nullptr);
  EXPECT_EQ(bare.Foto, nullptr);
  EXPECT_EQ(bare.FotoSize, 0);
  EXPECT_EQ(bare.PENB, -1);
  EXPECT_EQ(bare.GalerieCount, 0);
  // A listing without pictures still gets a gallery block, so the count and not the pointer tells
  // that it is empty. A car without pictures has a null gallery instead.
  EXPECT_NE(bare.Galerie, nullptr);

  // The addresses are collected before the free, because full and bare refer to records that go
  // with the list.
  const void* blocks[] = {list, list[0], full.Nazev, full.Foto, full.Galerie, full.Galerie[1].Data, list[1], bare.Galerie};
  EXPECT_EQ(FreeNemovitosti(list), 0);
  for (const void* block : blocks) EXPECT_FALSE(WebDeskOwns(block));
  EXPECT_EQ(FreeNemovitosti(nullptr), 0);
}

// No items still give a block, so a caller can walk the list to its null slot without a special
// case.
TEST(ListingRecords, AnEmptyListHoldsOnlyItsNullSlot) {
  TNemovitostRaw** listings = HandOverNemovitosti({});
  ASSERT_NE(listings, nullptr);
  EXPECT_EQ(listings[0], nullptr);
  EXPECT_EQ(FreeNemovitosti(listings), 0);
  EXPECT_FALSE(WebDeskOwns(listings));
  TCarRaw** cars = HandOverCars({});
  ASSERT_NE(cars, nullptr);
  EXPECT_EQ(cars[0], nullptr);
  EXPECT_EQ(FreeCars(cars), 0);
  EXPECT_EQ(FreeCars(nullptr), 0);
  // A block the library never made is not the library's to free.
  TCarRaw* foreign[2] = {nullptr, nullptr};
  // The array is a local one, so passing it on to the heap would be undefined behaviour. The
  // result is 0 here as for a list really freed, so it does not tell whether anything was
  // released.
  EXPECT_EQ(FreeCars(foreign), 0);
}

// The amount stays in euro, 12500, and the label in front of the information is what tells the
// currency. A price in crowns adds no label, so the second car, with no information typed in, has
// a null there.
TEST(ListingRecords, AVehicleInEuroCarriesItsPriceLabelAsTheFirstLineOfItsInformation) {
  TCarPanel panel;
  panel.NazevEdit = QStringLiteral("Škoda Octavia");
  panel.PopisEdit = QStringLiteral("Combi 2.0 TDI");
  panel.ZdrojLabel = QStringLiteral("www.sauto.cz");
  panel.InformaceMemo = QStringLiteral("Najeto 120 000 km");
  panel.CenaEdit = QStringLiteral("12 500 €");
  PutListingPhoto(panel.Photo, "JPEGBYTES", QStringLiteral("foto.jpg"));
  const TCarPriceChoice euro = ReadCarPrices(QStringToAnsi(panel.CenaEdit));
  std::vector<TCarItem> items{MakeCarItem(panel, euro.price, euro.label)};
  TCarPanel crowns;
  crowns.NazevEdit = QStringLiteral("Fabia");
  const TCarPriceChoice koruna = ReadCarPrices("189 000 Kč"_cp);
  // The price comes from the argument and not from the panel, whose price field was left unset
  // here.
  items.push_back(MakeCarItem(crowns, koruna.price, koruna.label));

  TCarRaw** list = HandOverCars(items);
  ASSERT_NE(list[0], nullptr);
  ASSERT_NE(list[1], nullptr);
  EXPECT_EQ(list[2], nullptr);
  EXPECT_STREQ(list[0]->Nazev, "Škoda Octavia"_cp);
  EXPECT_STREQ(list[0]->Informace, "12 500  €\nNajeto 120 000 km"_cp);
  EXPECT_EQ(list[0]->Cena, 12500);
  EXPECT_EQ(list[0]->FotoSize, 9);
  EXPECT_STREQ(list[0]->FotoNazev, "foto.jpg");
  for (char* reserved : list[0]->Reserved) EXPECT_EQ(reserved, nullptr);
  EXPECT_EQ(list[0]->GalerieCount, 0);
  EXPECT_EQ(list[0]->Galerie, nullptr);
  EXPECT_EQ(list[1]->Informace, nullptr);
  EXPECT_EQ(list[1]->Cena, 189000);
  EXPECT_EQ(list[1]->Foto, nullptr);
  EXPECT_EQ(list[1]->FotoNazev, nullptr);
  // Gathered while the records can still be read; after the free, list[0] must not be followed.
  const void* blocks[] = {list, list[0], list[0]->Informace, list[0]->Foto, list[1]};
  EXPECT_EQ(FreeCars(list), 0);
  for (const void* block : blocks) EXPECT_FALSE(WebDeskOwns(block));
}

// Blanks around the number are trimmed, but one inside it spoils the number: 1 200 gives 0, where
// AreaFromText would join the digits. The sign is kept, so -3 passes through.
TEST(ListingRecords, AreaFieldsAreWholeNumbersOrZero) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"120", 120}, {" 85 ", 85}, {"-3", -3}, {"12,5", 0}, {"1 200", 0}, {"", 0}, {"abc", 0}, {"99999999999", 0}};
  for (const auto& test : cases) EXPECT_EQ(ListingWholeNumber(QString::fromUtf8(test.text)), test.value) << test.text;
}

}  // namespace
