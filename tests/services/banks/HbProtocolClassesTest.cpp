/*
 * Pins down the record classes of the mortgage bank's protocol: their item tables, the values a
 * new record starts with, and the way stored records are read. The tables at the top are handed to
 * shared helpers that compare them with the registered classes. Further tests build records
 * directly, read bytes laid out as version 0 to see them converted to the present shape, and send
 * a filled protocol through writing and reading. A change to an item's name, order, type or
 * default therefore has to be matched in these tables.
 */
#include "services/banks/csob/mortgage/HbProtocolClasses.h"

#include "services/banks/ParcelNumberText.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace {

// Copies the item into a std::string, so that the expectations compare characters and not
// addresses.
std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// The bar-separated names follow the order of the class's items. In the first row 31 counts all
// the names and 21 those before the IsDruh flags; in the other rows the two counts are equal.
const DataClassLayout kHbProtocolLayouts[] = {
    {&DC_HB_SOUBOR, "DC_HB_SOUBOR", 1, 31, 21, true, true,
     "Titulek|Druh podkladu|Počet stran|Počet stran foto|Počet souboru|Soubor1|Soubor2|Soubor3|Soubor4|Soubor5|"
     "Soubor6|Soubor7|Soubor8|Popis1|Popis2|Popis3|Popis4|Popis5|Popis6|Popis7|Popis8|IsDruhFoto1|IsDruhFoto2|"
     "IsDruhFoto3|IsDruhFoto32|IsDruhFoto33|IsDruhFoto4|IsDruhFoto5|IsDruhFoto6|IsDruhFoto8|IsDruhText"_cp},
    {&DC_HB_PODKLAD, "DC_HB_PODKLAD", 0, 8, 8, true, false,
     "Podklad|Příloha|Podatelna|Text|Počet stran|Počet stran foto|Počet souboru|Soubory"_cp},
    {&DC_HB_PODKLADY, "DC_HB_PODKLADY", 0, 1, 1, false, false, "Podklady"},
    {&DC_HB_PROTOKOLY_SUBITEM, "DC_HB_PROTOKOLY_SUBITEM", 1, 9, 9, true, false,
     "Rozestavěnost|Rozestavěnost typ|Bourani popis|Bourani dokonceno|Konstrukce|Nazev|Popis|OP|JC"_cp},
    {&DC_HB_PROTOKOLY_ITEM, "DC_HB_PROTOKOLY_ITEM", 1, 53, 53, true, true,
     "Pobočka|Pobočka P1|Obchodní zástupce|Email|ID Workflow|Datum vyhotovení P|Datum prohlídky|Datum zahájení|"
     "Datum dokončení|Datum foto|Stavební povolení|Stavba pokračuje|Stavba zkolaudována|Stavba zapsána v KN|"
     "Stavba umožňuje zápis do KN|Rozdíly od projektu|Náklady|Obvyklá cena stavby|Obvyklá cena pozemku|"
     "Obvyklá cena stavby B|Obvyklá cena pozemku B|Obvyklá cena|Obvyklá cena B|Prostavěno|Rozestavěnost|"
     "Rozestavěnost typ|Vyhotovil|Bourani popis|Bourani dokonceno|Konstrukce|Foto 1|Foto 2|Poznámka|"
     "Číslo protokolu|Klientské číslo|Parcelní číslo|Zastavěné pozemky|Stavba na vlastním pozemku|"
     "Stav odpovídá nákladům|Stav odpovídá nákladům popis|Zhodnoceni|Typ protokolu|Typ zprávy|Číslo smlouvy|"
     "Kontrola smlouvy|Ucel uziti|Rozpocet|Smlouva|Harmonogram|Faktury|Vady|Prilohy|Stavby"_cp},
    {&DC_HB_PROTOKOL_ITEM_EXPORT, "DC_HB_PROTOKOL_ITEM_EXPORT", 1, 56, 56, true, false,
     "Metodika|Typ odhadu|Typ nemovitosti|Typ nemovitosti NemzKey|Typ nemovitosti NemzP1|Typ nemovitosti NemdKey|"
     "Typ nemovitosti NemdP1|Taxaro version|Autor|Pobočka|Pobočka P1|Email|ID Workflow|Obchodní zástupce|"
     "Číslo odhadu|Číslo protokolu|Číslo služby|Klientské číslo|Objednatel|Předmět ocenění txt|Typ ocenění txt|"
     "Obec txt|Okres txt|Kraj txt|Katastrální území txt|Celková rozestavěnost|Datum vyhotovení|Datum prohlídky|"
     "Datum foto|Foto 1|Foto 2|Obvyklá cena|Náklady|Stav odpovídá nákladům|Stav odpovídá nákladům popis|"
     "Prostavěno|Poznámka|Stavba pokračuje|Stavba zkolaudována|Stavba zapsána v KN|Stavba umožňuje zápis do KN|"
     "Stavební povolení|Rozdíly od projektu|Stavba na vlastním pozemku|Konstrukce|Datum zahájení|Datum dokončení|"
     "Vyhotovil|LV|Ulice|ČP|Počet PP podlaží|Počet NP podlaží|Parcelní číslo|Počet bytových jednotek|"
     "PDF Protokol"_cp},
};

