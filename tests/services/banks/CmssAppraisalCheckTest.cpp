/*
 * Runs CheckCmssAppraisal and CheckCmssProtocol on an appraisal held in memory and compares what
 * they report with exact lists of message and source. Each of the two fixtures starts from data
 * that pass its check, so a test spoils one or two items and expects the findings of those alone.
 * Whole vectors are compared, so a finding too many or a changed order fails as well. The
 * appraiser's personal number is kept in the option group ogBanky, not under Root(), which is why
 * both fixtures set it separately.
 */
#include <string>
#include <utility>
#include <vector>

#include "services/banks/cmss/CmssAppraisalCheck.h"
#include "core/data/KXConsistList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

using Finding = std::pair<std::string, std::string>;

// Turns the list into plain pairs that can be compared and that outlive the list, which is a local
// of the callers. An item of another type than ciError fails the test but is still returned; the
// function has a result, so an ASSERT, which returns nothing, could not be used here.
std::vector<Finding> CmssFindings(const TKXConsistList& list) {
  std::vector<Finding> found;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    EXPECT_EQ(item.GetType(), ciError) << i;
    found.emplace_back(std::string(item.GetText().c_str()), std::string(item.GetSource().c_str()));
  }
  return found;
}

// Expected from both checks for a number they refuse. The _cp literal is in code page 1250, and
// the comparison with the finding's text is byte by byte.
const char* const kNumberMessage =
    "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro ČSOB stavební spořitelnu v daném roce. "
    "Program číslo odhadu sestaví do požadovaného tvaru automaticky."_cp;

class CmssAppraisalCheckTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // Methodology 25 is the one under which the yearly number is checked; under 21 the same number
    // raises no finding.
    Root().SetDword("Titulni strana.Metodika", 25);
    Title().SetString("Ucel oceneni", "úvěr"_cp);
    Title().SetString("Objednatel.Mesto", "Brno");
    Title().SetString("Objednatel.PSC", "60200");
    Title().SetString("Objednatel.CP", "12");
    Title().SetString("Cislo odhadu", "9");
    Title().SetString("CMSS Cislo uveru", "9123456701");
    Root().SetDword("Rizika.RizikoPovodniZH", 1);
    // These are bytes, while RizikoPovodniZH above is a double word; writing them back in a test
    // needs the matching setter. Item #12 is not set here and no rule below names it.
    for (const char* item : {"Rizika misto.#10", "Rizika misto.#11", "Rizika misto.#13", "Rizika misto.#14"})
      Root().SetByte((std::string("Rizika.") + item).c_str(), 1);
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 3000000.0);
    OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "55");
  }

  // A fresh list for each call keeps findings of an earlier call out of the result. The check
  // returns 0 with findings as well as without them, so the list, not the return value, tells
  // whether the appraisal passed.
  std::vector<Finding> Check() {
    TKXConsistList list;
    EXPECT_EQ(CheckCmssAppraisal(Root(), list), 0);
    return CmssFindings(list);
  }
};

// The base of the other tests: if the untouched data gave a finding, each exact list below would
// be off by it.
TEST_F(CmssAppraisalCheckTest, ACompleteAppraisalPasses) { EXPECT_TRUE(Check().empty()); }

