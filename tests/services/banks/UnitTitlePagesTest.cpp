/*
 * Fills the title pages of three bank units from one appraisal held in memory and compares the
 * records that come out. The fixture registers the units' data classes once for the suite and sets
 * a methodology before each test, and its page helpers build a new record from the appraisal as it
 * stands at that moment. A test therefore arranges options, title, buildings and deeds first, and
 * calls a helper again after a change whose effect it wants to see.
 */
#include "services/banks/rb/RbRiskList.h"
#include "services/banks/artesa/ArtesaDataClasses.h"
#include "services/banks/investown/InvestownDataClasses.h"
#include "services/banks/zevid/MbDataClasses.h"
#include "services/banks/artesa/ArtesaTitlePage.h"
#include "services/banks/investown/InvestownTitlePage.h"
#include "services/banks/zevid/MbTitlePage.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdint>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

class UnitTitlePagesTest : public BankAppraisalTest {
 protected:
  // A static SetUpTestSuite here hides the base's, so the base's has to be called by hand. The
  // registrations are done before any test builds a record of these classes.
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    RegisterArtesaDataClasses();
    RegisterInvestownDataClasses();
    RegisterMbDataClasses();
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    // The starting methodology for each test; the risk test replaces it with 31 halfway through.
    Root().SetDword("Titulni strana.Metodika", 1071);
  }

  TKXDataClassObject Artesa() {
    TKXDataClassObject record(&DC_TITULNI_ARTESA_V);
    FillArtesaTitlePage(*review, record);
    return record;
  }
  TKXDataClassObject Investown() {
    TKXDataClassObject record(&DC_TITULNI_INVESTOWN_V);
    FillInvestownTitlePage(*review, record);
    return record;
  }
  TKXDataClassObject Mb() {
    TKXDataClassObject record(&DC_TITULNI_MB_V);
    FillMbTitlePage(*review, record);
    return record;
  }

  // Garages and area go into the building's results, the counted area into its data. The deed
  // index is what ties the building to a unit of the deeds.
  TKXObject* AddHouse(std::uint32_t deedIndex, std::uint16_t garages, double area, double countedArea) {
    TKXObject* house = AddBuilding(deedIndex);
    Results(house).SetWord("Pocet garazi", garages);
    Results(house).SetDouble("PP", area);
    Data(house).SetDouble("Zapocitatelna plocha", countedArea);
    return house;
  }
};

// The three pages agree in everything but the appraisal number, which starts with the unit's own
// personal number: 123, 45 and the year of 12.05.2024 give 123/45/2024. Land of 1000 priced at
// 2500000 gives a unit price of 2500.
TEST_F(UnitTitlePagesTest, UseNumberAndLandPriceOfEachUnitsPage) {
  OptionGroup(ogBanky)->SetString("Artesa.Osobni cislo", "123");
  OptionGroup(ogBanky)->SetString("Investown.Osobni cislo", "456");
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "789");
  Title().SetString("Cislo odhadu", "45");
  Title().SetString("Datum vyhotoveni", "12.05.2024");
  Root().SetByte("Druh odhadu", 0);
  Root().SetByte("Nalez.Druh vyuziti", 0x28);
  AddBuilding(1);
  AddLand(1000.0, 2500000.0);
  const struct {
    const char* unit;
    TKXDataClassObject record;
    const char* number;
  } pages[] = {{"Artesa", Artesa(), "123/45/2024"}, {"Investown", Investown(), "456/45/2024"},
               {"zEvid", Mb(), "789/45/2024"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.unit);
    TKXDataClassObject& record = const_cast<TKXDataClassObject&>(page.record);
    EXPECT_EQ(record.GetString("Forma uzivani txt"), "bydlení a podnikání"_cp);
    EXPECT_EQ(record.GetString("Cislo odhadu txt"), page.number);
    EXPECT_DOUBLE_EQ(record.GetDouble("JC Poz S"), 2500.0);
    EXPECT_TRUE(record.GetBool("IsRD"));
    ASSERT_EQ(record.GetList("Items")->GetCount(), 1);
    EXPECT_DOUBLE_EQ(record.GetDouble("Items.#0.Pozemek"), 1000.0);
  }
  // The records above were filled under kind 0, so the page has to be filled anew. Kind 3 shows
  // the bare number, without the personal number and the year.
  Root().SetByte("Druh odhadu", 3);
  EXPECT_EQ(Artesa().GetString("Cislo odhadu txt"), "45");
}

