/*
 * Runs CheckHbProtocol on a protocol that passes and then on spoiled ones, comparing the complete
 * list of errors each time. SetUp builds the valid appraisal and protocol, and Errors runs the
 * check into a new list and turns each entry into its message and source key joined by a bar. The
 * first test rebuilds the fixture for each case, so that one fault never mixes with another. The
 * second takes a bare protocol to show that several errors are gathered in one run, and in which
 * order.
 */
#include "services/banks/csob/mortgage/check/HbProtocolCheck.h"

#include "core/data/KXConsistList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

// A protocol of methodology 21 that passes every row; each case spoils one thing.
class HbProtocolCheckTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 21);
    Title().SetString("Cislo odhadu", "12/24/7");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "123");
    protocol = &AppendRecord(Root(), "Protokoly");
    protocol->SetString("HB ID Workflow", "1234567890ABCDE");
    protocol->SetString("HB Klientske cislo", "4711");
    // Both dates are the same day, which passes; moving the inspection to 4.5.2024 is therefore
    // the smallest step that makes the completion too early.
    protocol->SetString("Datum prohlidky P", "3.5.2024");
    protocol->SetString("Datum vyhotoveni P", "3.5.2024");
    protocol->SetDouble("Obvykla cena", 1500000.0);
  }

  // The messages and source keys in the list's order.
  std::vector<std::string> Errors() {
    TKXConsistList list;
    // The result is 0 with errors as well as without them, so the findings have to be read from
    // the list and not from the return value.
    EXPECT_EQ(CheckHbProtocol(*review, *protocol, list), 0);
    std::vector<std::string> errors;
    for (std::uint32_t i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list.GetItem(i).GetType(), ciError);
      errors.push_back(std::string(list.GetItem(i).GetText().c_str()) + " | " + list.GetItem(i).GetSource().c_str());
    }
    return errors;
  }

  TKXDataObject* protocol = nullptr;
};

TEST_F(HbProtocolCheckTest, EachRowAddsItsErrorWithItsKey) {
  // The untouched protocol must give no error; otherwise the cases below could not tie their
  // message to the one thing they spoil.
  EXPECT_TRUE(Errors().empty());
  // The lambdas capture this and not the protocol's address, so they reach the record made by the
  // latest SetUp. Some cases mark a limit: a price of -0.01 is refused while -0.004, which rounds
  // to zero in hundredths, passes, and an inspection date that is filled but cannot be read brings
  // no error at all.
  const struct {
    const char* what;
    std::function<void()> spoil;
    std::vector<std::string> expected;
  } cases[] = {
      {"no number", [this] { Title().SetString("Cislo odhadu", ""); },
       {"Na kartě Titulní strana musí být vyplněno číslo odhadu. | Cislo odhadu"_cp}},
      {"bad number", [this] { Title().SetString("Cislo odhadu", "1234/24/1"); },
       {"Na kartě Titulní strana musí být uvedeno číslo odhadu ve správném tvaru. | Cislo odhadu"_cp}},
      {"no personal number", [] { OptionGroup(ogBanky)->SetString("HB.Osobni cislo", ""); },
       {"V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB Hypoteční banku. "
        "Program není pravděpodobně správně nainstalován. | Cislo odhadu"_cp}},
      {"no workflow", [this] { protocol->SetString("HB ID Workflow", ""); },
       {"Musí být vyplněna položka Identifikátor zakázky. | HB ID Workflow"_cp}},
      {"no workflow outside 21",
       [this] {
         // The same empty item is an error under methodology 21 and none under 22, so the row
         // depends on the methodology.
         protocol->SetString("HB ID Workflow", "");
         Root().SetDword("Titulni strana.Metodika", 22);
       },
       {}},
      {"no client", [this] { protocol->SetString("HB Klientske cislo", ""); },
       {"Musí být vyplněna položka Klientské číslo. | Datum zapocteni"_cp}},
      {"no client in 25",
       [this] {
         // The client number is demanded under 21 but not under 25.
         protocol->SetString("HB Klientske cislo", "");
         Root().SetDword("Titulni strana.Metodika", 25);
       },
       {}},
      {"no inspection", [this] { protocol->SetString("Datum prohlidky P", ""); },
       {"Musí být vyplněna položka Datum místního šetření. | Datum zapocteni"_cp}},
      {"no completion", [this] { protocol->SetString("Datum vyhotoveni P", ""); },
       {"Musí být vyplněno datum vyhotovení. | Datum vyhotoveni"_cp}},
      {"inspected a day later", [this] { protocol->SetString("Datum prohlidky P", "4.5.2024"); },
       {"Datum vyhotovení musí být mladší než datum místního šetření. | Datum vyhotoveni"_cp}},
      {"a date not parsed", [this] { protocol->SetString("Datum prohlidky P", "včera"_cp); },
       {}},
      {"a negative price", [this] { protocol->SetDouble("Obvykla cena", -0.01); },
       {"Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná | Obvykla cena"_cp}},
      {"an empty price", [this] { protocol->SetDouble("Obvykla cena", banktest::kNoValue); },
       {"Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná | Obvykla cena"_cp}},
      {"a price rounding to zero", [this] { protocol->SetDouble("Obvykla cena", -0.004); },
       {}},
  };
  for (const auto& c : cases) {
    // Calling both by hand stays balanced: the first turn closes the SetUp made by the framework,
    // and the framework's own TearDown closes the last one made here.
    TearDown();
    SetUp();
    c.spoil();
    EXPECT_EQ(Errors(), c.expected) << c.what;
  }
}

TEST_F(HbProtocolCheckTest, ANewProtocolCollectsItsRowsInOrder) {
  Title().SetString("Cislo odhadu", "");
  OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "");
  // The valid protocol from SetUp stays in the appraisal, but Errors passes the record this
  // pointer names, so only the new one is judged.
  protocol = &AppendRecord(Root(), "Protokoly");  // dated today, its price 0
  // The whole vector is compared, so a changed order or an additional row fails. With the
  // inspection date empty the two dates are not compared, and the price 0 is accepted because only
  // negative prices are refused.
  const std::vector<std::string> expected = {
      "Na kartě Titulní strana musí být vyplněno číslo odhadu. | Cislo odhadu"_cp,
      "V nastaveních programu na záložce Nastavení bank není uvedeno Číslo odhadce pro ČSOB Hypoteční banku. "
      "Program není pravděpodobně správně nainstalován. | Cislo odhadu"_cp,
      "Musí být vyplněna položka Identifikátor zakázky. | HB ID Workflow"_cp,
      "Musí být vyplněna položka Klientské číslo. | Datum zapocteni"_cp,
      "Musí být vyplněna položka Datum místního šetření. | Datum zapocteni"_cp};
  EXPECT_EQ(Errors(), expected);
}

}  // namespace