TEST_F(CmssAppraisalCheckTest, EachRuleNamesItsItem) {
  // The item is the full path from the root, the source what the finding reports: the path without
  // its first part, so "Titulni strana.Objednatel.CP" is reported as "Objednatel.CP". The byte
  // flag selects the setter used to clear and restore the item.
  const struct {
    const char* item;
    bool byte;
    const char* message;
    const char* source;
  } rules[] = {
      {"Titulni strana.Ucel oceneni", false, "Musí být vyplněn účel ocenění."_cp, "Ucel oceneni"},
      {"Titulni strana.Objednatel.CP", false, "Musí být vyplněna položka Číslo popisné v adrese objednatele."_cp,
       "Objednatel.CP"},
      {"Rizika.Rizika misto.#13", true, "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika hluku."_cp,
       "Rizika misto.#13"},
      {"Rizika.Rizika misto.#14", true,
       "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vody."_cp, "Rizika misto.#14"},
      {"Rizika.Rizika misto.#11", true,
       "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění vzduchu."_cp, "Rizika misto.#11"},
      {"Rizika.Rizika misto.#10", true,
       "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika znečištění půdy."_cp, "Rizika misto.#10"},
      {"Titulni strana.CMSS Cislo uveru", false, "Na kartě Titulní strana musí být vyplněno Číslo (ID) předžádosti."_cp,
       "CMSS Cislo uveru"},
  };
  for (const auto& rule : rules) {
    // Only a text has to be remembered; a byte item is known to have been 1 from SetUp.
    const AnsiString kept = rule.byte ? AnsiString() : AnsiString(Root().GetString(rule.item));
    if (rule.byte)
      Root().SetByte(rule.item, 0);
    else
      Root().SetString(rule.item, "");
    EXPECT_EQ(Check(), (std::vector<Finding>{{rule.message, rule.source}})) << rule.source;
    // Without putting the item back, the next round would report two findings and fail its
    // one-element comparison.
    if (rule.byte)
      Root().SetByte(rule.item, 1);
    else
      Root().SetString(rule.item, kept);
  }
  // A double word fits neither setter of the table, so this rule is tried apart, after the loop
  // has restored the rest.
  Root().SetDword("Rizika.RizikoPovodniZH", 0);
  EXPECT_EQ(Check(), (std::vector<Finding>{{"Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika povodní."_cp,
                                            "RizikoPovodniZH"}}));
}

// The title page forms the number from the appraiser's personal number; without it the check
// names the setting instead of the page printing half a number.
TEST_F(CmssAppraisalCheckTest, AnEmptyPersonalNumberIsNamed) {
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "");
  // The finding's source is the title page's number, although the empty value is in the options.
  EXPECT_EQ(Check(), (std::vector<Finding>{{"V nastaveních programu na záložce Banky musí být vyplněno osobní číslo "
                                            "odhadce, bez něhož nelze sestavit číslo odhadu."_cp,
                                            "Cislo odhadu"}}));
}

TEST_F(CmssAppraisalCheckTest, TheYearlyNumberIsCheckedOnlyUnderTheSocietysMethodology) {
  // The accepted range is 1 to 999, with both neighbours, 0 and 1000, refused. An empty number
  // passes here, unlike in the protocol's check. "55/23/9" is refused because it is already the
  // composed form, of which only the last part, 9, is to be entered.
  const std::pair<const char*, bool> numbers[] = {{"1", true},     {"999", true}, {"", true},
                                                  {"1000", false}, {"0", false},  {"55/23/9", false}};
  for (const auto& [number, valid] : numbers) {
    Title().SetString("Cislo odhadu", number);
    const std::vector<Finding> expected =
        valid ? std::vector<Finding>{} : std::vector<Finding>{{kNumberMessage, "Cislo odhadu"}};
    EXPECT_EQ(Check(), expected) << number;
  }
  // The title still holds "55/23/9", the last row of the loop and just refused, so only the change
  // of methodology can make it pass.
  Root().SetDword("Titulni strana.Metodika", 21);
  EXPECT_TRUE(Check().empty());
}

TEST_F(CmssAppraisalCheckTest, AFutureStateAsksForTheCurrentUsualPriceBeforeThePreApplication) {
  Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
  Title().SetString("CMSS Cislo uveru", "");
  Root().SetDword("Titulni strana.Typ stavby", 4);
  // Two items are missing at once, so this also fixes the order: the price is reported before the
  // pre-application number.
  const std::vector<Finding> expected = {
      {"Musí být vyplněna obvyklá cena pro stávající stav."_cp, "Obvykla cena SS"},
      {"Na kartě Titulní strana musí být vyplněno Číslo (ID) předžádosti."_cp, "CMSS Cislo uveru"}};
  EXPECT_EQ(Check(), expected);
}

class CmssProtocolCheckTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "55");
    Title().SetString("Cislo odhadu", "9");
    protocol = &AppendRecord(Root(), "Protokoly");
    protocol->SetString("Datum prohlidky P", "1.3.2024");
    protocol->SetString("Datum vyhotoveni P", "2.3.2024");
    protocol->SetDouble("Obvykla cena", 2000000.0);
  }

  std::vector<Finding> Check() {
    TKXConsistList list;
    EXPECT_EQ(CheckCmssProtocol(Root(), *protocol, list), 0);
    return CmssFindings(list);
  }

  // Null until SetUp points it at the record appended under "Protokoly"; the fixture does not
  // delete it.
  TKXDataObject* protocol = nullptr;
};

TEST_F(CmssProtocolCheckTest, ThePriceMayNotBeNegativeNorEmpty) {
  const char* const message = "Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná"_cp;
  // The limit lies between -0.006 and -0.004, as rounding to hundredths gives: -0.006 becomes
  // -0.01 and is refused, -0.004 becomes zero and passes. A price with no value gets the same
  // message as a negative one.
  const std::pair<double, bool> prices[] = {{-0.006, false}, {kNoValue, false}, {-0.004, true}, {0.0, true}};
  for (const auto& [price, passes] : prices) {
    protocol->SetDouble("Obvykla cena", price);
    const std::vector<Finding> expected =
        passes ? std::vector<Finding>{} : std::vector<Finding>{{message, "Obvykla cena"}};
    EXPECT_EQ(Check(), expected) << price;
  }
}

TEST_F(CmssProtocolCheckTest, TheInspectionMayNotComeAfterTheProtocol) {
  const char* const late = "Datum vyhotovení musí být mladší než datum místního šetření."_cp;
  // Equal dates pass, and only a later inspection is reported. An unreadable date gives no finding
  // at all, while an empty one gives its own finding and no comparison. The sources differ from
  // the items written: "Datum prohlidky P" is reported as "Datum zapocteni", "Datum vyhotoveni P"
  // without its last letter.
  const struct {
    const char* inspected;
    const char* made;
    std::vector<Finding> findings;
  } cases[] = {
      {"3.3.2024", "2.3.2024", {{late, "Datum vyhotoveni"}}},
      {"2.3.2024", "2.3.2024", {}},
      {"bad", "2.3.2024", {}},
      {"", "2.3.2024", {{"Musí být vyplněna položka Datum místního šetření."_cp, "Datum zapocteni"}}},
      {"2.3.2024", "", {{"Musí být vyplněno datum vyhotovení."_cp, "Datum vyhotoveni"}}},
  };
  for (const auto& c : cases) {
    protocol->SetString("Datum prohlidky P", c.inspected);
    protocol->SetString("Datum vyhotoveni P", c.made);
    EXPECT_EQ(Check(), c.findings) << c.inspected << " " << c.made;
  }
}

TEST_F(CmssProtocolCheckTest, TheAppraisalNumberAndThePersonalNumberAreRequired) {
  Title().SetString("Cislo odhadu", "");
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "");
  // Both findings carry the same source, so only the message tells them apart. The text about the
  // personal number is not the one the appraisal's check gives.
  const std::vector<Finding> expected = {
      {"Na kartě Titulní strana musí být vyplněno číslo odhadu."_cp, "Cislo odhadu"},
      {"V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB stavební "
       "spořitelnu. Program není pravděpodobně správně nainstalován."_cp,
       "Cislo odhadu"}};
  EXPECT_EQ(Check(), expected);
  // With the personal number back, 1234 is above 999 and leaves the range error alone.
  Title().SetString("Cislo odhadu", "1234");
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "55");
  EXPECT_EQ(Check(), (std::vector<Finding>{{kNumberMessage, "Cislo odhadu"}}));
}

}  // namespace
