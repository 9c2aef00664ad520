/*
 * Checks the Equa bank rules for an appraisal and the identifier built for it. The fixture fills
 * in an appraisal that passes every rule, so each case can spoil one item and look for exactly the
 * errors that follow. Identifiers are built with a tick given by the test, which makes their last
 * digits predictable. The build also stores the sources it used beside the identifier, and later
 * builds compare against them. Last come the functions registered for the bank and the clock.
 */
#include "services/banks/equa/EqAppraisalId.h"

#include "core/data/KXConsistList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/report/ReportServices.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using banktest::BankAppraisalTest;
using banktest::kNoValue;

const char* const kEqNumber =
    "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro Equa bank v daném roce."_cp;
const char* const kEqCredit =
    "Na kartě Titulní strana musí být vyplněna položka Ocenění pro potřeby hypotečního/nehypotečního úvěru."_cp;

// A complete Equa bank appraisal of personal number 1234, dated 15.03.2021, number 7.
class EqAppraisalTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 1001);
    Title().SetString("Ucel oceneni", "úvěr"_cp);
    Title().SetString("Objednatel.Mesto", "Praha");
    Title().SetString("Objednatel.PSC", "11000");
    Title().SetDword("Typ uveru", 1);
    Title().SetString("Cislo odhadu", "7");
    Title().SetString("Datum vyhotoveni", "15.03.2021");
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 3000000.0);
    OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", "1234");
  }

  // The messages and paths of the errors, in their order.
  std::vector<std::pair<std::string, std::string>> Errors() {
    TKXConsistList list;
    // The check returns 0 even when it reports errors, so the outcome has to be read from the
    // list.
    EXPECT_EQ(CheckEqAppraisal(Root(), list), 0);
    std::vector<std::pair<std::string, std::string>> errors;
    for (std::uint32_t i = 0; i < list.Count(); ++i) {
      const TKXConsistItem item = list.GetItem(i);
      EXPECT_EQ(item.GetType(), ciError);
      errors.emplace_back(item.GetText().c_str(), item.GetSource().c_str());
    }
    return errors;
  }

  std::string Item(const char* name) { return Title().GetString(name).c_str(); }
};

TEST_F(EqAppraisalTest, EachRuleAddsItsError) {
  using Errors = std::vector<std::pair<std::string, std::string>>;
  // The local alias Errors hides the fixture's method of that name, hence the explicit this.
  EXPECT_EQ(this->Errors(), Errors{});
  const struct {
    const char* item;
    const char* value;
    const char* message;
    const char* path;
  } cases[] = {
      {"Ucel oceneni", "", "Musí být vyplněn účel ocenění."_cp, "Ucel oceneni"},
      {"Cislo odhadu", "1000", kEqNumber, "Cislo odhadu"},
      {"Cislo odhadu", "0", kEqNumber, "Cislo odhadu"},
      {"Cislo odhadu", "12/21", kEqNumber, "Cislo odhadu"},
      {"Objednatel.Mesto", "", "Musí být vyplněna položka Obec v adrese objednatele."_cp, "Objednatel.Mesto"},
      {"Objednatel.PSC", "", "Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC"},
  };
  for (const auto& c : cases) {
    // The old value is copied before it is overwritten and put back afterwards, so every case
    // starts from a complete appraisal and yields a single error.
    const std::string kept = Item(c.item);
    Title().SetString(c.item, c.value);
    EXPECT_EQ(this->Errors(), (Errors{{c.message, c.path}})) << c.item << " " << c.value;
    Title().SetString(c.item, kept.c_str());
  }
  // The number may be left empty or lie between 1 and 999; the table above has the rejected
  // neighbours 0 and 1000.
  for (const char* number : {"", "1", "999"}) {
    Title().SetString("Cislo odhadu", number);
    EXPECT_EQ(this->Errors(), Errors{}) << number;
  }
}

TEST_F(EqAppraisalTest, KindOfCreditAndUsualPrice) {
  const struct {
    std::uint32_t credit;
    std::uint32_t buildingType;
    bool price;
    std::vector<const char*> paths;
  } cases[] = {
      {0, 1, true, {"Typ uveru"}},       {1, 1, true, {}},
      {2, 1, false, {}},                 {2, 3, false, {}},
      {2, 2, false, {"Obvykla cena SS"}}, {1, 4, false, {"Obvykla cena SS"}},
      {1, 5, false, {"Obvykla cena SS"}}, {0, 0x102, false, {"Typ uveru", "Obvykla cena SS"}},
  };
  // A missing price is accepted here for building types 1 and 3 and reported for 2, 4, 5 and
  // 0x102. The credit rule is independent of it and its error comes first, as the last row shows
  // with both.
  for (const auto& c : cases) {
    Title().SetDword("Typ uveru", c.credit);
    Title().SetDword("Typ stavby", c.buildingType);
    Root().SetDouble("Rekapitulace.Obvykla cena SS", c.price ? 3000000.0 : kNoValue);
    std::vector<std::string> paths;
    for (const auto& error : Errors()) paths.push_back(error.second);
    EXPECT_EQ(paths, std::vector<std::string>(c.paths.begin(), c.paths.end())) << c.credit << " " << c.buildingType;
  }
  Title().SetDword("Typ uveru", 0);
  EXPECT_EQ(Errors().at(0).first, kEqCredit);
}

