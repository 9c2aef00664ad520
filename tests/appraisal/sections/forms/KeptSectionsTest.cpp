// The appraisal window keeps the sections of the pages it leaves and shows them again, in both
// looks, only while nothing they were built for has changed.
#include "SectionWindowTesting.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace windowtest;

// Opens the page as the user does in each look.
void OpenPage(TFPosudekBar& window, const char* caption) {
  // Calls the click handler directly for the item with this caption. A caption that is not listed
  // opens nothing, so a mistyped one shows up only in the checks that follow.
  TKXSectionSideBar& bar = *window.SideBar();
  for (int i = 0; i < bar.count(); ++i)
    if (TKXSectionSideBar::CaptionOf(bar.item(i)) == AnsiToQString(caption)) window.dxSideBar1ItemClick(&bar, bar.item(i));
}

// The tabs stand in the order of the listed pages, so a page's index there is also its tab's
// index.
void OpenPage(TFPosudekTab& window, const char* caption) {
  const auto& pages = window.ListedPages();
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]->caption == caption) window.TabControl()->setCurrentIndex(int(i));
}

// Each test runs once for each of the two looks; the matching OpenPage overload is picked by the
// window's type.
template <class Window>
class KeptSectionsTest : public OpenedWindowTest<Window> {
 protected:
  // Frames dropped with deleteLater are freed here at once, so that a QPointer tells right after
  // the call whether a section was kept.
  void Open(const char* caption) {
    OpenPage(*this->window, caption);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

using Looks = testing::Types<TFPosudekBar, TFPosudekTab>;
TYPED_TEST_SUITE(KeptSectionsTest, Looks);

TYPED_TEST(KeptSectionsTest, APageOpenedAgainOnAnUnchangedAppraisalShowsItsSectionWithItsValuesReloaded) {
  Globals->ZoomPercentage = 125;
  this->Open("Rekapitulace");
  // A QPointer turns null when its frame is deleted, which makes "kept" and "freed" directly
  // testable.
  QPointer<TTestSectionFrame> recap = factoryLog.lastFrame;
  ASSERT_TRUE(recap);
  const int loads = recap->edit->loads;
  this->Open("Nález a místopis"_cp);
  QPointer<TTestSectionFrame> findings = factoryLog.lastFrame;
  EXPECT_TRUE(recap) << "kept";
  EXPECT_FALSE(recap->isVisible());

  this->Open("Rekapitulace");
  // Each section was built once, the title page's by opening the window, and the second visit to
  // the recapitulation added nothing.
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "recap", "findings"}));
  EXPECT_EQ(this->window->CurrentSectionFrame(), recap.data());
  EXPECT_TRUE(recap->isVisible());
  EXPECT_FALSE(findings->isVisible());
  EXPECT_EQ(recap->edit->loads, loads + 1) << "the values are read again from the records";
  EXPECT_EQ(recap->contexts.size(), 1u) << "the context is the one it was built for";
  // At 125 percent this comes from 200 by 100. Scaling the kept frame again on its return would
  // give about 312 by 156.
  EXPECT_EQ(recap->size(), QSize(250, 125)) << "scaled once by the zoom";
  EXPECT_EQ(recap->GetDataObject(), this->review->GetRootData().GetDataObject("Rekapitulace"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Every change of what a section was built for: the appraisal marked changed by an edit, the
// page's context, the zoom.
TYPED_TEST(KeptSectionsTest, APageOpenedAgainAfterAChangeBuildsItsSectionAnew) {
  // Each entry makes one change while the recapitulation is kept but not on screen, so its effect
  // shows only when the page is opened again.
  const std::vector<std::pair<const char*, std::function<void(TKXReview&)>>> changes = {
      {"an edit", [](TKXReview& review) { review.SetWritten(false); }},
      {"the context", [](TKXReview& review) { review.SetInterfaceContext(12, 2, 101); }},
      {"the page's flag", [](TKXReview& review) { review.FindInterfaceItem(9)->flag = 3; }},
      {"the zoom", [](TKXReview&) { Globals->ZoomPercentage = 150; }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    this->Open("Rekapitulace");
    QPointer<TTestSectionFrame> recap = factoryLog.lastFrame;
    this->Open("Nález a místopis"_cp);
    // Cleared after both pages are open, so the list afterwards holds only what the last opening
    // built.
    factoryLog.built.clear();
    make(*this->review);
    this->Open("Rekapitulace");
    EXPECT_EQ(factoryLog.built, std::vector<std::string>{"recap"});
    EXPECT_FALSE(recap) << "the kept section is freed";
    EXPECT_EQ(this->window->CurrentSectionFrame(), factoryLog.lastFrame.data());
    ASSERT_TRUE(factoryLog.lastFrame);
    EXPECT_TRUE(factoryLog.lastFrame->isVisible());
    // The zoom is global, so it is put back for whatever runs next.
    Globals->ZoomPercentage = 100;
  }
}

TYPED_TEST(KeptSectionsTest, APageLeftOutOfTheNavigationLosesItsKeptSection) {
  this->Open("Nález a místopis"_cp);
  QPointer<TTestSectionFrame> findings = factoryLog.lastFrame;
  this->Open("Rekapitulace");
  this->review->SetInterfaceItemShown(3, false);
  this->window->RebuildNavigation(false);
  // The navigation is rebuilt outside Open, so the deferred deletes have to be run here before the
  // pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(findings);
  // Showing the page again does not bring the old section back: opening it builds a new one.
  this->review->SetInterfaceItemShown(3, true);
  this->window->RebuildNavigation(false);
  factoryLog.built.clear();
  this->Open("Nález a místopis"_cp);
  EXPECT_EQ(factoryLog.built, std::vector<std::string>{"findings"});
}

// A page whose section is on screen while its page leaves the navigation shows it until
// another page opens, and then frees it instead of keeping it.
TYPED_TEST(KeptSectionsTest, TheSectionOfAPageLeftOutIsFreedWhenLeft) {
  this->Open("Nález a místopis"_cp);
  QPointer<TTestSectionFrame> findings = factoryLog.lastFrame;
  this->review->SetInterfaceItemShown(3, false);
  this->window->RebuildNavigation(false);
  // Rebuilding the navigation must not delete the frame the user is looking at, even though its
  // page is gone.
  EXPECT_EQ(this->window->CurrentSectionFrame(), findings.data());
  // Leaving is the moment it is freed, and Open has run the deferred delete by the time the
  // pointer is checked.
  this->Open("Rekapitulace");
  EXPECT_FALSE(findings);
}

}  // namespace
