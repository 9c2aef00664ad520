#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/rb/RbAppraisalCheck.h"
#include "services/banks/artesa/ArtesaAppraisalCheck.h"
#include "services/banks/investown/InvestownAppraisalCheck.h"
#include "services/banks/zevid/MbAppraisalCheck.h"

#include "core/data/KXConsistList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using banktest::BankAppraisalTest;
using banktest::kNoValue;

const char* const kPurpose = "Musí být vyplněn účel ocenění."_cp;
const char* const kTown = "Musí být vyplněna položka Obec v adrese objednatele."_cp;
const char* const kPostcode = "Musí být vyplněna položka PSČ v adrese objednatele."_cp;
const char* const kUsualPrice = "Musí být vyplněna obvyklá cena pro stávající stav."_cp;
const char* const kHeating = "Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp;
const char* const kPersonalNumber =
    "V nastaveních programu na záložce Banky musí být vyplněno osobní číslo odhadce, bez něhož nelze sestavit číslo "
    "odhadu."_cp;

// The bank settings whose personal number a title page puts in the appraisal number.
constexpr const char* kPersonalNumberItems[] = {"GE.Osobni cislo",        "BH.Osobni cislo",     "ZAZI.Osobni cislo",
                                                "Creditas.Osobni cislo",  "RB.Osobni cislo",     "Artesa.Osobni cislo",
                                                "Investown.Osobni cislo", "zEvid.Osobni cislo"};

using Finding = std::pair<std::string, std::string>;

std::vector<Finding> Findings(const TKXConsistList& list) {
  std::vector<Finding> found;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    EXPECT_EQ(item.GetType(), ciError) << i;
    found.emplace_back(std::string(item.GetText().c_str()), std::string(item.GetSource().c_str()));
  }
  return found;
}

class BankCheckTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Title().SetString("Ucel oceneni", "úvěr"_cp);
    Title().SetString("Objednatel.Mesto", "Jihlava");
    Title().SetString("Objednatel.PSC", "58601");
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 2500000.0);
    for (const char* item : kPersonalNumberItems) OptionGroup(ogBanky)->SetString(item, "77");
  }

  std::vector<Finding> Installed(BankCheck bank) {
    IBankAppraisalCheck* installed = SetBankAppraisalCheck(bank, nullptr);
    EXPECT_NE(installed, nullptr) << int(bank);
    TKXConsistList list;
    if (installed) installed->Check(TAppraisalCheckInput{review.get(), Root(), {}, nullptr}, list);
    SetBankAppraisalCheck(bank, installed);
    return Findings(list);
  }

  std::vector<Finding> Shared() {
    TKXConsistList list;
    EXPECT_EQ(CheckBankAppraisal(Root(), list), 0);
    return Findings(list);
  }

  std::vector<Finding> Rb() {
    TKXConsistList list;
    EXPECT_EQ(CheckRbAppraisal(Root(), list), 0);
    return Findings(list);
  }
};

TEST_F(BankCheckTest, TheUsualPriceIsAskedForOnlyWhenAFutureStateIsValued) {
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  // Only the low byte of the valuation type counts: 0x0304 is type 4, 0x0203 type 3.
  const std::pair<std::uint32_t, bool> cases[] = {{0x00000304, true}, {0x00000203, false}, {0, false}, {1, false},
                                                  {2, true},          {3, false},          {4, true},  {5, true},
                                                  {9, false}};
  for (const auto& [type, asked] : cases) {
    Root().SetDword("Titulni strana.Typ stavby", type);
    const std::vector<Finding> expected =
        asked ? std::vector<Finding>{{kUsualPrice, "Obvykla cena SS"}} : std::vector<Finding>{};
    EXPECT_EQ(Shared(), expected) << type;
  }
  Root().SetDword("Titulni strana.Typ stavby", 4);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 0.0);
  EXPECT_TRUE(Shared().empty());
}

TEST_F(BankCheckTest, AnEmptyTitlePageGivesItsErrorsInOrder) {
  for (const char* item : {"Ucel oceneni", "Objednatel.Mesto", "Objednatel.PSC"}) Title().SetString(item, "");
  Root().SetDword("Titulni strana.Typ stavby", 5);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  const std::vector<Finding> expected = {{kPurpose, "Ucel oceneni"},
                                         {kTown, "Objednatel.Mesto"},
                                         {kPostcode, "Objednatel.PSC"},
                                         {kUsualPrice, "Obvykla cena SS"}};
  EXPECT_EQ(Shared(), expected);
  TKXConsistList ckom;
  CheckCkomAppraisal(Root(), ckom);
  EXPECT_EQ(Findings(ckom), expected);
}

