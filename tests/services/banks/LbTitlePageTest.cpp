/*
 * Checks the list of the bank's branches and the title page record that FillLbTitlePage works out
 * from an appraisal. The fixture registers the bank's classes once and sets Metodika before each
 * test. Tests put buildings, lands and deeds into the appraisal and then call Fill, which returns
 * a new record each time, so nothing is carried over from an earlier filling. Where an item must
 * stay unwritten, it is compared with the same item of a fresh record and not with a fixed number.
 */
#include "services/banks/lb/LbBranches.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/LbTitlePage.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

TEST(LbBranchesTest, TheBranchesAreOfferedInTheBanksOrder) {
  // The array is handed over to the caller, and the array form of unique_ptr frees it with
  // delete[].
  std::unique_ptr<SelItem[]> items(LbBranchItems());
  int rows = 0;
  while (items[rows].id != kSelItemEnd) ++rows;
  // An assertion and not an expectation, because the checks below read up to index 18.
  ASSERT_EQ(rows, 19);
  EXPECT_EQ(items[0].id, 22u);
  EXPECT_STREQ(items[0].text, "Praha Centrum");
  // Id 0 belongs to a real branch, so it can mean neither "no branch" nor the end of the list.
  EXPECT_EQ(items[11].id, 0u);
  EXPECT_STREQ(items[11].text, "České Budějovice"_cp);
  EXPECT_EQ(items[18].id, 28u);
  EXPECT_STREQ(items[18].text, "Privátní bankovnictví"_cp);
  for (int i = 0; i < rows; ++i) {
    EXPECT_EQ(items[i].alt_text, nullptr) << i;
    EXPECT_EQ(items[i].image_index, kSelItemNoImage) << i;
    EXPECT_EQ(std::int32_t(items[i].id), LbBranches()[i].id) << i;
  }
  // The bank's own table closes with -1 after its 19 rows, unlike the offered items, which end
  // with kSelItemEnd.
  EXPECT_EQ(LbBranches()[19].id, -1);
}

class LbTitlePageTest : public BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    // This static method hides the one of the base, so the base's set-up has to be called by hand.
    BankAppraisalTest::SetUpTestSuite();
    RegisterLbDataClasses();
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 51);
  }

  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_LB_V);
    FillLbTitlePage(*review, record);
    return record;
  }

  // Two overloads let a test pass either the temporary from Fill or a named record. The text is
  // returned by value and so outlives the temporary.
  static AnsiString Text(TKXDataObject&& record, const char* path) { return record.GetString(path); }
  static AnsiString Text(TKXDataObject& record, const char* path) { return record.GetString(path); }
};

TEST_F(LbTitlePageTest, TheClassesHoldTheirItems) {
  TKXDataClassObject title(&DC_TITULNI_LB_V);
  EXPECT_NE(title.GetDataObject("Zhotovitel"), nullptr);
  EXPECT_EQ(title.GetListClass("Items"), &DC_TITULNI_ITEM_LB_V);
  EXPECT_EQ(title.TestData("SPodilP"), dtBool);
  EXPECT_EQ(title.TestData("IsBD"), dtNone);
  TKXDataClassObject item(&DC_TITULNI_ITEM_LB_V);
  for (const char* sub : {"DS", "DB", "SS", "BS"}) EXPECT_NE(item.GetDataObject(sub), nullptr) << sub;
}

TEST_F(LbTitlePageTest, TheLandsUnitPriceNeedsMoreThanHalfASquareMetre) {
  AddLand(800.0, 1200000.0).SetDouble("Celkova cena B", kNoValue);
  TKXDataClassObject record = Fill();
  // 1,200,000 for 800 square metres gives 1,500 for one.
  EXPECT_DOUBLE_EQ(record.GetDouble("JC Poz S"), 1500.0);
  const double unwritten = TKXDataClassObject(&DC_TITULNI_LB_V).GetDouble("JC Poz B");
  // Compares only whether both are NaN, since a NaN never equals itself.
  EXPECT_EQ(std::isnan(record.GetDouble("JC Poz B")), std::isnan(unwritten));

  // The limit itself is not enough: at 0.5 the item stays unwritten, at 0.51 it is 1000 / 0.51,
  // about 1960.78.
  for (const auto& [area, expected] : {std::pair{0.5, unwritten}, std::pair{0.51, 1000.0 / 0.51}}) {
    // Removes the land of the previous pass, so that the area tested is that of a single land.
    review->Objects(false)->Clear(true);
    AddLand(area, 1000.0);
    EXPECT_EQ(Fill().GetDouble("JC Poz S"), expected) << area;
  }
}

