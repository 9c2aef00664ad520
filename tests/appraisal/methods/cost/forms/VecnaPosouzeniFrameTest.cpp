/*
 * Opens the assessment tab on a test appraisal and checks which panels it shows for a methodology,
 * which choices it offers and how its two rich texts get their default content. Edits go through
 * the controls' SetData and are read back from the method's record. Default texts come from a
 * provider installed for the whole program, which has to be in place before the tab is built and
 * is removed again within the same test.
 */
#include "appraisal/methods/cost/forms/VecnaPosouzeniFrame.h"

#include "VecnaTabsAppraisal.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/classes/KXBasic.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/wp/RtfStorage.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The appraisal is declared before the window, so at the end of a test the window and its tab are
// destroyed while the data they show still exists.
class VecnaPosouzeniFrameTest : public testing::Test {
 protected:
  // The format settings are global, so they are set for each test rather than taken from whatever
  // ran before.
  VecnaPosouzeniFrameTest() { FormatSettings = TFormatSettings::Czech(); }
  // May be called again within a test. The second call replaces the appraisal and the window, so a
  // tab reference from the first call must not be used afterwards.
  TFVecnaPosouzeniFrame& Open(std::uint32_t methodology) {
    appraisal = std::make_unique<vecnatabs::Appraisal>(methodology, 11);
    window = appraisal->Window();
    frame = new TFVecnaPosouzeniFrame(window.get());
    // The layout depends on the appraisal's codes and is applied before the window is shown, so
    // visibility can be checked as soon as Open returns.
    frame->SetLayout(appraisal->Codes(), 0);
    window->show();
    QApplication::processEvents();
    return *frame;
  }
  TKXDataObject& Data() { return appraisal->method; }
  void Look(const std::string& name) { vecnatabs::SavePicture(*window, *frame, "vecna_posouzeni_" + name); }

  std::unique_ptr<vecnatabs::Appraisal> appraisal;
  std::unique_ptr<reviewformtest::TReviewForm> window;
  TFVecnaPosouzeniFrame* frame = nullptr;
};

TEST_F(VecnaPosouzeniFrameTest, MethodologyGroupOneAsksForTheAppraisersCostsOthersForTheClientsBudget) {
  TFVecnaPosouzeniFrame& group1 = Open(11);
  EXPECT_TRUE(group1.AppraiserCostsPanel()->isVisible());
  EXPECT_FALSE(group1.ClientBudgetPanel()->isVisible());
  group1.MinimalCostsEdit()->SetText("1500000");
  // SetText changes only what the edit displays; the store call is what carries the amount into
  // the record.
  ASSERT_TRUE(group1.MinimalCostsEdit()->SetData(nullptr, setStore));
  EXPECT_DOUBLE_EQ(Data().GetDouble("MinimalniNaklady"), 1500000);
  Look("g1");
  TFVecnaPosouzeniFrame& group2 = Open(21);
  EXPECT_FALSE(group2.AppraiserCostsPanel()->isVisible());
  EXPECT_TRUE(group2.ClientBudgetPanel()->isVisible());
  // In Qt a rectangle's bottom is its last row, y + height - 1, so adding 1 gives the first row
  // below the options panel. The hidden costs panel therefore leaves no gap.
  EXPECT_EQ(group2.ClientBudgetPanel()->y(), group2.findChild<TKXPanel*>("PanelVolby")->geometry().bottom() + 1);
  Look("g2");
}

TEST_F(VecnaPosouzeniFrameTest, TheChoicesAreTheAssessmentsOwn) {
  TFVecnaPosouzeniFrame& tab = Open(11);
  EXPECT_STREQ(FindSelItem(3, tab.ExecutionSelection()->GetParams())->text, "jedním dodavatelem"_cp);
  EXPECT_STREQ(FindSelItem(2, tab.RelevanceSelection()->GetParams())->text, "na úrovni obvyklých nákladů"_cp);
  EXPECT_STREQ(FindSelItem(6, tab.BuildingCodeSelection()->GetParams())->text, "na povolení stavby"_cp);
  // The selection takes its value through a pointer to a signed 32-bit number, while the record
  // hands it back unsigned.
  std::int32_t regime = 6;
  tab.BuildingCodeSelection()->SetData(&regime, setStore);
  EXPECT_EQ(Data().GetDword("StavebniRad"), 6u);
}

TEST_F(VecnaPosouzeniFrameTest, BothTextsStartFromTheDefaultTextOfContext800) {
  TMemoryStream text;
  const std::string rtf = "{\\rtf1\\ansi Rozpočet odpovídá.\\par}"_cp;
  text.WriteBuffer(rtf.data(), rtf.size());
  std::vector<std::uint16_t> asked;
  // The same stream answers both requests and is not rewound here, so both texts arrive complete
  // only if each load reads it from the start.
  SetStackDefaultTexts([&](std::uint16_t context) -> TStream* {
    asked.push_back(context);
    return context == 800 ? &text : nullptr;
  });
  TFVecnaPosouzeniFrame& tab = Open(11);
  // The provider refers to local variables of this test and must be gone before they are.
  SetStackDefaultTexts(nullptr);
  // One request for each of the two texts, both under the same context number.
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{800, 800}));
  EXPECT_EQ(Data().GetRichText("Zduvodneni")->GetRtfText()->GetPlainText(), "Rozpočet odpovídá."_cp);
  EXPECT_EQ(Data().GetRichText("Stanovisko")->GetRtfText()->GetPlainText(), "Rozpočet odpovídá."_cp);
  EXPECT_EQ(tab.JustificationText()->GetContext(), 800);
  EXPECT_EQ(tab.OpinionText()->GetContext(), 800);
}

TEST_F(VecnaPosouzeniFrameTest, ATabMadeBeforeItsOwnerFrameHadDataTakesItAndItsDefaultTexts) {
  TMemoryStream text;
  const std::string rtf = "{\\rtf1\\ansi Harmonogram je reálný.\\par}"_cp;
  text.WriteBuffer(rtf.data(), rtf.size());
  SetStackDefaultTexts([&](std::uint16_t context) -> TStream* { return context == 800 ? &text : nullptr; });
  appraisal = std::make_unique<vecnatabs::Appraisal>(11, 11);
  // Stored before any control exists, so the selection can show 3 only by loading it from the
  // record.
  Data().SetDword("StavebniRad", 3);
  window = appraisal->Window();
  // The tab's parent is a plain frame that has no data yet when the tab is constructed. Loaded
  // then lets the owner pick up the window's data and pass it on to the tab.
  auto* owner = new TKXFrame(window.get());
  auto* tab = new TFVecnaPosouzeniFrame(owner);
  owner->Loaded();
  tab->SetLayout(appraisal->Codes(), 0);
  // Removed only after both Loaded and SetLayout, because the default text has to be available
  // throughout the late loading.
  SetStackDefaultTexts(nullptr);
  EXPECT_EQ(tab->GetDataObject(), &Data());
  EXPECT_EQ(tab->BuildingCodeSelection()->GetCurrentValue(), 3);
  EXPECT_EQ(Data().GetRichText("Zduvodneni")->GetRtfText()->GetPlainText(), "Harmonogram je reálný."_cp);
}

}  // namespace
