/*
 * Checks the bank's file names and its title page record, both built from two sources: the
 * appraisal document and the option groups outside it. A test writes options and title fields,
 * then calls a name function or Fill. Fill reads the state as it stands at that moment, so the
 * tests change one input and fill again to see its effect.
 */
#include "services/banks/common/BankFileNames.h"
#include "services/banks/cred/CredFileNames.h"
#include "services/banks/cred/CredTitlePage.h"

#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/cred/CredTitleClasses.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <cstdint>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

class CredTitlePageTest : public BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    RegisterCredTitleClasses();
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 1051);
  }

  // Starts from a new record on each call, so nothing from an earlier fill carries over and a
  // field the fill skips keeps its class default.
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_CRED_V);
    FillCredTitlePage(*review, record);
    return record;
  }

  // Two overloads, so that both the temporary from Fill() and a named record can be read.
  static AnsiString Text(TKXDataObject&& record, const char* path) { return record.GetString(path); }
  static AnsiString Text(TKXDataObject& record, const char* path) { return record.GetString(path); }

  void Name(const char* personal, const char* number, const char* date, const char* order) {
    OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", personal);
    Title().SetString("Cislo odhadu", number);
    Title().SetString("Datum vyhotoveni", date);
    Title().SetString("Cislo objednavky", order);
  }
};

TEST(CredFileNamesTest, TheSeparatorsOfANamePartBecomeUnderscores) {
  EXPECT_EQ(SanitizeFileName("12/2024-A"), "12_2024_A");
  EXPECT_EQ(SanitizeFileName("a@b\\c/d-e"), "a_b_c_d_e");
  EXPECT_EQ(SanitizeFileName("OBJ 7.1"), "OBJ 7.1");
  EXPECT_EQ(SanitizeFileName(""), "");
}

TEST_F(CredTitlePageTest, TheFileNamesJoinTheZEvidNumberTheAppraisalTheYearAndTheOrder) {
  // Each part is cleaned before joining, so the joining hyphens survive: "7/2023" gives 7_2023,
  // the date gives 2023 and "X-1" gives X_1.
  Name("42", "7/2023", "1.2.2023", "X-1");
  OptionGroup(ogBanky)->SetString("Creditas.Osobni cislo", "99");  // the file names take zEvid's
  EXPECT_EQ(CredAppraisalFileName(*review, ".zip", false), "42-7_2023-2023_X_1.zip");
  EXPECT_EQ(CredProtocolFileName(*review, "5", ".pdf", false), "42-7_2023-2023AKT5_X_1.pdf");
  EXPECT_EQ(CredProtocolFileName(*review, "5/B", ".pdf", false), "42-7_2023-2023AKT5/B_X_1.pdf");
  // A document never saved has no folder; a saved one gives its own.
  EXPECT_EQ(CredAppraisalFileName(*review, ".zip", true), "42-7_2023-2023_X_1.zip");
  review->SetFileName("/home/odhadce/odhady/7_2023.pos");
  EXPECT_EQ(CredAppraisalFileName(*review, ".pos", true), "/home/odhadce/odhady/42-7_2023-2023_X_1.pos");
  EXPECT_EQ(CredAppraisalFileName(*review, ".pos", false), "42-7_2023-2023_X_1.pos");
  Name("1234", "55/2024", "12.03.2024", "OBJ-7");
  EXPECT_EQ(CredProtocolFileName(*review, "3", ".pdf", false), "1234-55_2024-2024AKT3_OBJ_7.pdf");
  // A date text of just "24" is taken as the year as it stands.
  Title().SetString("Datum vyhotoveni", "24");
  EXPECT_EQ(CredAppraisalFileName(*review, ".xml", false), "1234-55_2024-24_OBJ_7.xml");
}

TEST_F(CredTitlePageTest, TheAppraiserIsTheSecondaryUserWhenTheAppraisalChoosesIt) {
  OptionGroup(ogUser)->SetString("Znalec.Prijmeni", "Prvni"_cp);
  OptionGroup(ogUser)->SetString("Telefon", "111");
  OptionGroup(ogUser2)->SetString("Znalec.Prijmeni", "Druhy"_cp);
  OptionGroup(ogUser2)->SetString("Telefon", "222");
  // Enabling the second user is not enough: the first fill still names the first one, until the
  // appraisal itself sets SecondaryUser.
  OptionGroup(ogUser2)->SetBool("Enable", true);
  EXPECT_EQ(Text(Fill(), "Zhotovitel.Telefon"), "111");
  Title().SetBool("SecondaryUser", true);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Zhotovitel.Telefon"), "222");
  EXPECT_NE(Text(record, "Zhotovitel jmeno").find("Druhy"), AnsiString::npos);
}

TEST_F(CredTitlePageTest, NumberLandAndStates) {
  // Both personal numbers are set to show which is used: the title page takes 1234 from Creditas,
  // while the file names take zEvid's.
  OptionGroup(ogBanky)->SetString("Creditas.Osobni cislo", "1234");
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "55");
  Title().SetString("Cislo odhadu", "88");
  Title().SetString("Datum vyhotoveni", "3.4.2024");
  TKXObject* house = AddBuilding(1);
  // The heating text expected below comes from this first building; the second building's value 2
  // does not show in it.
  Data(house).SetDword("Vytapeni", 8);
  Data(house).SetDword("Pocet bytovych jednotek", 1);
  TKXObject* second = AddBuilding(2);
  Data(second).SetDword("Vytapeni", 2);
  AddLand(0.5, 1000.0);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Cislo odhadu txt"), "1234/88/2024");
  EXPECT_EQ(Text(record, "Vytapeni txt"), "ústřední / etážové - tepelné čerpadlo"_cp);
  EXPECT_TRUE(std::isnan(record.GetDouble("JC Poz S")));
  EXPECT_TRUE(std::isnan(record.GetDouble("JC Poz B")));
  EXPECT_EQ(record.GetList("Items")->GetCount(), 1);  // a family house has one row
  // A fresh record tells what the field holds when nobody writes it, so the test needs no
  // assumption about the default.
  const std::uint32_t unwritten = TKXDataClassObject(&DC_TITULNI_CRED_V).GetDword("Pocet bytu BS");
  EXPECT_EQ(record.GetDword("Pocet bytu BS"), unwritten);
  SetType(11, 2);
  EXPECT_EQ(Fill().GetDword("Pocet bytu BS"), 1u);
  EXPECT_EQ(Text(Fill(), "Vytapeni BS txt"), "ústřední / etážové - tepelné čerpadlo"_cp);
  // With this type the same two buildings give two rows instead of one.
  SetType(81, 1);
  EXPECT_EQ(Fill().GetList("Items")->GetCount(), 2);
  // For this kind of appraisal the number stands alone, without the personal number and the year.
  Root().SetByte("Druh odhadu", 2);
  EXPECT_EQ(Text(Fill(), "Cislo odhadu txt"), "88");
}

}  // namespace