TEST(HbProtocolClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kHbProtocolLayouts);
  // The class in the fourth column is that of a list's elements or of the object held; plain
  // values and files have nullptr there. IsDruhText is the one row whose last flag is false, and
  // it belongs to the ten items outside the 21 counted above.
  const ItemShape shapes[] = {
      {&DC_HB_PROTOKOLY_ITEM, "Konstrukce", dtList, &DC_HB_KONSTRUKCE, true},
      {&DC_HB_PROTOKOLY_ITEM, "Parcelní číslo"_cp, dtDataObject, &DC_PC, true},
      {&DC_HB_PROTOKOLY_ITEM, "Prilohy", dtDataObject, &DC_HB_PODKLADY, true},
      {&DC_HB_PROTOKOLY_ITEM, "Stavby", dtList, &DC_HB_PROTOKOLY_SUBITEM, true},
      {&DC_HB_PROTOKOLY_ITEM, "Typ zprávy"_cp, dtByte, nullptr, true},
      {&DC_HB_PODKLADY, "Podklady", dtList, &DC_HB_PODKLAD, true},
      {&DC_HB_PODKLAD, "Soubory", dtList, &DC_HB_SOUBOR, true},
      {&DC_HB_SOUBOR, "Soubor8", dtFile, nullptr, true},
      {&DC_HB_SOUBOR, "IsDruhText", dtBool, nullptr, false},
      {&DC_HB_PROTOKOL_ITEM_EXPORT, "Typ nemovitosti", dtWord, nullptr, true},
      {&DC_HB_PROTOKOL_ITEM_EXPORT, "Objednatel", dtDataObject, &DC_ADRESA, true},
      {&DC_HB_PROTOKOL_ITEM_EXPORT, "Počet NP podlaží"_cp, dtWord, nullptr, true},
  };
  ExpectItemShapes(shapes);
}

// Similar items need not start alike: the photo page count is 1 in DC_HB_SOUBOR but 0 in
// DC_HB_PODKLAD. Kontrola smlouvy and Pobočka start at 255 and 0xFFFFFFFF, so code must not expect
// 0 from a new record.
const InitialValue kHbProtocolInitialValues[] = {
    {&DC_HB_SOUBOR, "Počet stran"_cp, 1},
    {&DC_HB_SOUBOR, "Počet stran foto"_cp, 1},
    {&DC_HB_PODKLAD, "Počet stran"_cp, 1},
    {&DC_HB_PODKLAD, "Počet stran foto"_cp, 0},
    {&DC_HB_PODKLAD, "Podklad", 1},
    {&DC_HB_PROTOKOLY_SUBITEM, "Bourani dokonceno", 100.0},
    {&DC_HB_PROTOKOLY_SUBITEM, "Rozestavěnost typ"_cp, 0},
    {&DC_HB_PROTOKOLY_ITEM, "Stavební povolení"_cp, 0},
    {&DC_HB_PROTOKOLY_ITEM, "Stavba umožňuje zápis do KN"_cp, 0},
    {&DC_HB_PROTOKOLY_ITEM, "Stavba na vlastním pozemku"_cp, 0},
    {&DC_HB_PROTOKOLY_ITEM, "Vyhotovil", 0},
    {&DC_HB_PROTOKOLY_ITEM, "Typ zprávy"_cp, 0},
    {&DC_HB_PROTOKOLY_ITEM, "Kontrola smlouvy", 255},
    {&DC_HB_PROTOKOLY_ITEM, "Bourani dokonceno", 100.0},
    {&DC_HB_PROTOKOLY_ITEM, "Ucel uziti", 0},
    {&DC_HB_PROTOKOLY_ITEM, "Pobočka"_cp, 0xFFFFFFFFu},
};

