/*
 * Checks how typed title page values are judged and how a bank preset fills the ordering client. A
 * check returns whether the value is accepted and leaves the reason for a refusal in the message
 * argument, while a warning goes to the message sink and the value is still accepted. The fixture
 * fixes the clock and collects the warnings, so the date tests count sink entries to tell a
 * warning from a silent result. The preset test applies its presets one after another to a single
 * record, so its later expectations depend on what the earlier ones left there.
 */
#include "appraisal/sections/title/TitleChecks.h"
#include "appraisal/sections/title/TitlePresets.h"

#include "MessageSink.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;

// 15 June 2025 at noon.
class TitleChecksTest : public testing::Test {
 protected:
  // The date checks measure from the current day, so the dates below are chosen by their distance
  // from this fixed one. Moving it would shift the limits they probe.
  rtl_clock::FixedTime now{sys_days(2025y / 6 / 15) + 12h};
  MessageSink messages;
  // Shared by the calls of one test and not cleared between them, so the tests read it only right
  // after a refusal.
  TKXString message;
  // What the date's item holds before the check: nothing yet.
  const TKXString none;
};

TEST_F(TitleChecksTest, DateCheckAWarnsOfTheFutureAndRefusesTheLastCentury) {
  // An empty text and the current day both pass without a warning.
  EXPECT_TRUE(CheckTitleDate("", none, message));
  EXPECT_TRUE(CheckTitleDate("15.6.2025", none, message));
  EXPECT_TRUE(messages.Shown().empty());
  // Eight days ahead only brings a warning here; the call still returns true.
  EXPECT_TRUE(CheckTitleDate("23.6.2025", none, message)) << "accepted after the warning";
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Uvedené datum ještě nenastalo!"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // The limit runs between two neighbouring days: 31.12.1999 is refused, while 1.1.2000 is
  // accepted below.
  EXPECT_FALSE(CheckTitleDate("31.12.1999", none, message));
  EXPECT_EQ(std::string(message.c_str()), "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp);
  EXPECT_TRUE(CheckTitleDate("1.1.2000", none, message));
  EXPECT_FALSE(CheckTitleDate("32.13.2020", none, message));
  EXPECT_FALSE(std::string(message.c_str()).empty()) << "the parser's own message";
}

TEST_F(TitleChecksTest, DateCheckBRefusesMoreThanAWeekAheadAndWarnsOfAMonthBack) {
  EXPECT_TRUE(CheckPreparationDate("", none, message));
  // The limit ahead is inclusive: 22 June is seven days after the 15th and passes, 23 June is
  // eight days after it and is refused.
  EXPECT_TRUE(CheckPreparationDate("22.6.2025", none, message)) << "seven days ahead";
  EXPECT_FALSE(CheckPreparationDate("23.6.2025", none, message));
  EXPECT_EQ(std::string(message.c_str()), "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp);
  // A refusal only fills the message argument, so the sink is still empty at this point.
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(CheckPreparationDate("6.5.2025", none, message)) << "40 days back is kept";
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vámi zadané datum je starší jak jeden měsíc."_cp);
  EXPECT_FALSE(CheckPreparationDate("31.12.1999", none, message));
  EXPECT_EQ(std::string(message.c_str()), "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp);
  ASSERT_EQ(messages.Shown().size(), 2u) << "a date before 2000 is first called old, then refused";
  EXPECT_EQ(messages.Shown()[1].text, "Vámi zadané datum je starší jak jeden měsíc."_cp);
}

// The box stores its date again as its window closes: a date warned about as it was typed is
// not warned about once more, and the window closes; another date typed is warned about anew.
TEST_F(TitleChecksTest, ADateIsWarnedAboutOnceAsItIsTyped) {
  // Both checks share one signature (typed text, date already held, message), so one loop can run
  // them through a function pointer.
  struct Case {
    bool (*check)(const char*, const TKXString&, TKXString&);
    const char* warned;
    const char* other;
  };
  // Both dates of a row must draw a warning but no refusal: 23 and 24 June are eight and nine days
  // ahead, 6 and 5 May are 40 and 41 days back.
  const Case cases[] = {{CheckTitleDate, "23.6.2025", "24.6.2025"}, {CheckPreparationDate, "6.5.2025", "5.5.2025"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warned);
    // The sink keeps its entries from one row to the next, so counts are relative: the first row
    // adds two warnings and the second starts from there.
    const std::size_t before = messages.Shown().size();
    EXPECT_TRUE(c.check(c.warned, none, message));
    EXPECT_EQ(messages.Shown().size(), before + 1) << "typed: warned";
    // The second argument is the date the item already holds. When it equals the typed one the
    // warning is skipped, so the count must not move.
    EXPECT_TRUE(c.check(c.warned, TKXString(c.warned), message));
    EXPECT_EQ(messages.Shown().size(), before + 1) << "stored again: accepted without a second warning";
    EXPECT_TRUE(c.check(c.other, TKXString(c.warned), message));
    EXPECT_EQ(messages.Shown().size(), before + 2) << "another date typed: warned";
  }
  // A date already held is spared the warning only; the limit of the year 2000 still applies to
  // it.
  EXPECT_FALSE(CheckPreparationDate("31.12.1999", TKXString("31.12.1999"), message)) << "still refused";
}

// The first argument is the methodology code, which selects both the rule and the refusal text.
// The pairs sit on either side of a rule: 999 and 1000 for 1001, 12 and 12a for 25, and 14 and 15
// characters for 32.
TEST_F(TitleChecksTest, TheAppraisalNumberIsCheckedByTheMethodology) {
  EXPECT_FALSE(CheckAppraisalNumber(1001, "1000", message));
  EXPECT_EQ(std::string(message.c_str()),
            "Zadaný údaj není platné číslo. Zadejte pořadové číslo odhadu pro Equa bank v daném roce. Program číslo "
            "odhadu sestaví do požadovaného tvaru automaticky."_cp);
  EXPECT_TRUE(CheckAppraisalNumber(1001, "999", message));
  EXPECT_TRUE(CheckAppraisalNumber(25, "12", message));
  EXPECT_FALSE(CheckAppraisalNumber(25, "12a", message));
  EXPECT_NE(std::string(message.c_str()).find("ČSOB stavební spořitelnu"_cp), std::string::npos);
  EXPECT_TRUE(CheckAppraisalNumber(32, "12345678901234", message));
  EXPECT_FALSE(CheckAppraisalNumber(32, "123456789012345", message));
  EXPECT_EQ(std::string(message.c_str()), "Číslo odhadu může být maximálně 14 znaků dlouhé."_cp);
  // The accepted text has two digits between the slashes and the refused one has four; the codes
  // differ too, 21 and 22.
  EXPECT_TRUE(CheckAppraisalNumber(21, "123/25/45", message));
  EXPECT_FALSE(CheckAppraisalNumber(22, "123/2025/45", message));
  EXPECT_TRUE(CheckAppraisalNumber(41, "cokoli", message));
}

TEST_F(TitleChecksTest, TheBankPresetWritesTheOrderingClient) {
  TKXDataClassObject title(&DC_TITULNI_STRANA);
  // Set beforehand to show what a preset leaves alone: the number survives the preset of 31 and is
  // empty after that of 11.
  title.SetString("Objednatel.Telefon", "777");
  ASSERT_TRUE(ApplyBankPreset(title, 31, 1));
  const char* expected[][2] = {{"Objednatel.Spolecnost", "Raiffeisenbank a.s."},
                               {"Objednatel.Ulice", "Hvězdova"_cp},
                               {"Objednatel.CP", "1716"},
                               {"Objednatel.CO", "2b"},
                               {"Objednatel.Mesto", "Praha 4"},
                               {"Objednatel.PSC", "140 78"},
                               {"Objednatel.ICO", "49240901"},
                               {"Objednatel.DIC", "CZ49240901"},
                               {"Objednatel.Jmeno", "-"},
                               {"Objednatel.Prijmeni", "-"},
                               {"Objednatel.Telefon", "777"}};
  // The left side is made a std::string so that the texts are compared, not two pointers.
  for (const auto& [path, value] : expected) EXPECT_EQ(std::string(title.GetString(path).c_str()), value) << path;

  // The record still holds the dash and the tax number from 31, so this preset has to overwrite
  // them with empty text, not merely skip them.
  ASSERT_TRUE(ApplyBankPreset(title, 1061, 1));
  EXPECT_EQ(std::string(title.GetString("Objednatel.Jmeno").c_str()), "");
  EXPECT_EQ(std::string(title.GetString("Objednatel.DIC").c_str()), "");

  // The third argument chooses between two ordering clients of the same methodology 21, told apart
  // here by their ICO.
  ASSERT_TRUE(ApplyBankPreset(title, 21, 1));
  EXPECT_EQ(std::string(title.GetString("Objednatel.ICO").c_str()), "13584324");
  ASSERT_TRUE(ApplyBankPreset(title, 21, 2));
  EXPECT_EQ(std::string(title.GetString("Objednatel.ICO").c_str()), "49241397");
  ASSERT_TRUE(ApplyBankPreset(title, 11, 1));
  EXPECT_EQ(std::string(title.GetString("Objednatel.Telefon").c_str()), "") << "emptied for the HS banks";
  EXPECT_EQ(std::string(title.GetString("Objednatel.Ulice").c_str()), "") << "no address is invented";

  // There is no preset for 41, so the call returns false and the company name is still the one
  // expected from the preset of 11 before it.
  EXPECT_FALSE(ApplyBankPreset(title, 41, 1));
  EXPECT_EQ(std::string(title.GetString("Objednatel.Spolecnost").c_str()), "Horácká spořitelna, a.s."_cp);
  EXPECT_STREQ(TitlePurpose(0), "Pro účely úvěrového řízení"_cp);
  EXPECT_STREQ(TitlePurpose(2), "Jiné"_cp);
}

}  // namespace