TEST_F(BankCheckTest, RbAsksForTheHeatingOfEachUsedActiveBuildingBeforeTheUsualPrice) {
  Data(AddBuilding(1)).SetDword("Vytapeni", 17);
  Data(AddBuilding(2)).SetDword("Vytapeni", 29);
  EXPECT_EQ(Rb(), (std::vector<Finding>{{kHeating, "Vytapeni"}}));

  // The older table's heat pump (8) is not in the list; every listed code is.
  TKXObject* third = AddBuilding(3);
  Data(third).SetDword("Vytapeni", 8);
  TKXObject* unused = AddBuilding(4);
  unused->GetData().SetBool("Is used", false);
  TKXObject* inactive = AddBuilding(5);
  inactive->GetData().SetBool("Is active", false);
  AddBuilding(6, true);  // the future state is not checked
  Root().SetDword("Titulni strana.Typ stavby", 2);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  EXPECT_EQ(Rb(), (std::vector<Finding>{{kHeating, "Vytapeni"}, {kHeating, "Vytapeni"}, {kUsualPrice, "Obvykla cena SS"}}));
  for (std::uint32_t listed : {1u, 2u, 3u, 21u, 17u, 11u, 22u, 4u, 23u, 24u, 5u, 6u, 15u, 26u, 7u, 27u, 28u, 99u})
    EXPECT_TRUE(IsRbHeating(listed)) << listed;
  for (std::uint32_t missing : {0u, 8u, 29u, 100u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFFFF0001u})
    EXPECT_FALSE(IsRbHeating(missing)) << missing;
}

// The appraisal's check reaches the shared check for each bank that has no check of its own or
// whose check is the shared one (Artesa, Investown, zEvid), and the RB check for the RB methodologies.
TEST_F(BankCheckTest, TheChecksAreInstalledForTheirBanks) {
  InstallBankAppraisalChecks();
  InstallArtesaAppraisalCheck();
  InstallInvestownAppraisalCheck();
  InstallMbAppraisalCheck();
  InstallRbAppraisalCheck();
  Title().SetString("Ucel oceneni", "");
  for (BankCheck bank : {BankCheck::Bh, BankCheck::Lb, BankCheck::Mb, BankCheck::Ge, BankCheck::Ckom, BankCheck::Cred,
                         BankCheck::Investown, BankCheck::Artesa, BankCheck::Rb})
    EXPECT_EQ(Installed(bank), (std::vector<Finding>{{kPurpose, "Ucel oceneni"}})) << int(bank);
  for (BankCheck bank : {BankCheck::Hs, BankCheck::Cmss, BankCheck::Hb, BankCheck::Eq})
    EXPECT_EQ(SetBankAppraisalCheck(bank, nullptr), nullptr) << int(bank);
}

// A title page that cannot form the appraisal number ("/2026/001/2026") is named by the check of
// its bank: each bank's own personal number, Brandhof's internal appraiser his bank's; the kinds
// that print the appraisal's number alone need none, and CKOM's page never does.
TEST_F(BankCheckTest, AnEmptyPersonalNumberOfTheBankIsNamed) {
  InstallBankAppraisalChecks();
  InstallArtesaAppraisalCheck();
  InstallInvestownAppraisalCheck();
  InstallMbAppraisalCheck();
  InstallRbAppraisalCheck();
  const struct {
    BankCheck bank;
    const char* item;
    bool internal;
    std::uint8_t kind;
    bool named;
  } cases[] = {
      {BankCheck::Ge, "GE.Osobni cislo", false, 0, true},
      {BankCheck::Bh, "GE.Osobni cislo", false, 1, true},
      {BankCheck::Bh, "BH.Osobni cislo", false, 1, false},
      {BankCheck::Bh, "BH.Osobni cislo", true, 1, true},
      {BankCheck::Bh, "GE.Osobni cislo", true, 1, false},
      {BankCheck::Bh, "GE.Osobni cislo", true, 0, true},
      {BankCheck::Lb, "ZAZI.Osobni cislo", false, 0, true},
      {BankCheck::Cred, "Creditas.Osobni cislo", false, 0, true},
      {BankCheck::Rb, "RB.Osobni cislo", false, 0, true},
      {BankCheck::Artesa, "Artesa.Osobni cislo", false, 0, true},
      {BankCheck::Investown, "Investown.Osobni cislo", false, 0, true},
      {BankCheck::Mb, "zEvid.Osobni cislo", false, 0, true},
      {BankCheck::Ge, "GE.Osobni cislo", false, 2, false},
      {BankCheck::Rb, "RB.Osobni cislo", false, 3, false},
      {BankCheck::Ckom, "GE.Osobni cislo", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.bank) << " " << c.item << " " << c.internal << " " << int(c.kind));
    for (const char* item : kPersonalNumberItems) OptionGroup(ogBanky)->SetString(item, "77");
    OptionGroup(ogBanky)->SetString(c.item, "");
    OptionGroup(ogBanky)->SetBool("BH.IsInterni", c.internal);
    Root().SetByte("Druh odhadu", c.kind);
    const std::vector<Finding> expected =
        c.named ? std::vector<Finding>{{kPersonalNumber, "Cislo odhadu"}} : std::vector<Finding>{};
    EXPECT_EQ(Installed(c.bank), expected);
  }
}

}  // namespace
