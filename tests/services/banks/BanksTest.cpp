#include "services/banks/Bank.h"

#include "appraisal/document/methodology/MethodologySelItems.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "appraisal/sections/title/TitleLayout.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/system/Clock.h"
#include "report/functions/ReportFunctionTable.h"
#include "services/banks/artesa/ArtesaBank.h"
#include "tests/support/ScopedBankRegistry.h"
#include "tests/support/Utf8ReadAsCp1250.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>

namespace {

// The test program registers the program's banks at its start.

TEST(Banks, EveryBankIsInTheRegistryBelowInTheSameOrder) {
  ASSERT_FALSE(Banks().empty());
  ASSERT_EQ(Banks().size(), RegisteredBanks().size());
  for (std::size_t i = 0; i < Banks().size(); ++i) EXPECT_EQ(&Banks()[i]->description, RegisteredBanks()[i]) << i;
}

// A test's registry replaces the services' banks as it replaces the descriptions: the commands
// find the routines of its banks alone, and the program's banks come back when it goes. A
// description registered without a bank of the services is no bank of theirs.
TEST(Banks, ATestsRegistryReplacesTheServicesBanks) {
  static constexpr TBankMethodology kAloneEntries[] = {{11, "Alone"}};
  static const TBankDescription kAlone{.id = "alone", .group = 1, .methodologies = kAloneEntries};
  const std::vector<const TBank*> program = Banks();
  ASSERT_FALSE(program.empty());
  {
    const ScopedBankRegistry registry{&kAlone, &ArtesaBank().description};
    EXPECT_EQ(Banks(), std::vector<const TBank*>{&ArtesaBank()});
    const TBankDelivery* xml = BankDeliveryOf(TBankCommand::XmlOutput, 1072);
    EXPECT_STREQ(xml ? xml->name : "none", "SendArtesaAppraisal");
    EXPECT_EQ(BankDeliveryOf(TBankCommand::SendReview, 14), nullptr);
  }
  EXPECT_EQ(Banks(), program);
}

// A code of another bank's group is only the other bank's methodology listed again, after it.
TEST(Banks, EachEntryIsOfItsBanksGroupOrListsAnEarlierBanksMethodology) {
  std::set<std::string> ids;
  for (const TBank* bank : Banks()) {
    const TBankDescription& description = bank->description;
    SCOPED_TRACE(description.id);
    EXPECT_TRUE(ids.insert(description.id).second);
    EXPECT_FALSE(description.methodologies.empty());
    for (const TBankMethodology& entry : description.methodologies) {
      EXPECT_NE(entry.name, nullptr) << entry.code;
      if (entry.code / 10 == description.group) {
        EXPECT_EQ(BankOfMethodology(entry.code), &description) << entry.code;
      } else {
        const TBankDescription* owner = BankOfMethodology(entry.code);
        ASSERT_NE(owner, nullptr) << entry.code;
        EXPECT_NE(owner, &description) << entry.code;
        EXPECT_EQ(owner->group, entry.code / 10) << entry.code;
      }
    }
  }
}

TEST(Banks, TheMethodologyListsHoldCodePage1250) {
  const std::pair<const char*, const SelItem*> tables[] = {
      {"methodologies", MethodologySelItems()},
      {"offered methodologies", MethodologyChoiceItems()},
  };
  for (const auto& [name, table] : tables) {
    EXPECT_NE(table[0].id, kSelItemEnd) << name;
    for (const std::string& text : ChoiceTextsReadAsCp1250(table)) ADD_FAILURE() << name << ": " << text;
  }
}

// Every row of a delivery names its routine and holds at most the routine of its command's kind.
TEST(Banks, EachDeliveryNamesItsRoutine) {
  for (const TBank* bank : Banks()) {
    for (const TBankDelivery& row : bank->deliveries) {
      SCOPED_TRACE(std::string(bank->description.id) + " " + (row.name ? row.name : "?"));
      ASSERT_NE(row.name, nullptr);
      if (row.command == TBankCommand::SendProtocol) {
        EXPECT_EQ(row.appraisal, nullptr);
      } else {
        EXPECT_EQ(row.protocol, nullptr);
      }
      if (row.methodology != 0) EXPECT_NE(BankOfMethodology(row.methodology), nullptr);
    }
  }
}

// A bank with an energy report or an own risks page is one whose whole group the report and the
// risks page treat alike: the group's first bank decides for the others.
TEST(Banks, TheEnergyReportAndTheRisksPageAreTheGroupsFirstBanks) {
  for (const TBank* bank : Banks()) {
    const TBankDescription& description = bank->description;
    SCOPED_TRACE(description.id);
    EXPECT_EQ(description.energyReport == TBankEnergyReport::None, description.energyReportFlag == nullptr);
    const TBankDescription* first = BankOfGroup(description.group);
    EXPECT_EQ(first->risksPage, description.risksPage);
    EXPECT_EQ(first->energyReport, description.energyReport);
    EXPECT_EQ(first->energyPanel, description.energyPanel);
    EXPECT_EQ(first->missingCertificateReasons, description.missingCertificateReasons);
  }
}

// The findings and the recapitulation ask the group's first bank, whose rules every bank of the
// group shares; a group of no registered bank has none of them.
TEST(Banks, AGroupsFindingsAndRecapitulationRulesAreItsFirstBanks) {
  std::set<std::uint32_t> groups;
  int withRules = 0;
  for (const TBankDescription* bank : RegisteredBanks()) {
    SCOPED_TRACE(bank->id);
    groups.insert(bank->group);
    const TBankDescription* first = BankOfGroup(bank->group);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->typedDocumentKind, bank->typedDocumentKind);
    EXPECT_EQ(first->futureSuitabilityText, bank->futureSuitabilityText);
    withRules += bank->energyPanel != TBankEnergyPanel::None || bank->typedDocumentKind || bank->futureSuitabilityText;
  }
  EXPECT_GT(withRules, 0);
  for (std::uint32_t group = 0; group <= 7000; ++group)
    if (!groups.contains(group)) ASSERT_EQ(BankOfGroup(group), nullptr) << group;
}

