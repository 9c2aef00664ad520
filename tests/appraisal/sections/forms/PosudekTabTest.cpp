/*
 * Runs the appraisal window that shows its pages as tabs through the same paths as a user would:
 * opening, choosing a tab, a refused edit, a failing factory, a navigation rebuild and zoom. Tabs
 * are addressed by index, and each choice leads through the window to a test factory that records
 * what it built in `factoryLog`. The tests compare that log with the current tab and the section
 * on screen, since the two must agree even when a change of page is turned down.
 */
#include "appraisal/sections/forms/PosudekTab.h"

#include "SectionWindowTesting.h"

#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace windowtest;

class PosudekTabTest : public OpenedWindowTest<TFPosudekTab> {
 protected:
  QTabBar& Tabs() const { return *window->TabControl(); }

  void Choose(int tab) {
    // Clicks the middle of the tab, so the tab bar itself changes its index and the window has to
    // react to that. Old sections are then really freed before the test goes on.
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().tabRect(tab).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(PosudekTabTest, ListsThePagesShownAsTabsAndOpensTheFirst) {
  ASSERT_EQ(Tabs().count(), kListedPages);
  ASSERT_EQ(window->ListedPages().size(), std::size_t(kListedPages));
  EXPECT_EQ(Tabs().tabText(0), AnsiToQString("Titulní strana"_cp));
  // On a tab the caption loses its line break and keeps the space before it.
  EXPECT_EQ(Tabs().tabText(2), AnsiToQString("Přehled jednotek - budoucí stav"_cp));
  EXPECT_EQ(Tabs().currentIndex(), 0);
  // The style may add a few pixels around a tab, so the height may exceed the constant by up to 4.
  EXPECT_GE(Tabs().tabRect(0).height(), TFPosudekTab::kTabHeight);
  EXPECT_LE(Tabs().tabRect(0).height(), TFPosudekTab::kTabHeight + 4);
  EXPECT_EQ(factoryLog.built, std::vector<std::string>{"title"});
  ASSERT_TRUE(factoryLog.lastFrame);
  EXPECT_EQ(factoryLog.lastFrame->GetDataObject(), &review->GetRootData());
  EXPECT_EQ(factoryLog.lastFrame->parentWidget(), window->ScrollBox()->Content());
  EXPECT_TRUE(factoryLog.lastFrame->isVisible());
  EXPECT_EQ(services.detached, 1) << "the first tab opens with the window as sender";
}

TEST_F(PosudekTabTest, ChoosingATabBuildsItsSectionAndTellsItTheContext) {
  // The page's flag is left alone here, so the third value of the context is 0, between the 3 and
  // the 22 set now.
  review->SetInterfaceContext(173, 3, 22);
  Choose(1);
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "findings"}));
  ASSERT_TRUE(factoryLog.lastFrame);
  EXPECT_EQ(factoryLog.lastFrame->GetDataObject(), review->GetRootData().GetDataObject("Nalez"));
  EXPECT_EQ(factoryLog.lastFrame->contexts, (std::vector<Context>{{173, 3, 0, 22}}));
  // Tab 5 holds a page made as a plain control, for which no section frame is reported.
  Choose(5);
  EXPECT_EQ(window->CurrentSectionControl(), factoryLog.lastControl.data());
  EXPECT_EQ(window->CurrentSectionFrame(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PosudekTabTest, ARefusedEditKeepsTheSectionAndItsTab) {
  QPointer<TTestSectionFrame> title = factoryLog.lastFrame;
  // Being typed into, with a value it refuses.
  title->edit->SetEdited();
  title->edit->accepts = false;
  title->edit->setFocus();
  // The click has already reached the tab bar when the edit refuses, so the window must put the
  // index back to 0.
  Choose(6);
  EXPECT_TRUE(title);
  EXPECT_EQ(window->CurrentSectionFrame(), title.data());
  EXPECT_EQ(Tabs().currentIndex(), 0);
  EXPECT_EQ(factoryLog.built, std::vector<std::string>{"title"});
}

TEST_F(PosudekTabTest, AFailingFactoryIsShownAndTheWindowStaysUsable) {
  MessageSink messages;
  // The last listed page is the one whose factory throws.
  Choose(kListedPages - 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Došlo k neočekávané chybě při vytváření rámce Chybná stránka.\r\n"
                                      "Vytváření rámce skončilo s chybou: [rámec nelze sestavit]."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(window->IsBusy());
  Choose(6);
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "failing", "recap"}));
}

TEST_F(PosudekTabTest, ARebuildKeepsTheSectionAndMarksItsTab) {
  Choose(6);
  QPointer<TTestSectionFrame> recap = factoryLog.lastFrame;
  // Page 3 stood at tab 1, before the section on screen. Without it "recap" moves from index 6 to
  // 5, and the current index must follow without building the section again.
  review->SetInterfaceItemShown(3, false);
  window->RebuildNavigation(false);
  EXPECT_EQ(Tabs().count(), kListedPages - 1);
  EXPECT_TRUE(recap);
  EXPECT_EQ(Tabs().currentIndex(), 5) << "the tab of the section on screen";
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "recap"}));
}

TEST_F(PosudekTabTest, ANewSectionIsScaledOnceByTheZoom) {
  Globals->ZoomPercentage = 125;
  // 200 by 100 at 125 percent, applied once.
  Choose(6);
  EXPECT_EQ(factoryLog.lastFrame->size(), QSize(250, 125));
}

TEST_F(PosudekTabTest, LooksLikeTabsOverTheSection) {
  // The picture only has to exist; its look is left to whoever opens the saved file.
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  SaveShot(picture, "taxaro-appwindow-tabs.png");
}

}  // namespace