TEST_F(UnitTitlePagesTest, InvestownSumsTheBuildingsOfAGroupAndOnlyTheFirstOtherwise) {
  SetType(81, 1);
  AddHouse(1, 1, 120.5, 150.0);
  AddHouse(2, 2, 80.0, 100.0);
  AddHouse(3, kEmptyWord, kNoValue, kNoValue);  // an unfilled building adds nothing
  // The sums are 1 + 2 garages, 120.5 + 80 and 150 + 100. The empty markers of the third house
  // must be skipped rather than added as numbers, yet that house still gets its row in the items.
  TKXDataClassObject group = Investown();
  EXPECT_EQ(group.GetDword("PG"), 3u);
  EXPECT_DOUBLE_EQ(group.GetDouble("PPC"), 200.5);
  EXPECT_DOUBLE_EQ(group.GetDouble("ZPC"), 250.0);
  EXPECT_EQ(group.GetList("Items")->GetCount(), 3);
  // The same three houses under type 11 count the first one alone: 1 garage, 120.5 and 150.
  SetType(11, 1);
  TKXDataClassObject house = Investown();
  EXPECT_EQ(house.GetDword("PG"), 1u);
  EXPECT_DOUBLE_EQ(house.GetDouble("PPC"), 120.5);
  EXPECT_DOUBLE_EQ(house.GetDouble("ZPC"), 150.0);
}

TEST_F(UnitTitlePagesTest, InvestownLabelsTheUnitOfEachBuildingWithItsShare) {
  TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
  AppendRecord(identification, "Listy vlastnictvi").SetString("Nazev", "1234");
  // The cast gives back the data object of the deed just appended, which is needed to append a
  // unit to it.
  TKXDataObject& deed =
      *static_cast<TKXDataObject*>(identification.GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  TKXDataClassObject& unit = AppendRecord(deed, "Jednotky");
  // The building added below with index 20 finds this unit by its equal Index. The label joins the
  // two numbers as 12/3, and the share 55/1000 is carried over as two separate values.
  unit.SetDword("Index", 20);
  unit.SetString("CisloStavby", "12");
  unit.SetString("CisloJednotky", "3");
  unit.SetQword("SPodil 1", 55);
  unit.SetQword("SPodil 2", 1000);
  AddBuilding(20);
  SetType(21, 1);
  TKXDataClassObject record = Investown();
  ASSERT_EQ(record.GetList("Items")->GetCount(), 1);
  EXPECT_EQ(record.GetString("Items.#0.CpCj"), "12/3");
  EXPECT_EQ(record.GetQword("Items.#0.SPodil 1"), 55u);
  EXPECT_EQ(record.GetQword("Items.#0.SPodil 2"), 1000u);
  // A building on no unit of the deeds leaves the three empty.
  Data(static_cast<TKXObject*>(review->Objects(false)->GetItem(0))).SetDword("IdxStavbaLV", 99);
  // Filled again because the building's index has moved to 99, which matches no unit.
  TKXDataClassObject none = Investown();
  EXPECT_EQ(none.GetString("Items.#0.CpCj"), "");
  EXPECT_EQ(none.GetQword("Items.#0.SPodil 1"), kEmptyQword);
}

TEST_F(UnitTitlePagesTest, TheRisksAndTheAttachedPages) {
  TKXDataObject& attachments = *Root().GetDataObject("Podklady");
  // The third row is an attachment without a page count; it must leave the sum at 3 + 4 = 7.
  for (std::uint32_t pages : {3u, 4u, kEmptyDword}) {
    TKXDataClassObject& row = AppendRecord(attachments, "Podklady");
    row.SetDword("Počet stran"_cp, pages);
    row.SetBool("Příloha"_cp, true);
  }
  TKXDataClassObject artesa = Artesa();
  EXPECT_EQ(artesa.GetDword("Pocet stran priloh"), 7u);
  EXPECT_FALSE(artesa.GetBool("IsRBRizika"));
  EXPECT_EQ(Mb().GetDword("Pocet stran priloh"), 7u);
  // Every present risk of the first group goes to the list in Arial Narrow, 10 pt; the risks are
  // those the test's definitions give for the RB methodology.
  Root().SetDword("Titulni strana.Metodika", 31);
  TKXDataObject& risks = *Root().GetDataObject("Rizika");
  for (std::uint8_t item = 0; item < 17; ++item) risks.SetByte("Rizika pravo.%", 2, item);
  // The expected list is built from the same root the pages read, so the comparison follows the
  // definitions in use. anyRisk is asserted first, since two empty lists would also compare equal.
  const TRbRiskList present = BuildRbRiskList(Root());
  ASSERT_TRUE(present.anyRisk);
  // The fillers share one signature, so a single loop can pair each with the class of the record
  // it fills.
  const struct {
    void (*fill)(TKXReview&, TKXDataObject&);
    TKXDataClass* pageClass;
  } units[] = {{FillArtesaTitlePage, &DC_TITULNI_ARTESA_V}, {FillInvestownTitlePage, &DC_TITULNI_INVESTOWN_V}};
  for (const auto& unit : units) {
    TKXDataClassObject page(unit.pageClass);
    unit.fill(*review, page);
    EXPECT_TRUE(page.GetBool("IsRBRizika"));
    const AnsiString rtf = page.GetRichText("RBRizika")->GetRtfText()->GetRtf();
    EXPECT_EQ(rtf, RbRiskListRtf(present));
    EXPECT_NE(rtf.find("Arial Narrow"), AnsiString::npos);
    // RTF gives font sizes in half points, so 20 stands for 10 pt.
    EXPECT_NE(rtf.find("\\fs20"), AnsiString::npos);
  }
}

}  // namespace
