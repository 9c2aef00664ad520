/*
 * Checks how a database card is filled, either from the appraised property itself or from one of
 * its comparables. The tests write codes, prices and files into an appraisal root, pass it on in a
 * ComparableAppraisal with the property's type codes and optional object and land records, and
 * read the card back. Connections and reconstruction flags arrive on the card in the database's
 * own arrangement, and photos fill numbered slots in order. A fresh card is used for a second
 * filling, so nothing left from the first can satisfy a check.
 */
#include "appraisal/methods/comparison/sources/DatabaseCards.h"

#include "SourceTesting.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sourcetesting::FileBytes;
using sourcetesting::PutFile;

class DatabaseCardsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sourcetesting::DeclareSourceTestRoot(); }

  // A photo-documentation page of the kind whose files are named after it and their number.
  void AddPage(TKXDataObject& attachment, std::uint8_t kind) {
    TKXDataClassObject& page = Append(attachment, "Soubory");
    page.SetByte("Druh podkladu", kind);
    // All six files are present whatever the kind, so a card that takes too many from a page shows
    // it by the file names.
    for (int f = 1; f <= 6; ++f)
      PutFile(*page.GetFile(("Soubor" + std::to_string(f)).c_str()),
              "k" + std::to_string(kind) + "s" + std::to_string(f) + ".jpg", "x");
  }

  AnsiString Photo(int slot) { return card.GetFile(("Foto " + std::to_string(slot)).c_str())->FileName(); }

  TKXDateTime Day() {
    TKXDateTime day;
    day.EncodeDate(2026, 3, 7);
    return day;
  }

  TKXDataClassObject appraisal{&sourcetesting::DC_SOURCE_TEST_ROOT};
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  TKXDataClassObject card{&DC_DPN_ITEM};
};

TEST_F(DatabaseCardsTest, PhotoPagesGiveTheirCountOfFiles) {
  const struct {
    std::uint8_t kind;
    int files;
  } counts[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}, {6, 4}, {0, 6}, {4, 6}, {9, 6}};
  // Kinds without a count of their own, such as 0, 4 and 9, use all six files.
  for (const auto& c : counts) EXPECT_EQ(PhotoPageFileCount(c.kind), c.files) << int(c.kind);

  TKXDataClassObject& other = Append(appraisal, "Podklady.Podklady");
  // This attachment comes first and has six files but is not photo documentation; were it not
  // passed over, its k0 files would take the slots.
  other.SetBool("IsFotodokumentace", false);
  AddPage(other, 0);
  TKXDataClassObject& photos = Append(appraisal, "Podklady.Podklady");
  photos.SetBool("IsFotodokumentace", true);
  AddPage(photos, 1);
  AddPage(photos, 3);
  FillAppraisedPropertyCard(card, ComparableAppraisal{&appraisal, nullptr, nullptr, 11, 1, 2001}, method, nullptr, Day());
  // Slots are filled across pages without gaps: one file from the page of kind 1, then three from
  // the page of kind 3, which leaves slot 5 empty.
  EXPECT_EQ(Photo(1), "k1s1.jpg");
  EXPECT_EQ(Photo(2), "k3s1.jpg");
  EXPECT_EQ(Photo(3), "k3s2.jpg");
  EXPECT_EQ(Photo(4), "k3s3.jpg");
  EXPECT_TRUE(card.GetFile("Foto 5")->IsEmpty());

  TKXDataClassObject full{&DC_DPN_ITEM};
  // Four more pages of two files bring the total to 4 + 8 = 12 for six slots, so slots 5 and 6 get
  // the first added page and the rest is left out.
  for (int i = 0; i < 4; ++i) AddPage(photos, 2);
  FillAppraisedPropertyCard(full, ComparableAppraisal{&appraisal, nullptr, nullptr, 11, 1, 2001}, method, nullptr, Day());
  EXPECT_EQ(full.GetFile("Foto 6")->FileName(), "k2s2.jpg") << "copying stops at the sixth slot";
}

