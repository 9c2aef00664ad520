#include "services/banks/Bank.h"

#include "appraisal/document/methodology/MethodologySelItems.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "appraisal/sections/title/TitleLayout.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/system/Clock.h"
#include "report/functions/ReportFunctionTable.h"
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

// The findings and the recapitulation ask the group's first bank; a group left out here has none
// of these rules.
TEST(Banks, TheGroupsWithTheirOwnFindingsAndRecapitulationRules) {
  struct GroupPin {
    std::uint32_t group;
    TBankEnergyPanel energyPanel;
    bool typedDocumentKind = false;
    bool futureSuitabilityText = false;
  };
  constexpr GroupPin kPins[] = {
      {1, TBankEnergyPanel::ReferenceEnergy},   {2, TBankEnergyPanel::EnergyDemand},
      {3, TBankEnergyPanel::EuTaxonomy},        {101, TBankEnergyPanel::ReferenceEnergy},
      {105, TBankEnergyPanel::ReferenceEnergy}, {106, TBankEnergyPanel::None, true, true},
  };
  for (std::uint32_t group = 0; group <= 7000; ++group) {
    GroupPin expected{group, TBankEnergyPanel::None};
    for (const GroupPin& pin : kPins)
      if (pin.group == group) expected = pin;
    const TBankDescription* bank = BankOfGroup(group);
    ASSERT_EQ(bank ? bank->energyPanel : TBankEnergyPanel::None, expected.energyPanel) << group;
    ASSERT_EQ(bank && bank->typedDocumentKind, expected.typedDocumentKind) << group;
    ASSERT_EQ(bank && bank->futureSuitabilityText, expected.futureSuitabilityText) << group;
  }
}

// The XML output's appraiser number: a code no row answers for gives the appraiser's general
// number; the protocols state the bank's only where the row says so.
TEST(Banks, TheMethodologiesWhoseXmlStatesTheBanksNumberOfTheAppraiser) {
  struct NumberPin {
    std::uint32_t first, last;
    const char* optionsKey;
    const char* prefix;
    bool protocols;
  };
  constexpr NumberPin kPins[] = {
      {10, 19, "HS", nullptr, true},         {25, 25, "CMSS", nullptr, true},     {30, 39, "RB", "S-", false},
      {60, 69, "zEvid", nullptr, true},      {1001, 1001, "Equabank", nullptr, false},
      {1041, 1041, "Airbank", nullptr, false}, {1060, 1069, "Investown", nullptr, false},
      {1070, 1079, "Artesa", nullptr, false},
  };
  for (std::uint32_t code = 0; code <= 70000; ++code) {
    const NumberPin* expected = nullptr;
    for (const NumberPin& pin : kPins)
      if (code >= pin.first && code <= pin.last) expected = &pin;
    const TBankAppraiser* row = BankAppraiserOf(code);
    ASSERT_EQ(row != nullptr, expected != nullptr) << code;
    if (!row) continue;
    EXPECT_STREQ(row->settingsKey, expected->optionsKey) << code;
    EXPECT_STREQ(row->prefix, expected->prefix) << code;
    EXPECT_EQ(row->inProtocols, expected->protocols) << code;
  }
}

TEST(Banks, TheMethodologiesWithTheirOwnFindingsAndRecapitulationRules) {
  const std::set<std::uint32_t> referenceByDecree{21, 25}, withoutInvestments{31}, internalApproval{21};
  for (std::uint32_t code = 0; code <= 70000; ++code) {
    const TBankMethodology* methodology = FindBankMethodology(code);
    ASSERT_EQ(methodology && methodology->energyReferenceByDecree, referenceByDecree.contains(code)) << code;
    ASSERT_EQ(methodology && methodology->recapitulationWithoutInvestments, withoutInvestments.contains(code)) << code;
    ASSERT_EQ(methodology && methodology->internalApproval, internalApproval.contains(code)) << code;
  }
}

// A slot the report's table lacks would take the function silently and never call it.
TEST(Banks, EachReportFunctionFillsARowOfTheReportsTable) {
  std::set<std::string> rows;
  for (const TReportFunctionRow& row : ReportFunctionRows())
    if (row.kind == TReportFunctionKind::Func) rows.insert(row.name);
  std::set<std::string> filled;
  for (const TBank* bank : Banks()) {
    for (const TBankReportFunction& function : bank->reportFunctions) {
      SCOPED_TRACE(std::string(bank->description.id) + " " + function.slot);
      EXPECT_TRUE(rows.count(function.slot));
      EXPECT_NE(function.function, nullptr);
      EXPECT_TRUE(filled.insert(function.slot).second) << "filled twice";
    }
  }
  EXPECT_TRUE(filled.count("TitulniCRED"));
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
