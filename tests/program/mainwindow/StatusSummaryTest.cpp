/*
 * Checks how the main window's status panels are filled: members are requested by number,
 * FitStatusPanels settles which of them are shown in a given width, and StatusPanelSpecs turns
 * those into panels with text and width. The tests keep that order, since the fit leaves its
 * result in the summary. Two further parts check the signs a reporter takes from the print
 * options, which the program shares and which are freed afterwards, and the start values of the
 * temporary record.
 */
#include "program/mainwindow/status/NumberSymbols.h"
#include "program/mainwindow/status/StatusPanels.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/mainwindow/status/TemporaryRecord.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Sets the two-state flag before the caller fits the summary, because the flag changes how much
// width a pair member takes.
TStatusSummary Requesting(std::initializer_list<int> members, bool twoStates = false) {
  TStatusSummary summary;
  for (int member : members) summary.Request(member);
  summary.twoStates = twoStates;
  return summary;
}

std::vector<std::string> Texts(const std::vector<StatusPanelSpec>& panels) {
  std::vector<std::string> texts;
  for (const StatusPanelSpec& panel : panels) texts.emplace_back(panel.Text.c_str());
  return texts;
}

TEST(FitStatusPanelsTest, TheWalkStopsAtTheFirstRequestedMemberThatDoesNotFit) {
  // Order of the walk: 5 (120), 4 (70), ..., 23 (120); 19 comes after 23.
  TStatusSummary summary = Requesting({5, 4, 23, 19});
  // One summary serves the three rows, so each fit has to replace the count and set of the one
  // before. Width 1000 takes 120 + 70 + 120 + 120 = 430. At 309 the first two take 190 and 23
  // would make 310, one too many, so 19 is not tried either. At 119 even the first member fails.
  const struct {
    int width;
    int used;
    std::uint8_t count;
    std::uint64_t shown;
  } cases[] = {
      {1000, 430, 4, (1ull << 5) | (1ull << 4) | (1ull << 23) | (1ull << 19)},
      {309, 190, 2, (1ull << 5) | (1ull << 4)},
      {119, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitStatusPanels(summary, c.width), c.used) << c.width;
    EXPECT_EQ(summary.count, c.count) << c.width;
    EXPECT_EQ(summary.shown, c.shown) << c.width;
  }
  // A later, narrower member is not tried once one failed: 4 (70) would fit after 5.
  TStatusSummary stopped = Requesting({48, 49, 50, 5, 4});
  // 48, 49 and 50 take 252 between them; 5 would raise that to 372, over the 260 on offer.
  EXPECT_EQ(FitStatusPanels(stopped, 260), 252);
  EXPECT_FALSE(stopped.IsShown(5));
  EXPECT_FALSE(stopped.IsShown(4));
}

TEST(FitStatusPanelsTest, PairMembersTakeBothWidthsInTwoStates) {
  TStatusSummary summary = Requesting({20}, true);
  // In two states member 20 needs 2 × 120 = 240. One unit less shows neither half, while the same
  // summary in one state fits with 120.
  EXPECT_EQ(FitStatusPanels(summary, 239), 0);
  EXPECT_EQ(FitStatusPanels(summary, 240), 240);
  summary.twoStates = false;
  EXPECT_EQ(FitStatusPanels(summary, 239), 120);
}

TEST(StatusPanelsTest, LabelsFollowTheBuildingClassAndTheTwoStates) {
  TStatusSummary summary = Requesting({20}, true);
  summary.PH[0] = 1000;
  summary.PH[1] = 2000;
  FitStatusPanels(summary, 1000);
  const std::vector<std::string> classThree = Texts(StatusPanelSpecs(summary, 1000, 240, 3, 0));
  ASSERT_EQ(classThree.size(), 2u);
  EXPECT_EQ(classThree[0].rfind("PH SS = ", 0), 0u) << classThree[0];
  EXPECT_EQ(classThree[1].rfind("PH BS = ", 0), 0u) << classThree[1];
  const std::vector<std::string> classOne = Texts(StatusPanelSpecs(summary, 1000, 240, 1, 0));
  ASSERT_EQ(classOne.size(), 2u);
  EXPECT_EQ(classOne[0].rfind("PH = ", 0), 0u) << classOne[0];
  EXPECT_EQ(classOne[1].rfind("PH BS= ", 0), 0u) << classOne[1];
}

TEST(StatusPanelsTest, TheDocumentTypeNamesTheMarketValue) {
  const struct {
    int type;
    const char* label;
  } cases[] = {{0, "NHZP = "}, {1, "NHZP = "}, {2, "OC = "}, {3, "TH = "}};
  for (const auto& c : cases) {
    TStatusSummary summary = Requesting({22});
    summary.OCS[0] = 5;
    FitStatusPanels(summary, 500);
    const std::vector<std::string> texts = Texts(StatusPanelSpecs(summary, 500, 120, 1, c.type));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind(c.label, 0), 0u) << texts[0];
  }
}