// The XML output's appraiser number: the code's entry's, else its group's bank's; a code no
// bank answers for gives the appraiser's general number.
TEST(Banks, TheXmlGivesTheAppraisersNumberOfTheCodesEntryElseOfItsGroupsBank) {
  int numbered = 0;
  for (std::uint32_t code = 0; code <= 70000; ++code) {
    const TBankMethodology* entry = FindBankMethodology(code);
    const TBankDescription* bank = BankOfGroup(code / 10);
    const TBankAppraiser* expected = entry && entry->appraiser.settingsKey ? &entry->appraiser
                                     : bank && bank->appraiser.settingsKey ? &bank->appraiser
                                                                           : nullptr;
    ASSERT_EQ(BankAppraiserOf(code), expected) << code;
    numbered += expected != nullptr;
  }
  EXPECT_GT(numbered, 0);
}

// The rules ask a code's first entry: an entry listing another bank's code again is never read,
// so it states none of the findings' and the recapitulation's rules.
TEST(Banks, TheFindingsAndRecapitulationRulesOfACodeAreItsFirstEntrys) {
  int withRules = 0;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies) {
      SCOPED_TRACE(std::string(bank->id) + " " + std::to_string(entry.code));
      const bool rules =
          entry.energyReferenceByDecree || entry.recapitulationWithoutInvestments || entry.internalApproval;
      if (FindBankMethodology(entry.code) != &entry) {
        EXPECT_FALSE(rules) << "an entry listing a code again is not read";
        continue;
      }
      withRules += rules;
    }
  EXPECT_GT(withRules, 0);
}

