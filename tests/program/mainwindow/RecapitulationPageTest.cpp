/*
 * Checks the recapitulation page in the program's real appraisal window. One test enters a price
 * on the page and reads it back from the appraisal's data. The other builds a window for each
 * registered methodology, property type and building state, collects the page names from its tabs
 * and compares them with the pages named in the hints of the read-only boxes. The helper functions
 * supply the codes, the tab names and the names taken from a hint.
 */
#include "KeptAppraisalWindowHooks.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "appraisal/sections/forms/CenoveUkazatele.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "appraisal/sections/forms/Rekapitulace.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/sections/title/TitleSections.h"
#include "Shots.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class RecapitulationPageTest : public ProgramAppraisalWindowTest {};

// Every methodology code the banks register, each once.
std::vector<std::uint16_t> RegisteredMethodologyCodes() {
  // The set drops a code that several banks share and puts the codes in ascending order, so the
  // runs come in the same order each time.
  std::set<std::uint16_t> codes;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& methodology : bank->methodologies) codes.insert(methodology.code);
  return {codes.begin(), codes.end()};
}

// What the window calls its pages, each by the first line of its tab.
std::set<std::string> PageNames(const QTabBar& tabs) {
  std::set<std::string> names;
  // A tab text may span lines, while hints use only the first: "A\r\nB" is listed as "A".
  for (int i = 0; i < tabs.count(); ++i) names.insert(tabs.tabText(i).split(QRegularExpression("[\\r\\n]")).front().toStdString());
  return names;
}

// The pages a hint names: what follows "na stránce " or "na stránkách " up to the ";", split at
// ", " and " a ".
std::vector<std::string> NamedPages(const std::string& hint) {
  // For "na stránkách X, Y a Z; w" the result is X, Y and Z. A hint with neither lead-in gives an
  // empty list, and for each lead-in only its first occurrence is read.
  std::vector<std::string> names;
  for (const char* lead : {"na stránce ", "na stránkách "}) {
    const std::size_t at = hint.find(lead);
    if (at == std::string::npos) continue;
    const std::size_t start = at + std::string(lead).size();
    // Without a ";" the search gives npos, and the length is then so large that substr simply
    // takes the rest of the hint.
    const QString list = QString::fromStdString(hint.substr(start, hint.find(';', start) - start));
    for (const QString& name : list.split(QRegularExpression(", | a "))) names.push_back(name.toStdString());
  }
  return names;
}

// The program's own appraisal opened on its page "Rekapitulace", with the window and frames the
// program installs at start-up.
TEST_F(RecapitulationPageTest, TheGeneralMethodologysRecapitulationPageShowsTheRecapitulationFrame) {
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  InstallAppraisalWindow();
  TKXReview review(BuildAllBankReview());
  TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
  title.SetWord("Typ nemovitosti", 11);
  title.SetDword("Metodika", 11);
  review.SetInterfaceContext(11, 0, 11);
  // Declared after the appraisal so that the window goes first when the test ends.
  std::unique_ptr<TKXForm> window(review.CreateDocumentWindow());
  auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
  ASSERT_NE(tabs, nullptr);
  window->resize(1100, 900);
  window->show();
  int recapitulation = -1;
  for (int i = 0; i < tabs->TabControl()->count(); ++i)
    if (tabs->TabControl()->tabText(i) == QString::fromUtf8("Rekapitulace")) recapitulation = i;
  ASSERT_GE(recapitulation, 0);
  tabs->TabControl()->setCurrentIndex(recapitulation);
  auto* frame = dynamic_cast<TFRekapitulace*>(tabs->CurrentSectionFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->PriceIndicators->isVisible());
  EXPECT_TRUE(frame->SuitabilitySheetPanel->isVisible());
  // Setting the text changes only the box; the SetData call with setStore then carries the value
  // into the appraisal, where it is read back as a number.
  frame->UsualPrice[0]->SetText("3000000");
  EXPECT_TRUE(frame->UsualPrice[0]->SetData(nullptr, setStore));
  EXPECT_DOUBLE_EQ(review.GetRootData().GetDouble("Rekapitulace.JCZP Obvykla cena"), 3000000);
  SaveShot(window->grab(), "recap_page_all_bank.png");
}

// The grey boxes of the recapitulation say on which page their values are valued: whatever
// the methodology and whether the building stands or is being rebuilt, that page is one of the
// pages the appraisal's window lists.
TEST_F(RecapitulationPageTest, EveryHintNamesAPageTheAppraisalLists) {
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  InstallAppraisalWindow();
  const std::vector<std::uint16_t> codes = RegisteredMethodologyCodes();
  // Without registered banks the loops below would do nothing and the test would prove nothing.
  ASSERT_GT(codes.size(), 10u) << "the banks are registered";
  const struct {
    const char* property;
    std::uint16_t type;
  } properties[] = {{"house", 11}, {"flat", 21}};
  // Counts the page names actually compared, over all runs.
  int named = 0;
  // Each code is run four times, with two property types and two building states. Every run builds
  // its own appraisal and window, so nothing carries over from one combination to the next.
  for (const std::uint16_t code : codes)
    for (const auto& property : properties)
      for (const std::uint32_t state : {1u, 4u}) {
        // Names the combination in any failure below, as the same checks repeat for every run.
        SCOPED_TRACE(std::string(property.property) + ", methodology " + std::to_string(code) + ", state " +
                     std::to_string(state));
        TKXReview review(BuildAllBankReview());
        TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
        title.SetWord("Typ nemovitosti", property.type);
        title.SetDword("Metodika", code);
        title.SetDword("Typ stavby", state);
        // Brings the sections in line with the title values just set, so it has to come after them
        // and before the window is created from the appraisal.
        UpdateSections(review);
        std::unique_ptr<TKXForm> window(review.CreateDocumentWindow());
        auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
        ASSERT_NE(tabs, nullptr);
        window->resize(1100, 900);
        window->show();
        const std::set<std::string> pages = PageNames(*tabs->TabControl());
        ASSERT_TRUE(pages.count("Rekapitulace"));
        // The frame is fetched from the current page, so the recapitulation has to be selected
        // first.
        for (int i = 0; i < tabs->TabControl()->count(); ++i)
          if (tabs->TabControl()->tabText(i) == QString::fromUtf8("Rekapitulace")) tabs->TabControl()->setCurrentIndex(i);
        auto* frame = dynamic_cast<TFRekapitulace*>(tabs->CurrentSectionFrame());
        ASSERT_NE(frame, nullptr);
        for (TKXDoubleEdit* box : frame->findChildren<TKXDoubleEdit*>()) {
          // Only read-only boxes that the frame would show are of interest; isVisibleTo leaves out
          // those hidden by themselves or by a panel within the frame.
          if (!box->isVisibleTo(frame) || !box->ReadOnly) continue;
          const std::string hint = box->toolTip().toStdString();
          SCOPED_TRACE(box->Reference.c_str() + std::string(": ") + hint);
          // A hint that names no page passes without a check, which is why the comparisons are
          // counted.
          for (const std::string& page : NamedPages(hint)) {
            EXPECT_TRUE(pages.count(page)) << "no page " << page << " among " << testing::PrintToString(pages);
            ++named;
          }
        }
      }
  // If the wording of the hints changed so that NamedPages found nothing, every run would pass
  // unchecked; this lower bound catches that.
  EXPECT_GT(named, 100) << "the hints named pages";
}

}  // namespace
