/*
 * Runs the banks' appraisal checks on an appraisal that has what they ask for, and compares the
 * findings as pairs of message and source, order included. SetUp() fills the required items, so
 * each test blanks or changes just the ones it is about. Shared() and Rb() call a check directly,
 * while Registered() looks it up by methodology number the way BankCheckOf() maps it. Every list
 * is read through Findings(), which also expects each entry to be an error.
 */
#include "services/banks/cmss/CmssAppraisalCheck.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/equa/EqAppraisalId.h"
#include "services/banks/hs/HsAppraisalCheck.h"
#include "services/banks/csob/mortgage/check/HbAppraisalCheck.h"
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

// The expected messages are written out in full rather than taken from the checks, so any change
// of wording there has to be repeated here.
const char* const kPurpose = "Musí být vyplněn účel ocenění."_cp;
const char* const kTown = "Musí být vyplněna položka Obec v adrese objednatele."_cp;
const char* const kPostcode = "Musí být vyplněna položka PSČ v adrese objednatele."_cp;
const char* const kUsualPrice = "Musí být vyplněna obvyklá cena pro stávající stav."_cp;
const char* const kHeating = "Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp;
// The blank item lies in the bank options, yet the finding names "Cislo odhadu", the number that
// cannot be formed, as its source.
const char* const kPersonalNumber =
    "V nastaveních programu na záložce Banky musí být vyplněno osobní číslo odhadce, bez něhož nelze sestavit číslo "
    "odhadu."_cp;

// The bank settings whose personal number a title page puts in the appraisal number.
constexpr const char* kPersonalNumberItems[] = {"GE.Osobni cislo",        "BH.Osobni cislo",     "ZAZI.Osobni cislo",
                                                "Creditas.Osobni cislo",  "RB.Osobni cislo",     "Artesa.Osobni cislo",
                                                "Investown.Osobni cislo", "zEvid.Osobni cislo"};

using Finding = std::pair<std::string, std::string>;

// Keeps the order of the list, so comparing two results compares the sequence too. An entry of the
// wrong type is reported without stopping the loop, and the texts are copied so that they outlive
// the list.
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
    // These options live outside the review. FreeOptions() in the base tear-down drops them, so
    // they are set again for each test.
    for (const char* item : kPersonalNumberItems) OptionGroup(ogBanky)->SetString(item, "77");
  }

  // The findings of the check the methodology's bank registers.
  std::vector<Finding> Registered(std::int16_t methodology) {
    // The expectation reports a methodology without a check but does not stop the test, hence the
    // condition before the call below. The result is then an empty list.
    const TBankAppraisalCheck registered = BankCheckOf(methodology);
    EXPECT_NE(registered, nullptr) << methodology;
    TKXConsistList list;
    if (registered) registered(TAppraisalCheckInput{review.get(), Root(), {}, nullptr}, list);
    return Findings(list);
  }

  // The return value is expected to be 0 even when findings were added, so only the list tells
  // what was found.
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
  // NaN marks the price as missing. It stays missing for the whole loop, so only the type decides
  // whether it is asked for.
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
  // Zero is a value like any other: type 4 asks for the price, and 0.0 satisfies it.
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 0.0);
  EXPECT_TRUE(Shared().empty());
}

TEST_F(BankCheckTest, AnEmptyTitlePageGivesItsErrorsInOrder) {
  for (const char* item : {"Ucel oceneni", "Objednatel.Mesto", "Objednatel.PSC"}) Title().SetString(item, "");
  // Type 5 is one of those that ask for the usual price; with type 1 the fourth finding would not
  // appear.
  Root().SetDword("Titulni strana.Typ stavby", 5);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  const std::vector<Finding> expected = {{kPurpose, "Ucel oceneni"},
                                         {kTown, "Objednatel.Mesto"},
                                         {kPostcode, "Objednatel.PSC"},
                                         {kUsualPrice, "Obvykla cena SS"}};
  EXPECT_EQ(Shared(), expected);
  // The CKOM check has to give the same four findings in the same order as the shared one.
  TKXConsistList ckom;
  CheckCkomAppraisal(Root(), ckom);
  EXPECT_EQ(Findings(ckom), expected);
}