TEST_F(LbTitlePageTest, NumberClientAndContractor) {
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "123");
  OptionGroup(ogBanky)->SetString("RB.Osobni cislo", "999");
  Title().SetString("Cislo odhadu", "45");
  Title().SetString("Datum vyhotoveni", "5.3.2021");
  Title().SetString("Objednatel.Spolecnost", "ABC");
  // Made of the ZAZI personal number, the appraisal number and the year of the date; the 999 of
  // the other bank must not appear. With Druh odhadu 3 the appraisal number stands alone.
  EXPECT_EQ(Text(Fill(), "Cislo odhadu txt"), "123/45/2021");
  EXPECT_EQ(Text(Fill(), "Objednatel jmeno"), "ABC");
  EXPECT_EQ(Text(Fill(), "Typ nemovitosti txt"), "Rodinný dům - bez nebytových prostor"_cp);
  Root().SetByte("Druh odhadu", 3);
  EXPECT_EQ(Text(Fill(), "Cislo odhadu txt"), "45");
}

TEST_F(LbTitlePageTest, TheFutureStateIsTheSeparateBuildingOrTheBuildingUnderConstruction) {
  TKXObject* house = AddBuilding(1);
  Data(house).SetDword("Pocet bytovych jednotek", 2);
  Data(house).SetDword("Vytapeni", 2);
  TKXObject* future = AddBuilding(1, true);
  Data(future).SetDword("Pocet bytovych jednotek", 5);
  Data(future).SetDword("Vytapeni", 99);
  const TKXDataClassObject fresh(&DC_TITULNI_LB_V);
  // GetDword cannot be called on a const object, hence the cast; the record is only read.
  const std::uint32_t unwritten = const_cast<TKXDataClassObject&>(fresh).GetDword("Pocet bytu BS");
  const struct {
    std::uint32_t buildingType;
    std::uint32_t flats, futureFlats;
    const char* futureHeating;
  } cases[] = {
      {1, 2, unwritten, ""},
      {4, 2, 5, "bez vytápění"},
      {2, 2, 2, "ústřední / etážové - plyn"},
  };
  for (const auto& c : cases) {
    // With type 1 the future items stay unwritten although a future building exists. Type 4 takes
    // them from that building, 5 flats and heating 99, while type 2 repeats the figures of the
    // house itself, 2 flats.
    SetType(11, c.buildingType);
    TKXDataClassObject record = Fill();
    EXPECT_EQ(record.GetDword("Pocet bytu"), c.flats) << c.buildingType;
    EXPECT_EQ(record.GetDword("Pocet bytu BS"), c.futureFlats) << c.buildingType;
    EXPECT_EQ(Text(record, "Vytapeni txt"), "ústřední / etážové - plyn"_cp) << c.buildingType;
    EXPECT_EQ(Text(record, "Vytapeni BS txt"), cp1250::FromUtf8(c.futureHeating)) << c.buildingType;
  }
}

TEST_F(LbTitlePageTest, UnitsAndTheirSharesAndBuiltParcels) {
  TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
  TKXDataObject& deed = AppendRecord(identification, "Listy vlastnictvi");
  TKXDataClassObject& building = AppendRecord(deed, "Stavby");
  building.SetDword("Index", 10);
  building.SetString("CPAll", "44");
  building.SetBool("JeSoucasti", true);
  for (std::uint32_t i = 0; i < 2; ++i) {
    TKXDataClassObject& unit = AppendRecord(deed, "Jednotky");
    unit.SetDword("Index", 20 + i);
    // Refers to the Index of the building above, not to its position in the list.
    unit.SetDword("StavbaIdx", 10);
    unit.SetString("CisloStavby", "44");
    unit.SetString("CisloJednotky", i == 0 ? AnsiText("1") : AnsiText("2"));
    unit.SetString("PomocnaIdent", "byt B");
    unit.SetBool("IsManual", i == 1);
    unit.SetByte("IsPomocnaIdent", 0);
    unit.SetQword("SPodil 1", 3);
    unit.SetQword("SPodil 2", 7);
    unit.SetQword("SPodil P1", 1);
    unit.SetQword("SPodil P2", 9);
    // Appraises one building for each unit, under the same number as the unit's Index.
    AddBuilding(20 + i);
  }
  TKXDataClassObject& row = AppendRecord(AddLand(300.0), "Pozemky");
  row.SetDword("Index", 30);
  SetType(83, 1);
  TKXDataClassObject record = Fill();
  // Comes from the first unit: building 44, unit 1, then its additional text.
  EXPECT_EQ(Text(record, "Cislo bytove jednotky"), "44/1, byt B");
  EXPECT_EQ(Text(record, "Cislo popisne"), "44");
  EXPECT_EQ(Text(record, "Na pozemku txt"), "součást pozemku p.č."_cp);
  // Both units have the share 3/7, and the result is still 3, so shares are not added up.
  EXPECT_EQ(record.GetQword("SPodil 1"), 3u);
  EXPECT_EQ(record.GetQword("SPodilP 2"), 9u);
  // Only requires that the flag and the text agree, whichever way the parcels turn out.
  EXPECT_EQ(record.GetBool("SPodilP"), !Text(record, "Pozemky").empty());
  EXPECT_EQ(record.GetList("Items")->GetCount(), 2);
  EXPECT_TRUE(record.GetBool("IsRD") == false && record.GetBool("IsByt") == false);
}

}  // namespace