TEST(HbProtocolClasses, NewRecordsHoldTheirDefaults) { ExpectInitialValues(kHbProtocolInitialValues); }

// 24 rows numbered from 0 whose shares make the whole building; the last four count nothing.
void ExpectDefaultConstructions(TKXDataObject& owner) {
  TKXList* rows = owner.GetList("Konstrukce");
  // A wrong count ends this helper at once, before a row that may not exist is asked for; the
  // calling test itself goes on.
  ASSERT_EQ(rows->GetCount(), 24);
  long double total = 0;
  for (std::uint16_t i = 0; i < rows->GetCount(); ++i) {
    TKXDataClassObject& row = Element(owner, "Konstrukce", i);
    EXPECT_EQ(row.GetDataClass(), &DC_HB_KONSTRUKCE);
    // The number stored in a row equals its position, so rows can be found by index as long as
    // nobody reorders them.
    EXPECT_EQ(row.GetByte("Konstrukce"), i);
    total += row.GetDouble("Podíl"_cp);
    // Rows 20 to 23 must hold exactly 0, which means that the first twenty rows alone add up to
    // 100.
    if (i >= 20) {
      EXPECT_EQ(row.GetDouble("Podíl"_cp), 0.0) << i;
    }
  }
  // The shares are summed as floating-point numbers, so the total is allowed a tiny rounding
  // difference.
  EXPECT_NEAR(double(total), 100.0, 1e-9);
  EXPECT_EQ(Text(Element(owner, "Konstrukce", 0), "Název"_cp), "Bourací práce"_cp);
  EXPECT_EQ(Text(Element(owner, "Konstrukce", 23), "Název"_cp), "Ostatní"_cp);
}

TEST(HbProtocolClasses, ANewProtocolIsOneOfAConstructionMadeToday) {
  using namespace std::chrono;
  // The clock has to be fixed before the protocol is constructed, because the constructor takes
  // the date from it. Noon keeps the moment well away from both midnights.
  const rtl_clock::FixedTime noon(sys_days{2026y / 3 / 7} + 12h);
  TKXDataClassObject protocol(&DC_HB_PROTOKOLY_ITEM);
  EXPECT_EQ(Text(protocol, "Datum vyhotovení P"_cp), "7.3.2026");
  EXPECT_EQ(Text(protocol, "Typ protokolu"), "VÝSTAVBY"_cp);
  // A null result would mean either that the nested object was not created or that it is not a
  // TKXDataClassObject, so one check covers both.
  EXPECT_NE(dynamic_cast<TKXDataClassObject*>(protocol.GetDataObject("Parcelní číslo"_cp)), nullptr);
  EXPECT_NE(dynamic_cast<TKXDataClassObject*>(protocol.GetDataObject("Prilohy")), nullptr);
  ExpectDefaultConstructions(protocol);
  // A single building starts with the same 24 rows as the protocol itself, so both constructors
  // have to be kept in step.
  TKXDataClassObject building(&DC_HB_PROTOKOLY_SUBITEM);
  ExpectDefaultConstructions(building);
  TKXDataClassObject exported(&DC_HB_PROTOKOL_ITEM_EXPORT);
  EXPECT_NE(dynamic_cast<TKXDataClassObject*>(exported.GetDataObject("Objednatel")), nullptr);
  EXPECT_NE(dynamic_cast<TKXDataClassObject*>(exported.GetDataObject("Parcelní číslo"_cp)), nullptr);
}

// The stored text and the three parts expected from it.
struct ParcelCase {
  const char* text;
  const char* kmen;
  const char* poz;
  const char* pc;
};

// The first slash divides the text: 12/3/4 becomes 12 and 3/4. Without a slash everything goes to
// Kmen, and with nothing before the slash, as in /7, the joined number is 7 without a slash.
const ParcelCase kParcelCases[] = {
    {"1234/5", "1234", "5", "1234/5"}, {"1234", "1234", "", "1234"}, {"/7", "", "7", "7"}, {"", "", "", ""},
    {"12/3/4", "12", "3/4", "12/3/4"},
};