TEST_F(EqAppraisalTest, TheIdentifierIsNumberYearAppraisalAndFiveHexDigits) {
  const struct {
    const char* personal;
    const char* date;
    const char* number;
    std::uint64_t tick;
    const char* id;
    const char* numberCheck;
  } cases[] = {
      {"1234", "15.03.2021", "7", 128 * 0xABCDE, "123421007ABCDE", "7"},
      {"9", "1.1.2024", "45", 128 * 0x1F, "9240450001F", "45"},
      {"9", "1.1.2024", "1234", 128 * 0x123456, "924123" "23456", "1234"},
      {"9", "1.1.2024", "", 0, "92400000", ""},
      {"9", "1.1.2024", "1/2", 128 * 0xFFFFF + 127, "9241_2FFFFF", "1_2"},
      {"9", "4", "12", 128, "9401200001", "12"},
  };
  // The first row reads 1234, year 21, number 007 and ABCDE, the tick divided by 128. Of a larger
  // quotient the low five hex digits remain, so 0x123456 gives 23456, and a remainder such as 127
  // is dropped. The number is padded to three characters or cut to them, so 1234 becomes 123,
  // while an empty one adds nothing. A slash becomes an underscore.
  for (const auto& c : cases) {
    OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", c.personal);
    Title().SetString("Datum vyhotoveni", c.date);
    Title().SetString("Cislo odhadu", c.number);
    // An identifier left from the previous row could be kept by the build, so it is emptied first.
    Title().SetString("Identifikator odhadu", "");
    BuildEqAppraisalId(Root(), c.tick);
    EXPECT_EQ(Item("Identifikator odhadu"), c.id) << c.number;
    EXPECT_EQ(Item("Identifikator check"), c.personal);
    EXPECT_EQ(Item("Odhad cislo check"), c.numberCheck);
  }
  EXPECT_EQ(Item("Datum check"), "4");
}

TEST_F(EqAppraisalTest, TheIdentifierStaysUntilItsSourcesChange) {
  BuildEqAppraisalId(Root(), 128 * 0x11111);
  EXPECT_EQ(Item("Identifikator odhadu"), "12342100711111");
  BuildEqAppraisalId(Root(), 128 * 0x22222);
  // The sources equal the stored ones, so the second build keeps the identifier and its new tick
  // goes unused.
  EXPECT_EQ(Item("Identifikator odhadu"), "12342100711111");
  const struct {
    const char* item;
    const char* value;
    const char* id;
  } changes[] = {
      {"Cislo odhadu", "8", "12342100833333"},
      {"Datum vyhotoveni", "01.01.2022", "12342200833333"},
      {"Equabank.Osobni cislo", "77", "772200833333"},
  };
  for (const auto& c : changes) {
    if (std::string(c.item) == "Equabank.Osobni cislo")
      OptionGroup(ogBanky)->SetString(c.item, c.value);
    else
      Title().SetString(c.item, c.value);
    // Each row changes one source and keeps the earlier changes, so the last identifier is made of
    // 77, year 22, number 008 and 33333. The tick is the same throughout; only the changed source
    // shows in the result.
    BuildEqAppraisalId(Root(), 128 * 0x33333);
    EXPECT_EQ(Item("Identifikator odhadu"), c.id) << c.item;
  }
  // Emptied by a sending, it is built anew with the sources unchanged.
  Title().SetString("Identifikator odhadu", "");
  BuildEqAppraisalId(Root(), 128 * 0x44444);
  EXPECT_EQ(Item("Identifikator odhadu"), "772200844444");
  // A number with "/" is kept sanitised, so it never matches and is built each time.
  Title().SetString("Cislo odhadu", "8/1");
  BuildEqAppraisalId(Root(), 128 * 0x55555);
  BuildEqAppraisalId(Root(), 128 * 0x66666);
  EXPECT_EQ(Item("Identifikator odhadu"), "77228_166666");
}

TEST_F(EqAppraisalTest, TheFunctionsTheBankRegistersRunBoth) {
  const TBankReportValues values = BankReportValuesOf(1001);
  ASSERT_NE(values, nullptr);
  TKXDataClassObject report(&banktest::bankTestRoot);
  // The registered function passes the value 42.5 through unchanged. Building the identifier is
  // its side effect, which the next lines examine.
  EXPECT_EQ(values(*review, report, 42.5), 42.5);
  const std::string id = Item("Identifikator odhadu");
  // Four digits of the personal number, two of the year, three of the appraisal number and five
  // hex digits make 14. The last five come from a tick the test does not control, so only their
  // character set is checked.
  ASSERT_EQ(id.size(), 14u);
  EXPECT_EQ(id.substr(0, 9), "123421007");
  for (char c : id.substr(9)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
  // The check the bank registers is this bank's own.
  Title().SetDword("Typ uveru", 0);
  TKXConsistList list;
  TAppraisalCheckInput input{review.get(), Root(), {}, nullptr};
  const TBankAppraisalCheck check = BankCheckOf(1001);
  ASSERT_NE(check, nullptr);
  check(input, list);
  // Only the kind of credit was spoiled, so one error carrying this bank's own wording shows that
  // the right check was found for 1001.
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_STREQ(list.GetItem(0).GetText().c_str(), kEqCredit);
}

TEST(EqTickClockTest, NeverGoesBack) {
  std::uint64_t last = MonotonicMilliseconds();
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t now = MonotonicMilliseconds();
    // Equal readings are allowed, because many calls fall within the same millisecond.
    EXPECT_GE(now, last);
    last = now;
  }
}

}  // namespace
