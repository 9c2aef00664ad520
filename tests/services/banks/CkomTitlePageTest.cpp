/*
 * Tests the CKOM title page: the table of value categories, and the record that FillCkomTitlePage
 * fills from the appraisal tree. A test sets fields, deeds or buildings in the tree, calls Fill
 * and reads the page's texts by path, where "#0" picks a list's first record. The page's data
 * classes have to be registered before such a record is made, which the fixture does once for the
 * whole suite. Several tests change the tree and fill a second page to show what the change alone
 * does.
 */
#include "services/banks/ckom/CkomTitlePage.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdint>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

TEST(CkomValueCategoriesTest, EveryCategoryHasItsTitle) {
  // Listed in the order of the table, not by id: 8 and 9 come right after 1, and 4 is not used.
  // The loop walks the table in step with this list, so a row moved in the table fails the test.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "Tržní hodnota (obvyklá cena)"_cp},
      {1, "Hodnota současného využití (value in use)"_cp},
      {8, "Hodnota budoucího využití"_cp},
      {9, "Hodnota alternativního využití"_cp},
      {2, "Investiční hodnota (investment value)"_cp},
      {3, "Pojistitelná hodnota (insurable value)"_cp},
      {5, "Hodnota zbytkového materiálu (salvage value)"_cp},
      {6, "Likvidační hodnota (liquidation value)"_cp},
      {7, "Objektivizovaná hodnota"_cp},
  };
  const SelItem* row = CkomValueCategoryItems();
  for (const auto& [id, text] : cases) {
    EXPECT_EQ(row->id, id);
    EXPECT_STREQ(row->text, text);
    ++row;
  }
  // After the last case the pointer must stand on the end row, so a category added to the table
  // without a case here fails.
  EXPECT_EQ(row->id, kSelItemEnd);
  EXPECT_EQ(FindSelItem(4, CkomValueCategoryItems()), nullptr);
}

class CkomTitlePageTest : public BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    // This static function hides the base fixture's one, so the base's suite set-up runs only
    // because it is called here.
    BankAppraisalTest::SetUpTestSuite();
    RegisterCkomDataClasses();
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 81);
  }

  // Each call returns a new record, so two pages filled from different states of the tree can be
  // compared side by side.
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_CKOM_V);
    FillCkomTitlePage(*review, record);
    return record;
  }

  // Two overloads, because a temporary such as Fill() can't bind to the non-const reference that a
  // named record uses. The text is returned by value and so outlives the temporary.
  static AnsiString Text(TKXDataObject&& record, const char* path) { return record.GetString(path); }
  static AnsiString Text(TKXDataObject& record, const char* path) { return record.GetString(path); }

  // All deeds share one place and differ in number, so the number at the end of a line tells which
  // deed it came from. The region already holds the word "Kraj"; a test that needs it without the
  // word overwrites it.
  TKXDataObject& AddDeed(const char* name) {
    TKXDataObject& deed = AppendRecord(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
    deed.SetString("Kraj TXT", "Kraj Vysočina"_cp);
    deed.SetString("Kraj code", "CZ063");
    deed.SetString("Okres TXT", "Třebíč"_cp);
    deed.SetString("Obec TXT", "Jihlava");
    deed.SetString("KU TXT", "Jihlava");
    deed.SetDword("KU code", 656771);
    deed.SetString("Nazev", name);
    return deed;
  }
};

TEST_F(CkomTitlePageTest, ACadastralLineForTheFirstDeedOrForEveryDeed) {
  // "Kraj " is written before every region's name, the capital's included, unless the name holds
  // the word already.
  AddDeed("1234").SetString("Kraj TXT", "Vysočina"_cp);
  // These two keep "Kraj Vysočina", and the line for 56 below must not read "Kraj Kraj Vysočina".
  for (const char* name : {"55", "56"}) AddDeed(name);
  // Mode 0 prints the first deed only, mode 1 further down prints all three.
  Root().SetByte("Listy vlastnictvi.LV mode", 0);
  TKXDataClassObject first = Fill();
  ASSERT_EQ(first.GetList("Katastralni udaje")->GetCount(), 1);
  EXPECT_EQ(Text(first, "Katastralni udaje.#0.String"),
            "Kraj Vysočina, okres Třebíč, obec Jihlava, k.ú. Jihlava, kód k.ú. 656771, LV 1234"_cp);
  EXPECT_EQ(Text(first, "Katastralni udaje.#0.Name"), "Katastrální údaje:"_cp);
  Root().SetByte("Listy vlastnictvi.LV mode", 1);
  TKXDataClassObject every = Fill();
  ASSERT_EQ(every.GetList("Katastralni udaje")->GetCount(), 3);
  // Only the first line carries the caption; the later ones leave it empty, so it prints once
  // above the whole group.
  EXPECT_EQ(Text(every, "Katastralni udaje.#1.Name"), "");
  EXPECT_EQ(Text(every, "Katastralni udaje.#2.String"),
            "Kraj Vysočina, okres Třebíč, obec Jihlava, k.ú. Jihlava, kód k.ú. 656771, LV 56"_cp);
}