TEST(HbProtocolClasses, AFirstVersionProtocolTakesItsParcelNumberFromItsText) {
  for (const ParcelCase& parcel : kParcelCases) {
    SCOPED_TRACE(parcel.text);
    // In version 0 the parcel number was a plain string under the name that now belongs to an
    // object, so reading has to turn the one into the other.
    const AnsiString bytes = StoredRecord("DC_HB_PROTOKOLY_ITEM", 0)
                                 .String("Parcelní číslo"_cp, parcel.text)
                                 .String("Číslo protokolu"_cp, "P-1")
                                 .Byte("Vyhotovil", 2)
                                 .Bytes();
    TKXDataClassObject protocol(&DC_HB_PROTOKOLY_ITEM);
    ReadBack(bytes, protocol);
    TKXDataObject& number = *protocol.GetDataObject("Parcelní číslo"_cp);
    EXPECT_EQ(Text(number, "Kmen"), parcel.kmen);
    EXPECT_EQ(Text(number, "Poz"), parcel.poz);
    // The part behind the slash is expected in both items, not only in Poz.
    EXPECT_EQ(Text(number, "PozDíl"_cp), parcel.poz);
    EXPECT_EQ(Text(number, "PC"), parcel.pc);
    // The items stored after the parcel number must still arrive, which shows that the conversion
    // consumed exactly its own bytes.
    EXPECT_EQ(Text(protocol, "Číslo protokolu"_cp), "P-1");
    EXPECT_EQ(protocol.GetByte("Vyhotovil"), 2);
  }
}

TEST(HbProtocolClasses, AFirstVersionFileKeepsOnlyItsOneFile) {
  TKXFile photo;
  photo.ChangeName("dum.jpg");
  photo.GetFile()->Write("JPEG", 4);
  // Version 0 had one file named Soubor, and its content is expected in Soubor1. The title and the
  // page count are stored with values other than the defaults, so that losing them can be seen.
  const AnsiString bytes = StoredRecord("DC_HB_SOUBOR", 0)
                               .File("Soubor", photo)
                               .String("Titulek", "Foto")
                               .Dword("Počet stran"_cp, 3)
                               .Bytes();
  TKXDataClassObject file(&DC_HB_SOUBOR);
  ReadBack(bytes, file);
  EXPECT_EQ(file.GetFile("Soubor1")->FileName(), "dum.jpg");
  EXPECT_EQ(file.GetFile("Soubor1")->GetFile()->GetSize(), 4);
  // The description is taken from the file's name, as the old record had none.
  EXPECT_EQ(Text(file, "Popis1"), "dum.jpg");
  EXPECT_EQ(file.GetByte("Druh podkladu"), kHbConvertedFileKind);
  // When a file is converted, the stored title Foto and the 3 pages are dropped and the record
  // shows the values of a new one.
  EXPECT_EQ(Text(file, "Titulek"), "");
  EXPECT_EQ(file.GetDword("Počet stran"_cp), 1u);
  EXPECT_EQ(file.GetDword("Počet stran foto"_cp), 1u);

  // With no file there is nothing to convert: the title survives, and the kind reads 255 instead
  // of kHbConvertedFileKind.
  const AnsiString withoutFile = StoredRecord("DC_HB_SOUBOR", 0).String("Titulek", "Text").Bytes();
  TKXDataClassObject text(&DC_HB_SOUBOR);
  ReadBack(withoutFile, text);
  EXPECT_EQ(Text(text, "Titulek"), "Text");
  EXPECT_EQ(text.GetByte("Druh podkladu"), 255);
}

TEST(HbProtocolClasses, AProtocolIsReadBackAsItWasWritten) {
  TKXDataClassObject protocol(&DC_HB_PROTOKOLY_ITEM);
  // Fills one nested object, one list of the protocol and one list inside a nested object, so that
  // the round trip covers each depth.
  ParcelNumberFromText(protocol.GetDataObject("Parcelní číslo"_cp), "56/2");
  Append(protocol, "Stavby").SetString("Nazev", "Garáž"_cp);
  Append(*protocol.GetDataObject("Prilohy"), "Podklady").SetString("Text", "Smlouva");
  TKXDataClassObject reread(&DC_HB_PROTOKOLY_ITEM);
  RoundTrip(protocol, reread);
  EXPECT_EQ(Text(*reread.GetDataObject("Parcelní číslo"_cp), "PC"), "56/2");
  EXPECT_EQ(Text(Element(reread, "Stavby", 0), "Nazev"), "Garáž"_cp);
  // The target already had 24 default rows when it was constructed. Finding 24 and not 48 shows
  // that reading replaces them instead of adding to them.
  EXPECT_EQ(reread.GetList("Konstrukce")->GetCount(), 24);
  for (const DataClassLayout& layout : kHbProtocolLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
  // A null target must be accepted without effect; the test passes when the call simply returns.
  ParcelNumberFromText(nullptr, "1/2");
}

}  // namespace