TEST_F(DatabaseCardsTest, TheAppraisedPropertyFillsTheCard) {
  // The building's state is left empty while the unit's is set, which shows that the two are
  // carried over separately and that an empty byte becomes the empty double word.
  appraisal.SetByte("Nalez.Technicky stav", kEmptyByte);
  appraisal.SetByte("Nalez.Technicky stav J", 2);
  appraisal.SetByte("Nalez.Druh polohy", 1);
  appraisal.SetByte("Nalez.Druh dopravy", 3);
  appraisal.SetDword("Nalez.Rekonstrukce", 0x21);
  appraisal.SetDword("Nalez.Rekonstrukce J", 0x80);
  appraisal.SetDword("Nalez.Druh pripojky", 0x400 | 0x20);
  appraisal.SetWord("Nalez.Rok dilci rekonstrukce", 2011);
  appraisal.SetWord("Nalez.Rok celkove rekonstrukce", kEmptyWord);
  appraisal.SetDouble("Rekapitulace.Kupni cena", 4'100'000);
  appraisal.SetDouble("Rekapitulace.Obvykla cena SS", 4'000'000);
  PutFile(*appraisal.GetFile("Titulni strana.Titulni obrazek 1"), "titul.jpg", "abc");
  appraisal.SetDword("Listy vlastnictvi.KU code", 601527);
  TKXDataClassObject objects{&DC_VECNA_THU};
  objects.SetDword("Konstrukcni charakteristika", 1);
  objects.SetDouble("Obestaveny prostor", 540);
  // Two stands are entered but the garage flag is 0, so the card must report no garages.
  objects.SetWord("Pocet stani", 2);
  objects.SetByte("IsGaraz", 0);
  objects.SetString("Opotrebeni.Rok", "asi 1987");
  TKXDataClassObject lands{&DC_POZEMKY_PM};
  Append(lands, "Pozemky").SetDouble("Rozloha", 500);
  // Of the 500 and 120 parcels only the one not built up counts, so the land area on the card is
  // 500 and not 620.
  TKXDataClassObject& built = Append(lands, "Pozemky");
  built.SetDouble("Rozloha", 120);
  built.SetBool("Zastaveno", true);
  method.SetDouble("Plocha", 150);

  FillAppraisedPropertyCard(card, ComparableAppraisal{&appraisal, &objects, &lands, 11, 1, 2001}, method, nullptr,
                            Day());
  EXPECT_EQ(card.GetDword("Typ nemovitosti"), 1u);
  EXPECT_EQ(card.GetDword("Technicky stav"), kEmptyDword) << "-1 for an empty state";
  EXPECT_EQ(card.GetDword("Technicky stav jednotky"), 2u);
  EXPECT_EQ(card.GetDword("Okoli nemovitosti"), 1u);
  EXPECT_EQ(card.GetDword("Druh dopravy"), 3u);
  // 0x21 is rearranged to 0x30, and below it the connections 0x400 and 0x20 together become 0x21.
  EXPECT_EQ(card.GetDword("Rekonstrukce"), 0x30u);
  EXPECT_EQ(card.GetDword("Pripojky"), 0x21u);
  EXPECT_EQ(card.GetString("Rok dilci rekonstrukce"), "2011");
  // An empty year must become an empty text, not the digits of the empty word's value.
  EXPECT_EQ(card.GetString("Rok rekonstrukce"), "");
  EXPECT_EQ(card.GetDword("KU"), 601527u);
  // The card keeps the same code under two item names, and both have to be filled.
  EXPECT_EQ(card.GetDword("Kód KU"_cp), 601527u);
  EXPECT_EQ(card.GetDouble("Kupni cena"), 4'100'000);
  EXPECT_EQ(card.GetDouble("Obvykla cena"), 4'000'000);
  EXPECT_EQ(card.GetString("Datum zaznamu"), "7.3.2026");
  EXPECT_EQ(card.GetFile("Main foto")->FileName(), "titul.jpg");
  EXPECT_EQ(card.GetDouble("OP"), 540);
  EXPECT_EQ(card.GetDword("Pocet garazi"), 0u) << "stands without a garage";
  EXPECT_EQ(card.GetWord("Rok vystavby"), kEmptyWord) << "a year with a word before it is not read";
  EXPECT_EQ(card.GetDouble("Vymera pozemku"), 500) << "built-up parcels do not count";

  appraisal.SetDword("Nalez.Rekonstrukce J", 0x80);
  // For a unit the year of complete reconstruction comes from the item ending in J; the building's
  // own year is still empty at this point.
  appraisal.SetWord("Nalez.Rok celkove rekonstrukce J", 1999);
  objects.SetString("Opotrebeni.Rok", "1987");
  objects.SetDword("Typ bytu", 3);
  TKXDataClassObject flat{&DC_DPN_ITEM};
  // No land record is passed this time, so the filling has to cope with a null one.
  FillAppraisedPropertyCard(flat, ComparableAppraisal{&appraisal, &objects, nullptr, 21, 2, 2003}, method, nullptr,
                            Day());
  EXPECT_EQ(flat.GetDword("Rekonstrukce J"), 0u);
  EXPECT_EQ(flat.GetString("Rok rekonstrukce"), "1999");
  EXPECT_EQ(flat.GetWord("Rok vystavby"), 1987);
  EXPECT_EQ(flat.GetString("Dispozice"), "2+kk");
}