TEST(StatusPanelsTest, ValuesAreFormattedAndEmptyValuesLeaveEmptyPanels) {
  TStatusSummary summary = Requesting({16, 23, 24});
  summary.Rozest = 12.5;
  summary.ZP = 140.4;
  FitStatusPanels(summary, 500);
  const std::vector<StatusPanelSpec> panels = StatusPanelSpecs(summary, 500, 360, 1, 0);
  const std::vector<std::string> texts = Texts(panels);
  // 12.5 gets two decimals and a comma, the area 140.4 is rounded to 140, and member 24, requested
  // without a value, keeps its panel with no text.
  EXPECT_EQ(texts, (std::vector<std::string>{"Rozest. = 12,50 %", "ZP = 140 m2", ""}));
  // Each base width ("Rozest." 120, areas 110) plus an equal share of what is left.
  ASSERT_EQ(panels.size(), 3u);
  // 500 less the 360 in use leaves 140, and integer division gives each panel 46: the widths are
  // 166, 156 and 156.
  EXPECT_EQ(panels[0].Width, 120 + 140 / 3);
  EXPECT_EQ(panels[1].Width, 110 + 140 / 3);
  EXPECT_EQ(panels[2].Width, 110 + 140 / 3);
  for (const StatusPanelSpec& panel : panels) EXPECT_TRUE(panel.Centred);
}

TEST(StatusPanelsTest, OnlyTheCostPanelStandsAtTheRight) {
  for (const double value : {250000.0, 0.0}) {
    TStatusSummary summary = Requesting({5});
    summary.CC = value;
    FitStatusPanels(summary, 600);
    const std::vector<StatusPanelSpec> panels = StatusPanelSpecs(summary, 600, 120, 1, 0);
    // One requested member gives two panels: an empty one of 460 in front pushes the cost panel to
    // the right edge, and 460 + 140 fills the 600. A cost of zero clears the text but keeps both
    // panels.
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_TRUE(panels[0].Text.IsEmpty());
    EXPECT_EQ(panels[0].Width, 460);
    EXPECT_EQ(panels[1].Width, 140);
    EXPECT_EQ(panels[1].Text.IsEmpty(), value == 0) << value;
  }
}

TEST(StatusPanelsTest, TheEditorsPanelsFollowTheRequestedSet) {
  TStatusSummary summary = Requesting({48, 49, 50});
  FitStatusPanels(summary, 800);
  const std::vector<StatusPanelSpec> panels = StatusPanelSpecs(summary, 800, 252, 1, 0);
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_TRUE(panels[0].OwnerDrawn);
  EXPECT_EQ(panels[0].Width, 56);
  EXPECT_EQ(panels[1].Width, 76);
  EXPECT_EQ(std::string(panels[2].Text.c_str()), std::string("Stránka 1/1"_cp));
}

TEST(StatusPanelsTest, BuildingClassesAndFontSizes) {
  const struct {
    std::uint32_t state;
    int buildingClass;
    int font;
  } cases[] = {{1, 1, 9}, {2, 2, 9}, {4, 3, 8}, {5, 3, 8}, {7, 1, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(StatusBuildingClass(c.state), c.buildingClass) << c.state;
    EXPECT_EQ(StatusFontSize(c.buildingClass), c.font) << c.state;
  }
}

TEST(NumberSymbolsTest, ThePrintOptionsChooseTheSigns) {
  const struct {
    std::uint8_t div, mul, dec, tis, cur;
    // A _cp literal holds one byte per character, so [0] is the whole sign; in UTF-8 the first
    // byte of × would be only half of it.
    char divide, multiply, decimal, thousands;
    const char* currency;
  } cases[] = {
      {0, 0, 0, 0, 0, '/', '*', ',', ' ', ",-"},
      {1, 2, 1, 1, 4, ':', "×"_cp[0], '.', '\0', ".00"},
      {2, 3, 0, 2, 3, "÷"_cp[0], "·"_cp[0], ',', '.', ",–  "_cp},
  };
  for (const auto& c : cases) {
    TKXDataObject* print = OptionGroup(ogPrint);
    print->SetByte("Symbol div", c.div);
    print->SetByte("Symbol mul", c.mul);
    print->SetByte("Symbol dec", c.dec);
    print->SetByte("Symbol tis", c.tis);
    print->SetByte("Symbol cur", c.cur);
    // A new reporter for each row, so a sign that was not applied cannot pass on the strength of
    // the row before.
    TKXReporter reporter;
    ApplyNumberSymbols(reporter, *print);
    const TReportSymbols& symbols = reporter.GetSymbols();
    EXPECT_EQ(symbols.divideSign, c.divide);
    EXPECT_EQ(symbols.multiplySign, c.multiply);
    EXPECT_EQ(symbols.decimalSeparator, c.decimal);
    EXPECT_EQ(symbols.thousandsSeparator, c.thousands);
    EXPECT_EQ(symbols.currency, TKXString(c.currency));
  }
  FreeOptions();
}

}  // namespace

namespace {

TEST(TemporaryRecordTest, TheReportSwitchesStartWithTheirDefaults) {
  // Nothing is set on the record, so the values read come from the class itself.
  TKXDataClassObject record(&DC_TEMPORARY);
  EXPECT_EQ(record.GetByte("idx"), 1);
  EXPECT_EQ(record.GetByte("index1"), 1);
  EXPECT_FALSE(record.GetBool("FIRST_NUM"));
  for (const char* item : {"TISK_POPIS", "IS_VYPOCET_K4", "IS_NOT_VYNOS338"}) EXPECT_TRUE(record.GetBool(item)) << item;
}

}  // namespace
