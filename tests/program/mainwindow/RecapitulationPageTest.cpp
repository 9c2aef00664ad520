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
#include "appraisal/review/model/Posudek.h"
#include "Shots.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecapitulationPageTest : public ProgramAppraisalWindowTest {};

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
  frame->UsualPrice[0]->SetText("3000000");
  EXPECT_TRUE(frame->UsualPrice[0]->SetData(nullptr, setStore));
  EXPECT_DOUBLE_EQ(review.GetRootData().GetDouble("Rekapitulace.JCZP Obvykla cena"), 3000000);
  SaveShot(window->grab(), "recap_page_all_bank.png");
}

}  // namespace