// A deed without its number keeps the placeholder place of a new deed: no line, and the
// caption goes to the first deed that has one.
TEST_F(CkomTitlePageTest, ADeedWithoutItsNumberHasNoCadastralLine) {
  // This deed comes first in the list and has no "Nazev", so in mode 1 two deeds give one line,
  // and "#0" is the line of deed 56.
  AppendRecord(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
  AddDeed("56");
  Root().SetByte("Listy vlastnictvi.LV mode", 1);
  TKXDataClassObject record = Fill();
  ASSERT_EQ(record.GetList("Katastralni udaje")->GetCount(), 1);
  EXPECT_EQ(Text(record, "Katastralni udaje.#0.Name"), "Katastrální údaje:"_cp);
  EXPECT_EQ(Text(record, "Katastralni udaje.#0.String"),
            "Kraj Vysočina, okres Třebíč, obec Jihlava, k.ú. Jihlava, kód k.ú. 656771, LV 56"_cp);
}

TEST_F(CkomTitlePageTest, TitleNumberAndParties) {
  Title().SetDword("CKOM Kategorie hodnoty", 9);
  Title().SetString("Cislo odhadu", "15/2024");
  Title().SetString("Objednatel.Spolecnost", "ABC");
  Title().SetString("Cislo objednavky", "OB-1");
  Title().SetString("Datum objednavky", "2.3.2024");
  Title().SetString("Klient.Spolecnost", "Klient s.r.o.");
  Root().SetByte("Druh odhadu", 0);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Nazev dokumentu"), "Hodnota alternativního využití"_cp);
  EXPECT_EQ(Text(record, "Cislo odhadu txt"), "15/2024");
  // The client's company is followed by the order's number and date, joined as "; č. obj.:" +
  // "OB-1" + ", " + "2.3.2024".
  EXPECT_EQ(Text(record, "Objednatel jmeno"), "ABC; č. obj.:OB-1, 2.3.2024"_cp);
  EXPECT_EQ(Text(record, "Klient jmeno"), "Klient s.r.o.");
  EXPECT_EQ(Text(record, "Nazev nemovitosti"), "");
  EXPECT_EQ(Text(record, "Pozemky"), "");
  // Category 0 is a real choice with a title of its own, not a missing value.
  Title().SetDword("CKOM Kategorie hodnoty", 0);
  EXPECT_EQ(Text(Fill(), "Nazev dokumentu"), "Tržní hodnota (obvyklá cena)"_cp);
}

TEST_F(CkomTitlePageTest, TheConstructionCodeAndHeatingFollowTheState) {
  TKXObject* house = AddBuilding(1);
  Data(house).SetDword("Konstrukcni charakteristika", 2);
  Data(house).SetDword("Vytapeni", 5);
  // A second record for the same building number, this one for the future state. Its construction
  // code 4 and heating 99 differ from the current 2 and 5, so each result shows which state it was
  // read from.
  TKXObject* future = AddBuilding(1, true);
  Data(future).SetDword("Konstrukcni charakteristika", 4);
  Data(future).SetDword("Vytapeni", 99);
  // Read from an unfilled record, so the first case can check that the fill leaves the field alone
  // without naming its default.
  const std::uint32_t unwritten = TKXDataClassObject(&DC_TITULNI_CKOM_V).GetDword("Konstrukce BS");
  // Type 1 fills only the current code. Type 2 gives 2 for both, so the future field repeats the
  // current building's code and the future record's 4 is not used. Type 4 reads the future
  // building: its code 4, and its heating 99, which prints "bez vytápění". There is one heating
  // text, so it follows a single state.
  const struct {
    std::uint32_t buildingType, construction, futureConstruction;
    const char* heating;
  } cases[] = {
      {1, 2, unwritten, "lokální - plyn"},
      {2, 2, 2, "lokální - plyn"},
      {4, 2, 4, "bez vytápění"},
  };
  for (const auto& c : cases) {
    // Both buildings stay in the tree for every case; only the type decides which of them the page
    // reads.
    SetType(11, c.buildingType);
    TKXDataClassObject record = Fill();
    EXPECT_EQ(record.GetDword("Konstrukce"), c.construction) << c.buildingType;
    EXPECT_EQ(record.GetDword("Konstrukce BS"), c.futureConstruction) << c.buildingType;
    EXPECT_EQ(Text(record, "Vytapeni txt"), cp1250::FromUtf8(c.heating)) << c.buildingType;
  }
}

}  // namespace
