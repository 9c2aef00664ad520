/*
 * Checks the rules that react to single edits in the protocol editor: the protocol's type, field
 * validation, budget changes, energy figures and the construction sheet. Validators return whether
 * the text is accepted and put the reason for a refusal into a message passed by the caller, so
 * the tests read that message after a refusal. The other rules take the protocol record, and
 * several write derived fields into it besides returning a layout. Tests that run several rules on
 * one record therefore depend on the order of their statements.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolRefresh.h"
#include "services/protocols/editor/ProtocolEditorRules.h"
#include "services/protocols/editor/ProtocolFieldChecks.h"
#include "services/protocols/editor/ProtocolSheetRules.h"
#include "services/protocols/editor/ProtocolTypes.h"
#include "tests/services/protocols/ProtocolFixture.h"
#include "tests/support/MessageSink.h"

#include <chrono>
#include <string>

namespace protocoleditorrulestest {
namespace {

using protocoltest::ProtocolFixture;

// Copies the ids in table order up to the closing item, whose id is kSelItemEnd and is left out.
// The table must have that item, since nothing else stops the loop.
std::vector<std::uint32_t> ChoiceIds(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items->id != kSelItemEnd; ++items) ids.push_back(items->id);
  return ids;
}

TEST(ProtocolTypesTest, AllowedTypesAndChoices) {
  EXPECT_EQ(ProtocolAllowedTypes(1), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(ProtocolAllowedTypes(2), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(ProtocolAllowedTypes(25), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(ProtocolAllowedTypes(63), (std::vector<std::uint8_t>{1, 2, 4}));
  // The choices keep their own display order, with 3 ahead of 2, while the allowed types are
  // listed by number. Comparing whole vectors checks that order too.
  EXPECT_EQ(ChoiceIds(ProtocolTypeChoices(1)), (std::vector<std::uint32_t>{1, 3, 2, 4}));
  EXPECT_EQ(ChoiceIds(ProtocolTypeChoices(6)), (std::vector<std::uint32_t>{1, 2, 4}));
}

class ProtocolTypeLayoutTest : public ProtocolFixture {};

// One record passes through all the cases, so each new type must also clear the flag that the type
// before it set.
TEST_F(ProtocolTypeLayoutTest, TypeSetsFlagsNameAndPanels) {
  struct Case {
    std::uint8_t type;
    const char* flag;
    const char* name;
    bool constructionPage, monitoringPage;
    std::vector<std::string> panels;
  };
  // Type 9 is not a known type and has to give the same flag, name, pages and panels as type 1.
  // Type 2 differs from type 1 by leaving out KXPanel26 and KXPanel64 to KXPanel67.
  const Case cases[] = {
      {1, "IsVystavba", "Zpráva o stavu výstavby"_cp, true, false,
       {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel26", "KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64",
        "KXPanel71", "KXPanel22"}},
      {2, "IsAktualizace", "Protokol o stavu výstavby"_cp, true, false,
       {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel71", "KXPanel22"}},
      {3, "IsSAO", "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp, true, true,
       {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel26", "KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64",
        "KXPanel71", "KXPanel22"}},
      {4, "IsPojistna", "Protokol o pojistné události"_cp, false, false,
       {"KXPanel5", "KXPanel24", "KXPanel26", "KXPanel70", "KXPanel22"}},
      {9, "IsVystavba", "Zpráva o stavu výstavby"_cp, true, false,
       {"KXPanel45", "KXPanel42", "KXPanelPENB", "KXPanel26", "KXPanel67", "KXPanel66", "KXPanel65", "KXPanel64",
        "KXPanel71", "KXPanel22"}},
  };
  for (const Case& c : cases) {
    protocol.SetByte("Typ protokolu", c.type);
    // One call does both halves of the work: it writes the flags and the name into the record and
    // returns the pages and the panel stack.
    const ProtocolTypeLayout layout = ApplyProtocolType(protocol, 1);
    for (const char* flag : {"IsVystavba", "IsAktualizace", "IsSAO", "IsPojistna"})
      EXPECT_EQ(protocol.GetBool(flag), std::string(flag) == c.flag) << int(c.type) << flag;
    EXPECT_EQ(AnsiString(protocol.GetString("Nazev protokolu")), c.name) << int(c.type);
    EXPECT_EQ(layout.constructionPage, c.constructionPage) << int(c.type);
    EXPECT_EQ(layout.monitoringPage, c.monitoringPage) << int(c.type);
    EXPECT_EQ(std::vector<std::string>(layout.panels.begin(), layout.panels.end()), c.panels) << int(c.type);
  }
  // Without group 1 the energy certificate's panel does not stack.
  protocol.SetByte("Typ protokolu", 2);
  const ProtocolTypeLayout other = ApplyProtocolType(protocol, 6);
  EXPECT_EQ(std::vector<std::string>(other.panels.begin(), other.panels.end()),
            (std::vector<std::string>{"KXPanel45", "KXPanel42", "KXPanel71", "KXPanel22"}));
}

TEST(ProtocolFieldChecksTest, ProtocolNumber) {
  TKXString message;
  // The same message object serves both refusals, so the second has to replace the first text
  // entirely.
  EXPECT_FALSE(CheckProtocolNumber("12a", message));
  EXPECT_EQ(message, "Číslo dohlídky musí být pouze jedna číselná hodnota označující pořadové číslo dohlídky.Do tisku "
                     "bude číslo odhadu automaticky složeno v požadovaném tvaru složeného z čísla původního odhadu a "
                     "pořadového čísla dohlídky."_cp);
  // Four digits pass the test for digits and fail on length alone, which gives the other message.
  EXPECT_FALSE(CheckProtocolNumber("1234", message));
  EXPECT_EQ(message, "Číslo dohlídky musí být maximálně 3 místné."_cp);
  // An empty number is accepted, and so are leading zeros; "007" also sits exactly on the limit of
  // three characters.
  for (const char* passing : {"", "007", "12"}) EXPECT_TRUE(CheckProtocolNumber(passing, message)) << passing;
}

class ReportDateTest : public testing::Test {
 protected:
  // Today is 15.3.2026.
  ReportDateTest()
      : clock_(std::chrono::sys_days(std::chrono::year(2026) / 3 / 15) + std::chrono::hours(12)) {}

  // Being a member, it exists for the whole test body. Noon keeps the calendar day at 15 March for
  // any time zone less than twelve hours from UTC.
  rtl_clock::FixedTime clock_;
};

TEST_F(ReportDateTest, FutureLimitTwoWeeksBackAndTheFirstDate) {
  struct Case {
    const char* date;
    bool accepted;
    bool information;
    const char* message;
  };
  // Each limit is tested on both sides: 15 + 14 = 29 March passes and the 30th does not; 15 - 14 =
  // 1 March is silent and the day before it informs. Refusal and information are independent, so
  // an old date can be accepted with a notice and 31.12.2013 gets both.
  const Case cases[] = {
      {"", true, false, ""},
      {"29.3.2026", true, false, ""},  // 14 days ahead
      {"30.3.2026", false, false, "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp},
      {"1.3.2026", true, false, ""},   // exactly 14 days back
      {"28.2.2026", true, true, ""},   // 15 days back: the month's information already
      {"1.1.2014", true, true, ""},
      {"31.12.2013", false, true, "Chybně zadané datum. Zadané datum musí být po 1.1.2014"_cp},
  };
  for (const Case& c : cases) {
    // A new sink for each case keeps the messages of earlier dates out of the count below.
    MessageSink sink;
    TKXString message;
    EXPECT_EQ(CheckReportDate(c.date, message), c.accepted) << c.date;
    if (!c.accepted) {
      EXPECT_EQ(message, c.message) << c.date;
    }
    // This has to be an assertion that ends the test, because the lines below read the first
    // message and there may be none.
    ASSERT_EQ(sink.Shown().size(), c.information ? 1u : 0u) << c.date;
    if (c.information) {
      EXPECT_EQ(sink.Shown()[0].text, "Vámi zadané datum je starší jak jeden měsíc."_cp);
      EXPECT_EQ(sink.Shown()[0].caption, "Upozornění"_cp);
      EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
    }
  }
  TKXString message;
  // A day that does not exist is refused with some explanation; its wording is left open here.
  EXPECT_FALSE(CheckReportDate("32.1.2026", message));
  EXPECT_FALSE(message.IsEmpty());
}

TEST(ProtocolFieldChecksTest, MortgageBankFields) {
  TKXString message;
  // Blanks alone count as nothing entered, so the message is about a missing identifier and not
  // about its length.
  EXPECT_FALSE(CheckWorkflowIdentifier("  ", message));
  EXPECT_EQ(message, "Identifikátor zakázky musí být zadán."_cp);
  // Fourteen characters are refused and the fifteen below pass. Letters are as good as digits
  // here.
  EXPECT_FALSE(CheckWorkflowIdentifier("1234567890ABCD", message));
  EXPECT_EQ(message, "Identifikátor zakázky musí obsahovat 15 znaků."_cp);
  EXPECT_TRUE(CheckWorkflowIdentifier("1234567890ABCDE", message));

  EXPECT_TRUE(CheckClientNumberField("12x", message));  // no check installed
  // The check is installed for the whole program, not for one call. It returns whether the text
  // passes and supplies the refusal that the field check hands back.
  InstallClientNumberCheck([](const char* text, TKXString& refusal) {
    refusal = "jen číslice"_cp;
    return std::string(text).find_first_not_of("0123456789") == std::string::npos;
  });
  EXPECT_FALSE(CheckClientNumberField("12x", message));
  EXPECT_EQ(message, "jen číslice"_cp);
  // Without this the check would stay in force for tests that run later in the same process. The
  // checks above do not end the test on failure, so this line is still reached.
  InstallClientNumberCheck(nullptr);

  EXPECT_TRUE(CheckCopyEmails("a@b.cz; c@d.cz", message));
  // One entry that is no address refuses the whole list, even though the first address is good.
  EXPECT_FALSE(CheckCopyEmails("a@b.cz; nic", message));
}

TEST(ProtocolFieldChecksTest, CompletionCells) {
  struct Case {
    const char* text;
    bool accepted;
    const char* message;
  };
  // Both ends of the range are accepted and the decimal separator is a comma. An empty cell is
  // refused as not being a number; it is not read as 0.
  const Case cases[] = {
      {"50", true, ""},
      {"99,5", true, ""},
      {"0", true, ""},
      {"100", true, ""},
      {"100,01", false, "Zadaná rozestavěnost musí být v rozmezí 0 až 100 %."_cp},
      {"-1", false, "Zadaná rozestavěnost musí být v rozmezí 0 až 100 %."_cp},
      {"půl"_cp, false, "Zadaný údaj není platné číslo."_cp},
      {"", false, "Zadaný údaj není platné číslo."_cp},
  };
  for (const Case& c : cases) {
    TKXString message;
    EXPECT_EQ(CheckCompletionCell(c.text, message), c.accepted) << c.text;
    if (!c.accepted) {
      EXPECT_EQ(message, c.message) << c.text;
    }
  }
}

// The limit itself is already too much: 600 is refused for category 3 and 599.9 passes. Categories
// run from 1 to 7 and the message names them by letter, 1 as A and 3 as C.
TEST(ProtocolFieldChecksTest, EnergyLimitsReachedAreRefused) {
  TKXString message;
  EXPECT_FALSE(CheckEnergyFigure(EnergyFigure::Delivered, 3, 600, message));
  EXPECT_EQ(message, "Celková dodaná energie pro třídu C nesmí přesáhnout 600 kWh/(m2*rok)"_cp);
  EXPECT_TRUE(CheckEnergyFigure(EnergyFigure::Delivered, 3, 599.9, message));
  EXPECT_FALSE(CheckEnergyFigure(EnergyFigure::Primary, 1, 100, message));
  EXPECT_EQ(message, "Primární energie z neobnovitelných zdrojů pro třídu A nesmí přesáhnout 100 kWh/(m2*rok)"_cp);
  // Indexed by category - 1. Each primary limit is half of the delivered one, so mixing up the two
  // figures would fail in every category.
  const double delivered[] = {200, 400, 600, 1200, 1600, 2000, 4000};
  const double primary[] = {100, 200, 300, 600, 800, 1000, 2000};
  for (std::uint32_t category = 1; category <= 7; ++category) {
    EXPECT_FALSE(CheckEnergyFigure(EnergyFigure::Delivered, category, delivered[category - 1], message)) << category;
    EXPECT_TRUE(CheckEnergyFigure(EnergyFigure::Delivered, category, delivered[category - 1] - 0.1, message));
    EXPECT_FALSE(CheckEnergyFigure(EnergyFigure::Primary, category, primary[category - 1], message)) << category;
    // An empty figure passes, as there is nothing to hold against the limit.
    EXPECT_TRUE(CheckEnergyFigure(EnergyFigure::Primary, category, KX_NaN, message));
  }
  // Category 0 has no limit, so even an absurdly high figure is accepted.
  EXPECT_TRUE(CheckEnergyFigure(EnergyFigure::Delivered, 0, 1e9, message));
}

class ProtocolEditorRulesTest : public ProtocolFixture {
 protected:
  // Handed to the rules that recalculate dependent figures. The framework builds the fixture anew
  // for each test, so none inherits it from another.
  ProtocolRefresh refresh;
};

TEST_F(ProtocolEditorRulesTest, BudgetChangedBackToNoRestoresTheOriginals) {
  // The fields ending in PH hold the originals. They differ from the current amounts so that a
  // restore can be told from doing nothing.
  protocol.SetDouble("NakladyPH", 1000000);
  protocol.SetDouble("Naklady", 1300000);
  protocol.SetDouble("BouraniPH", 20000);
  protocol.SetDouble("Bourani cena", 50000);
  protocol.SetDouble("Rozestavenost", 50);
  protocol.SetByte("Druh posouzeni nakladu", 0);
  protocol.SetByte("Rozpocet zmenen", 2);

  // While a record is loading, the answer "no" (2) must not touch stored amounts, so the costs
  // stay at 1300000 and only the layout is worked out.
  const BudgetLayout loading = BudgetChanged(protocol, 1, 0, 0, true, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 1300000);
  EXPECT_FALSE(loading.costsEditable);
  EXPECT_FALSE(loading.originalCostsShown);
  EXPECT_STREQ(loading.costsLabel, "Rozpočtové náklady celkem:"_cp);

  // The same answer given by the user brings the originals back, for the costs as well as the
  // demolition price.
  BudgetChanged(protocol, 1, 0, 0, false, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Naklady"), 1000000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bourani cena"), 20000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bouraci prace"), 20000);
  // The restore has to come before the recalculation: 50 % of the restored 1000000 is 500000,
  // whereas the old costs would give 650000.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Prostaveno"), 500000);
  EXPECT_FALSE(protocol.GetBool("Is Rozpocet zmenen"));
  // Mode 3 is a standalone protocol, whose costs stay editable even though the budget has not
  // changed.
  EXPECT_TRUE(BudgetChanged(protocol, 1, 0, 3, false, refresh).costsEditable);  // standalone
}

TEST_F(ProtocolEditorRulesTest, BudgetChangedToYes) {
  protocol.SetByte("Rozpocet zmenen", 1);
  protocol.SetDouble("Naklady", 1300000);
  // A marker that shows whether the original costs were overwritten: loading has to keep the 1,
  // and the user's change has to replace it.
  protocol.SetDouble("NakladyPH", 1);
  protocol.SetDouble("Bouraci prace", 40000);
  const BudgetLayout loading = BudgetChanged(protocol, 1, 4, 0, true, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("NakladyPH"), 1);
  EXPECT_STREQ(loading.costsLabel, "Upravené rozpočtové náklady celkem:"_cp);
  EXPECT_FALSE(loading.costsEditable);
  EXPECT_TRUE(loading.hintShown);
  EXPECT_TRUE(loading.commentShown);
  // Loading does fill the demolition price and its original from "Bouraci prace", unlike the
  // costs, which it leaves alone.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Bourani cena"), 40000);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("BouraniPH"), 40000);
  EXPECT_TRUE(protocol.GetBool("Is Rozpocet zmenen"));
  // Answering "yes" saves the current costs as the original, which is the value that a later "no"
  // puts back.
  const BudgetLayout user = BudgetChanged(protocol, 3, 0, 0, false, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("NakladyPH"), 1300000);
  EXPECT_TRUE(user.costsEditable);
  EXPECT_FALSE(user.commentShown);
}

TEST_F(ProtocolEditorRulesTest, SwitchesSupervisionAndEnergy) {
  // The switches run in opposite directions: a value can be edited when an "IsAuto" switch is off,
  // but when an "IsManual" one is on.
  EXPECT_TRUE(SwitchLayoutOf("IsAutoProstaveno", false, 1).valueEditable);
  EXPECT_TRUE(SwitchLayoutOf("IsAutoProstaveno", false, 1).reasonShown);
  EXPECT_FALSE(SwitchLayoutOf("IsAutoNakladyND", false, 3).reasonShown);
  EXPECT_FALSE(SwitchLayoutOf("IsAutoNakladyND", true, 1).valueEditable);
  EXPECT_FALSE(SwitchLayoutOf("IsAutoCenaStavby", true, 1).valueEditable);
  EXPECT_TRUE(SwitchLayoutOf("IsManualCenaPozemku", true, 1).valueEditable);

  protocol.SetByte("Kontrola smlouvy", 0);
  EXPECT_FALSE(ContractTextShown(protocol));
  protocol.SetByte("Kontrola smlouvy", 1);
  EXPECT_TRUE(ContractTextShown(protocol));

  protocol.SetDouble("Hodnota SP", 1234567);
  protocol.SetDouble("Procento SP", 70);
  SupervisionValueEdited(protocol, refresh);
  // 70 % of 1234567 is 864196.9, and the result is rounded to a whole amount.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Zastava SP"), 864197);

  // Category 0 means there is no certificate, so the editor asks for a reason and the record gets
  // a cleared flag and the text "Není".
  protocol.SetDword("Energeticky prukaz", 0);
  EXPECT_TRUE(EnergyCategoryChanged(protocol).reasonShown);
  EXPECT_FALSE(protocol.GetBool("Is Energeticky prukaz"));
  EXPECT_EQ(protocol.GetString("Energeticky prukaz txt"), "Není"_cp);
  protocol.SetDword("Energeticky prukaz", 3);
  EXPECT_TRUE(EnergyCategoryChanged(protocol).certificateShown);
  EXPECT_TRUE(protocol.GetBool("Is Energeticky prukaz"));
  protocol.SetDword("Vyhlaska PENB", 1);
  EXPECT_FALSE(EnergyDecreeChanged(protocol));
  EXPECT_EQ(protocol.GetString("Vyhlaska PENB txt"), "č. 148/2007 Sb."_cp);
  protocol.SetDword("Vyhlaska PENB", 3);
  EXPECT_TRUE(EnergyDecreeChanged(protocol));

  // The lists for 1 and 102 begin with the same five reasons in the same order and differ only at
  // the end.
  EXPECT_EQ(ChoiceIds(MissingCertificateReasons(1)), (std::vector<std::uint32_t>{7, 5, 8, 6, 9, 11, 12}));
  EXPECT_EQ(ChoiceIds(MissingCertificateReasons(102)), (std::vector<std::uint32_t>{7, 5, 8, 6, 9, 10}));
  EXPECT_EQ(ChoiceIds(MissingCertificateReasons(6)).size(), 12u);
  protocol.SetDword("Duvod nezajisteni", 5);  // group 1 shows another text for 5
  // The rule receives just the record and no group, and it stores the general wording for reason
  // 5.
  MissingCertificateReasonChanged(protocol);
  EXPECT_EQ(protocol.GetString("Duvod nezajisteni txt"), "PENB je povinný a je v procesu zpracování"_cp);

  protocol.SetDouble("Energeticky vztazna plocha", 150);
  // With the consumption per area empty there is nothing to multiply, so the total entered by hand
  // must stay at 1.
  protocol.SetDouble("Merna spotreba energie", KX_NaN);
  protocol.SetDouble("Celkova dodana energie", 1);
  EnergyFigureEdited(protocol, refresh);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Celkova dodana energie"), 1);
  protocol.SetDouble("Merna spotreba energie", 120);
  EnergyFigureEdited(protocol, refresh);
  // 120 × 150 = 18000, divided by 1000 gives 18.
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Celkova dodana energie"), 18);

  EXPECT_FALSE(SourcePowerRowShown(1, 12));
  // For 105 the second argument decides, 3 hiding the row and 12 showing it. For 1 even 12 does
  // not show it, and for 6 the 3 is enough.
  EXPECT_FALSE(SourcePowerRowShown(105, 3));
  EXPECT_TRUE(SourcePowerRowShown(105, 12));
  EXPECT_TRUE(SourcePowerRowShown(6, 3));
}

TEST_F(ProtocolEditorRulesTest, ConstructionSheetCellsAndColumns) {
  TKXDataObject& line = AddRow("Konstrukce P", {100, 50, 30});
  protocol.SetByte("Rozpocet zmenen", 2);
  // The expected state of columns 0 to 8, in order, for an unchanged budget and the last argument
  // false.
  const ProtocolCellState plain[] = {pcsReadOnly, pcsReadOnly, pcsEditable, pcsReadOnly, pcsEditable,
                                     pcsHidden,   pcsEditable, pcsReadOnly, pcsEditable};
  for (std::uint8_t column = 0; column < 9; ++column)
    EXPECT_EQ(ConstructionCellState(protocol, line, column, false), plain[column]) << int(column);
  protocol.SetByte("Rozpocet zmenen", 1);
  EXPECT_EQ(ConstructionCellState(protocol, line, 0, false), pcsEditable);
  // With the last argument true, columns 5 and 6 change places: 5 was hidden and becomes editable,
  // 6 was editable and becomes hidden.
  line.SetByte("Realizace", 0);
  EXPECT_EQ(ConstructionCellState(protocol, line, 5, true), pcsEditable);
  EXPECT_EQ(ConstructionCellState(protocol, line, 6, true), pcsHidden);
  // Column 2 was editable while the row had a completion of 30; with the completion empty it can
  // only be read.
  line.SetDouble("Rozestavenost", KX_NaN);
  EXPECT_EQ(ConstructionCellState(protocol, line, 2, false), pcsReadOnly);

  EXPECT_TRUE(ConstructionColumnShown(protocol, 4, 4, false));
  EXPECT_FALSE(ConstructionColumnShown(protocol, 4, 2, false));
  // From here on the budget counts as unchanged, which hides column 4. Column 5 then depends on
  // the last argument alone.
  protocol.SetByte("Rozpocet zmenen", 2);
  EXPECT_FALSE(ConstructionColumnShown(protocol, 4, 6, false));
  EXPECT_FALSE(ConstructionColumnShown(protocol, 5, 6, false));
  EXPECT_TRUE(ConstructionColumnShown(protocol, 5, 6, true));
  EXPECT_FALSE(ConstructionColumnShown(protocol, 8, 6, true));
  // Rows can be added or removed only under a changed budget, so the answer follows the same field
  // that was set above.
  EXPECT_FALSE(CanInsertOrDeleteLines(protocol));
  protocol.SetByte("Rozpocet zmenen", 1);
  EXPECT_TRUE(CanInsertOrDeleteLines(protocol));
}

}  // namespace
}  // namespace protocoleditorrulestest