TEST_F(BankCheckTest, RbAsksForTheHeatingOfEachUsedActiveBuildingBeforeTheUsualPrice) {
  Data(AddBuilding(1)).SetDword("Vytapeni", 17);
  // Of the two codes, 17 is in the RB list and 29 is not, so this building alone gives the first
  // finding.
  Data(AddBuilding(2)).SetDword("Vytapeni", 29);
  EXPECT_EQ(Rb(), (std::vector<Finding>{{kHeating, "Vytapeni"}}));

  // The older table's heat pump (8) is not in the list; every listed code is.
  TKXObject* third = AddBuilding(3);
  Data(third).SetDword("Vytapeni", 8);
  // This building and the next have no heating set and would be named if they were checked. Being
  // unused or inactive keeps them out.
  TKXObject* unused = AddBuilding(4);
  unused->GetData().SetBool("Is used", false);
  TKXObject* inactive = AddBuilding(5);
  inactive->GetData().SetBool("Is active", false);
  AddBuilding(6, true);  // the future state is not checked
  // Type 2 makes the missing price count, so the test can see that it comes after the heating.
  Root().SetDword("Titulni strana.Typ stavby", 2);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  // The message repeats for each building concerned, here codes 29 and 8; equal findings are not
  // merged.
  EXPECT_EQ(Rb(), (std::vector<Finding>{{kHeating, "Vytapeni"}, {kHeating, "Vytapeni"}, {kUsualPrice, "Obvykla cena SS"}}));
  for (std::uint32_t listed : {1u, 2u, 3u, 21u, 17u, 11u, 22u, 4u, 23u, 24u, 5u, 6u, 15u, 26u, 7u, 27u, 28u, 99u})
    EXPECT_TRUE(IsRbHeating(listed)) << listed;
  // The whole 32-bit code is compared. 0xFFFF0001 has a listed 1 in its low word and still fails,
  // unlike the valuation type, of which only the low byte counts.
  for (std::uint32_t missing : {0u, 8u, 29u, 100u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFFFF0001u})
    EXPECT_FALSE(IsRbHeating(missing)) << missing;
}

// The appraisal's check reaches the shared check for each bank that has no check of its own or
// whose check is the shared one (Artesa, Investown, zEvid), and the RB check for the RB methodologies;
// the banks with a check of their own register it instead.
TEST_F(BankCheckTest, TheChecksAreRegisteredForTheirBanks) {
  // A blank purpose gives the same single finding in the shared check and in the RB one, so one
  // expectation covers both groups of methodologies.
  Title().SetString("Ucel oceneni", "");
  for (std::int16_t methodology : {41, 42, 51, 61, 71, 81, 9001, 1051, 1061, 1071, 31, 32})
    EXPECT_EQ(Registered(methodology), (std::vector<Finding>{{kPurpose, "Ucel oceneni"}})) << methodology;
  // These are compared by function address and not run, because what they find is not the subject
  // here.
  const std::pair<std::int16_t, TBankAppraisalCheck> own[] = {
      {11, HsBankCheck}, {14, HsBankCheck}, {25, CmssBankCheck}, {21, HbBankCheck}, {24, HbBankCheck}, {1001, EqBankCheck}};
  for (const auto& [methodology, check] : own) EXPECT_EQ(BankCheckOf(methodology), check) << methodology;
}

// A title page that cannot form the appraisal number ("/2026/001/2026") is named by the check of
// its bank: each bank's own personal number, Brandhof's internal appraiser his bank's; the kinds
// that print the appraisal's number alone need none, and CKOM's page never does.
TEST_F(BankCheckTest, AnEmptyPersonalNumberOfTheBankIsNamed) {
  // For methodology 41 the option depends on two columns. An external appraiser needs the GE
  // number; an internal one needs the BH number for kind 1 but the GE number again for kind 0.
  const struct {
    std::int16_t methodology;
    const char* item;
    bool internal;
    std::uint8_t kind;
    bool named;
  } cases[] = {
      {71, "GE.Osobni cislo", false, 0, true},
      {41, "GE.Osobni cislo", false, 1, true},
      {41, "BH.Osobni cislo", false, 1, false},
      {41, "BH.Osobni cislo", true, 1, true},
      {41, "GE.Osobni cislo", true, 1, false},
      {41, "GE.Osobni cislo", true, 0, true},
      {51, "ZAZI.Osobni cislo", false, 0, true},
      {1051, "Creditas.Osobni cislo", false, 0, true},
      {31, "RB.Osobni cislo", false, 0, true},
      {1071, "Artesa.Osobni cislo", false, 0, true},
      {1061, "Investown.Osobni cislo", false, 0, true},
      {61, "zEvid.Osobni cislo", false, 0, true},
      {71, "GE.Osobni cislo", false, 2, false},
      {31, "RB.Osobni cislo", false, 3, false},
      {81, "GE.Osobni cislo", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << " " << c.item << " " << c.internal << " " << int(c.kind));
    // Options persist from case to case, so all numbers are restored before one is blanked.
    // Otherwise the previous case's blank would still be there and could add a finding.
    for (const char* item : kPersonalNumberItems) OptionGroup(ogBanky)->SetString(item, "77");
    OptionGroup(ogBanky)->SetString(c.item, "");
    // Set in every case, also to false, so that an internal case does not carry over into the next
    // one.
    OptionGroup(ogBanky)->SetBool("BH.IsInterni", c.internal);
    Root().SetByte("Druh odhadu", c.kind);
    const std::vector<Finding> expected =
        c.named ? std::vector<Finding>{{kPersonalNumber, "Cislo odhadu"}} : std::vector<Finding>{};
    EXPECT_EQ(Registered(c.methodology), expected);
  }
}

}  // namespace