TEST_F(DatabaseCardsTest, AComparableGivesItsCard) {
  TKXDataClassObject comparable{&DC_POROV_TRH_ITEM};
  comparable.SetString("Nazev", "Dům u lesa"_cp);
  comparable.SetDouble("Cena", 3'300'000);
  comparable.SetDouble("Plocha", 110);
  comparable.SetDouble("Vymera", 700);
  appraisal.SetString("Titulni strana.Datum zapocteni", "1.2.2026");
  FillComparableCard(card, comparable, ComparableAppraisal{&appraisal, nullptr, nullptr, 11, 1, 2001});
  EXPECT_EQ(card.GetString("Nazev"), "Dům u lesa"_cp);
  EXPECT_EQ(card.GetDouble("Obvykla cena"), 3'300'000);
  // A comparable has a single floor area, which goes into both area items of the card.
  EXPECT_EQ(card.GetDouble("PP bytova"), 110);
  EXPECT_EQ(card.GetDouble("Zapocitatelna plocha"), 110);
  EXPECT_EQ(card.GetDouble("Vymera pozemku"), 700);
  // The comparable has no date of its own here, so the card takes the one from the appraisal's
  // title page.
  EXPECT_EQ(card.GetString("Datum zaznamu"), "1.2.2026");
  EXPECT_EQ(card.GetDword("Zdroj ceny"), 0u);

  // With this flag set the card is filled from the DataValuo record instead: the name comes from
  // its address, the date from the offer, and the price goes to Kupni cena rather than Obvykla
  // cena.
  comparable.SetBool("IsValuo", true);
  comparable.CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
  TKXDataObject& offer = *comparable.GetDataObject("DataValuo");
  offer.SetString("Adresa", "Brno");
  offer.SetDouble("Cena", 2'000'000);
  offer.SetDouble("Uzitna plocha", 70);
  offer.SetString("Datum", "5.5.2025");
  // Eight photos are one more than fits: v0 becomes the main photo, v1 to v6 fill the numbered
  // slots and v7 is left out.
  for (int i = 0; i < 8; ++i) PutFile(*Append(offer, "Fotografie").GetFile("Image"), "v" + std::to_string(i), "x");
  TKXDataClassObject valuo{&DC_DPN_ITEM};
  FillComparableCard(valuo, comparable, ComparableAppraisal{&appraisal, nullptr, nullptr, 21, 2, 2003});
  EXPECT_EQ(valuo.GetDword("Typ nemovitosti"), 2u);
  EXPECT_EQ(valuo.GetDword("Zdroj ceny"), 1u);
  EXPECT_EQ(valuo.GetString("Nazev"), "Brno");
  EXPECT_EQ(valuo.GetDouble("Kupni cena"), 2'000'000);
  EXPECT_EQ(valuo.GetDouble("Podlahova plocha"), 70);
  EXPECT_EQ(valuo.GetString("Datum zaznamu"), "5.5.2025");
  EXPECT_EQ(valuo.GetFile("Main foto")->FileName(), "v0");
  EXPECT_EQ(valuo.GetFile("Foto 6")->FileName(), "v6");
}

}  // namespace