// The report registers each bank's function under its slot's name: a name the report's table or
// another bank has already would leave one of the two never called.
TEST(Banks, EachReportFunctionHasANameOfItsOwn) {
  std::set<std::string> taken;
  for (const TReportFunctionRow& row : ReportFunctionRows()) taken.insert(row.name);
  ASSERT_FALSE(taken.empty());
  int functions = 0;
  for (const TBank* bank : Banks()) {
    for (const TBankReportFunction& function : bank->description.reportFunctions) {
      SCOPED_TRACE(std::string(bank->description.id) + " " + function.slot);
      ++functions;
      EXPECT_NE(function.function, nullptr);
      EXPECT_TRUE(taken.insert(function.slot).second) << "the name is taken";
    }
  }
  EXPECT_GT(functions, 0);
}

// ČSOB's retail methodology shows the mortgage bank's logo for its detail 1, Equa bank its new
// logo from 2022.
TEST(Banks, TheLogosThatChangeFollowTheDetailAndTheYear) {
  EXPECT_EQ(TitleLogoFile(21, 1), "HB.bmp");
  EXPECT_EQ(TitleLogoFile(21, 2), "CSOBS.bmp");
  using namespace std::chrono;
  {
    rtl_clock::FixedTime before(sys_days(2021y / 12 / 31) + 12h);
    EXPECT_EQ(TitleLogoFile(1001, 1), "EquaBank.png");
  }
  rtl_clock::FixedTime after(sys_days(2022y / 1 / 2) + 12h);
  EXPECT_EQ(TitleLogoFile(1001, 1), "EquaBankRB.bmp");
}

void SendA(TKXReview&) {}
void SendB(TKXReview&) {}

constexpr TBankMethodology kFirstEntries[] = {{11, "A1"}, {12, "A2"}};
constexpr TBankMethodology kSecondEntries[] = {{15, "B1"}};
constexpr TBankDelivery kFirstDeliveries[] = {
    {TBankCommand::SendReview, 0, "SendA", SendA},
    {TBankCommand::SendReview, 12, "SendA12", SendA},
    {TBankCommand::XmlOutput, 12, "ExportA12"},
};
constexpr TBankDelivery kSecondDeliveries[] = {
    {TBankCommand::SendReview, 15, "SendB", SendB},
    {TBankCommand::XmlOutput, 0, "ExportB"},
};
const TBank kFirst{{"first", 1, kFirstEntries}, kFirstDeliveries};
const TBank kSecond{{"second", 1, kSecondEntries}, kSecondDeliveries};

TEST(Banks, ADeliveryNamingTheCodeComesBeforeTheGroupsRowOfTheGroupsFirstBank) {
  const std::vector<const TBank*> banks = {&kFirst, &kSecond};
  struct Case {
    TBankCommand command;
    std::uint32_t code;
    const char* expected;
  };
  const Case cases[] = {
      {TBankCommand::SendReview, 11, "SendA"},  {TBankCommand::SendReview, 12, "SendA12"},
      {TBankCommand::SendReview, 15, "SendB"},  {TBankCommand::SendReview, 19, "SendA"},
      {TBankCommand::SendReview, 21, nullptr},  {TBankCommand::SendReview, 0, nullptr},
      {TBankCommand::XmlOutput, 12, "ExportA12"},
      // The group's first bank has no row of its own for the command: the second's is not asked.
      {TBankCommand::XmlOutput, 11, nullptr},   {TBankCommand::XmlOutput, 15, nullptr},
      {TBankCommand::SendProtocol, 11, nullptr},
  };
  for (const Case& c : cases) {
    const TBankDelivery* row = BankDeliveryOf(c.command, c.code, banks);
    EXPECT_EQ(std::string(row ? row->name : "none"), std::string(c.expected ? c.expected : "none"))
        << int(c.command) << "/" << c.code;
  }
  EXPECT_EQ(BankDeliveryOf(TBankCommand::SendReview, 15, banks)->appraisal, &SendB);
}

}  // namespace
