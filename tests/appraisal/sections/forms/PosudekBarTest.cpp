/*
 * Tests the appraisal window that lists its pages in a side bar and shows one section at a time.
 * The base fixture supplies the opened window, the appraisal and fake services, while test
 * factories record in the shared `factoryLog` which sections were built and with what context. A
 * click on an entry goes through the window to a factory, and the new section replaces the old
 * one. The tests follow that path when it succeeds, when an edit refuses to let go, when a factory
 * throws and when a second click arrives during building. Navigation rebuilds, zoom, closing and a
 * picture of the window complete them.
 */
#include "appraisal/sections/forms/PosudekBar.h"

#include "SectionWindowTesting.h"

#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace windowtest;

class PosudekBarTest : public OpenedWindowTest<TFPosudekBar> {
 protected:
  TKXSectionSideBar& Bar() const { return *window->SideBar(); }

  // Searches by caption, so tests don't depend on list positions. The caption must match in full,
  // including the line break of a two-line one; a miss records a failure and returns null.
  QListWidgetItem* Entry(const char* caption) const {
    for (int i = 0; i < Bar().count(); ++i)
      if (TKXSectionSideBar::CaptionOf(Bar().item(i)) == AnsiToQString(caption)) return Bar().item(i);
    ADD_FAILURE() << "no entry " << caption;
    return nullptr;
  }

  // Clicks the entry as the user does.
  void Click(const char* caption) {
    QListWidgetItem* entry = Entry(caption);
    ASSERT_NE(entry, nullptr);
    // The item's rectangle is in viewport coordinates, so an entry scrolled out of sight would put
    // the click outside the viewport.
    Bar().scrollToItem(entry);
    QTest::mouseClick(Bar().viewport(), Qt::LeftButton, {}, Bar().visualItemRect(entry).center());
    // Widgets given to deleteLater are freed only when this event is delivered. Sending it here
    // lets the tests see through a QPointer that the old section is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string Header() const { return window->HeaderTitle()->text().toStdString(); }

};

TEST_F(PosudekBarTest, ListsThePagesShownAndOpensTheFirst) {
  // Asserted first, since the lines below read entries by index.
  ASSERT_EQ(Bar().count(), kListedPages);
  EXPECT_EQ(Bar().GroupCaption(), "Posudek");
  EXPECT_EQ(TKXSectionSideBar::CaptionOf(Bar().item(0)), AnsiToQString("Titulní strana"_cp));
  EXPECT_EQ(TKXSectionSideBar::CaptionOf(Bar().item(2)), AnsiToQString("Přehled jednotek - \nbudoucí stav"_cp)) << "two lines";
  // The place in the bar is not the number of the page: the second entry stands for page 3.
  EXPECT_EQ(TKXSectionSideBar::PageOf(Bar().item(1)), review->FindInterfaceItem(3));
  EXPECT_EQ(Bar().font().family(), "Calibri");
  EXPECT_EQ(window->GetReview(), review.get());
  // The appraisal was left in a pending slot for the window to pick up; once taken, the slot must
  // be empty.
  EXPECT_EQ(PendingPosudekDocument(), nullptr);
  EXPECT_EQ(window->GetDataObject(), &review->GetRootData());

  // Only the first page is built at the start; the others wait for a click.
  EXPECT_EQ(factoryLog.built, std::vector<std::string>{"title"});
  ASSERT_TRUE(factoryLog.lastFrame);
  EXPECT_EQ(window->CurrentSectionFrame(), factoryLog.lastFrame.data());
  EXPECT_EQ(factoryLog.lastFrame->GetDataObject(), &review->GetRootData()) << "an empty path: the root";
  // Exactly one context reaches the frame. Its third value is the flag of the page, the others
  // come from the appraisal, as the next test shows with changed values.
  EXPECT_EQ(factoryLog.lastFrame->contexts, (std::vector<Context>{{11, 1, 0, 9999}}));
  EXPECT_TRUE(factoryLog.lastFrame->isVisible());
  EXPECT_EQ(factoryLog.lastFrame->pos(), QPoint(0, 0));
  EXPECT_EQ(FindDocumentContext(factoryLog.lastFrame->edit), review.get());
  EXPECT_EQ(Header(), "Titulní strana");
  EXPECT_EQ(Bar().currentRow(), 0);
  EXPECT_EQ(services.detached, 0) << "opened by the window, not the user";
  EXPECT_FALSE(window->IsBusy());
  // A null override cursor means that the cursor set for the building time was taken back.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PosudekBarTest, AClickBuildsTheSectionOnItsRecordWithTheContextOfItsPage) {
  // With 12, 2 and 101 set here and the page's flag set to 1, the section must receive {12, 2, 1,
  // 101}.
  review->SetInterfaceContext(12, 2, 101);
  review->FindInterfaceItem(3)->flag = 1;
  // A QPointer turns null when its widget is deleted, which is how the release of the old section
  // is checked.
  QPointer<TTestSectionFrame> title = factoryLog.lastFrame;
  Click("Nález a místopis"_cp);
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "findings"}));
  EXPECT_FALSE(title) << "the previous section is freed";
  ASSERT_TRUE(factoryLog.lastFrame);
  EXPECT_EQ(factoryLog.lastFrame->GetDataObject(), review->GetRootData().GetDataObject("Nalez"));
  EXPECT_EQ(factoryLog.lastFrame->contexts, (std::vector<Context>{{12, 2, 1, 101}}));
  EXPECT_EQ(factoryLog.lastFrame->parentWidget(), window->ScrollBox()->Content());
  EXPECT_EQ(Header(), "Nález a místopis");
  EXPECT_EQ(services.detached, 1);
  // Nothing may be left waiting here, or a later frame could pick up this section's record.
  EXPECT_EQ(window->TakeFrameData(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PosudekBarTest, TheHeaderCheckBoxAndPlaceFollowThePage) {
  review->GetRootData().SetBool("Rent Roll.IsUsed", true);
  Click("Rent Roll");
  EXPECT_TRUE(window->HeaderPanel()->isVisible());
  EXPECT_TRUE(window->UseCheckBox()->isVisible());
  EXPECT_EQ(window->UseCheckBox()->Reference, "Rent Roll.IsUsed");
  EXPECT_TRUE(window->UseCheckBox()->GetChecked());
  // This page's factory makes a plain control and not a section frame, so only the control is
  // reported and the frame is null.
  EXPECT_EQ(window->CurrentSectionControl(), factoryLog.lastControl.data());
  EXPECT_EQ(window->CurrentSectionFrame(), nullptr);

  Click("Věcná hodnota"_cp);
  EXPECT_FALSE(window->HeaderPanel()->isVisible()) << "a method page carries its own header";

  Click("Analýza tržního nájemného"_cp);
  EXPECT_TRUE(window->HeaderPanel()->isVisible());
  EXPECT_FALSE(window->UseCheckBox()->isVisible());
  // The window has two places for a section, and just one is visible: the plain panel for pages
  // that don't scroll, the scroll box for the others.
  EXPECT_TRUE(window->PlainPanel()->isVisible());
  EXPECT_FALSE(window->ScrollBox()->isVisible());
  EXPECT_EQ(factoryLog.lastControl->parentWidget(), window->PlainPanel());

  Click("Přehled jednotek - \nbudoucí stav"_cp);
  // In the header the caption becomes one line: the space before the break and the break itself
  // come out as three spaces.
  EXPECT_EQ(Header(), "Přehled jednotek -   budoucí stav");
  EXPECT_TRUE(window->ScrollBox()->isVisible());
  auto* empty = dynamic_cast<TKXRiiFrame*>(window->CurrentSectionFrame());
  ASSERT_NE(empty, nullptr) << "a page whose frame is not there yet shows an empty frame";
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(empty->parentWidget(), window->ScrollBox()->Content());
}

// A page that does not scroll takes the panel's whole size from its first show, and keeps it
// when the window changes its size.
TEST_F(PosudekBarTest, APlainPageFillsItsPanelFromTheFirstShow) {
  // The window gets its size before the page is built, so the panel is laid out by the time the
  // page first shows.
  window->resize(1200, 800);
  QApplication::processEvents();
  Click("Analýza tržního nájemného"_cp);
  QApplication::processEvents();
  ASSERT_TRUE(factoryLog.lastControl);
  EXPECT_EQ(factoryLog.lastControl->geometry(), window->PlainPanel()->rect());
  // Equality alone would also hold for a tiny panel and a tiny page; this proves that both are
  // really wide.
  EXPECT_GT(factoryLog.lastControl->width(), 700);
  window->resize(1400, 900);
  QApplication::processEvents();
  EXPECT_EQ(factoryLog.lastControl->size(), window->PlainPanel()->size());
  SaveShot(window->grab(), "taxaro_posudekbar_plain_page.png");
}

TEST_F(PosudekBarTest, AClickWhileASectionIsBuiltIsIgnored) {
  // The hook runs inside the factory, in the middle of the first click. It calls the click handler
  // directly, which must return without building "recap" or changing the current entry.
  factoryLog.whileBuilding = [this] {
    EXPECT_TRUE(window->IsBusy());
    window->dxSideBar1ItemClick(&Bar(), Entry("Rekapitulace"));
  };
  Click("Nález a místopis"_cp);
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "findings"}));
  EXPECT_EQ(factoryLog.lastFrame->GetDataObject(), review->GetRootData().GetDataObject("Nalez"));
  EXPECT_FALSE(window->IsBusy());
  EXPECT_EQ(Bar().currentItem(), Entry("Nález a místopis"_cp));
}

TEST_F(PosudekBarTest, AnEditThatRefusesItsValueKeepsTheSection) {
  QPointer<TTestSectionFrame> title = factoryLog.lastFrame;
  // Being typed into, with a value it refuses.
  title->edit->SetEdited();
  title->edit->accepts = false;
  title->edit->setFocus();
  // The edit must really hold the window's focus, or the click would have no unfinished typing to
  // deal with.
  ASSERT_EQ(window->focusWidget(), title->edit);
  Click("Rekapitulace");
  EXPECT_TRUE(title);
  EXPECT_EQ(window->CurrentSectionFrame(), title.data());
  EXPECT_EQ(factoryLog.built, std::vector<std::string>{"title"});
  EXPECT_EQ(Bar().currentRow(), 0) << "the bar marks the section on screen";
  EXPECT_EQ(Header(), "Titulní strana");
  EXPECT_FALSE(window->IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The same click works once the value is accepted, so the refusal left no busy state or lock
  // behind.
  title->edit->accepts = true;
  Click("Rekapitulace");
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "recap"}));
}

TEST_F(PosudekBarTest, AFailingFactoryIsShownAndTheWindowStaysUsable) {
  MessageSink messages;
  Click("Chybná stránka"_cp);
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The message names the page by its caption and puts the text of the exception in brackets.
  EXPECT_EQ(messages.Shown()[0].text, "Došlo k neočekávané chybě při vytváření rámce Chybná stránka.\r\n"
                                      "Vytváření rámce skončilo s chybou: [rámec nelze sestavit]."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONWARNING));
  EXPECT_FALSE(window->IsBusy());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window->CurrentSectionFrame(), nullptr);

  Click("Rekapitulace");
  // "failing" is in the log although its factory threw, so the attempt was made; the next click
  // then builds normally.
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "failing", "recap"}));
  EXPECT_EQ(window->CurrentSectionFrame(), factoryLog.lastFrame.data());
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// Needs no window, as the text is made from the reason alone.
TEST(PosudekBarMessagesTest, TheNavigationFailureNamesItsReason) {
  EXPECT_EQ(NavigationFailureText("chyba"), "Došlo k neočekávané chybě při vytváření navigačního panelu.\r\n"
                                            "Vytváření navigačního panelu skončilo s chybou: [chyba]."_cp);
}

TEST_F(PosudekBarTest, ARebuildLeavesOutAHiddenPageAndKeepsTheSectionOnScreen) {
  Click("Nález a místopis"_cp);
  QPointer<TTestSectionFrame> findings = factoryLog.lastFrame;
  // Page 3, the one on screen, leaves the bar while page 30 joins it, so the number of entries
  // stays the same.
  review->SetInterfaceItemShown(3, false);
  review->SetInterfaceItemShown(30, true);
  window->RebuildNavigation(false);
  EXPECT_EQ(Bar().count(), kListedPages);
  EXPECT_EQ(TKXSectionSideBar::CaptionOf(Bar().item(1)), AnsiToQString("Přehled jednotek - \nbudoucí stav"_cp));
  EXPECT_EQ(TKXSectionSideBar::CaptionOf(Bar().item(kListedPages - 2)), "Supervize");
  // The section survives although its own entry is gone, and the log shows that it was not built
  // again.
  EXPECT_TRUE(findings);
  EXPECT_EQ(window->CurrentSectionFrame(), findings.data());
  EXPECT_EQ(factoryLog.built, (std::vector<std::string>{"title", "findings"}));
}

TEST_F(PosudekBarTest, ANewSectionIsScaledOnceByTheZoom) {
  Globals->ZoomPercentage = 125;
  Click("Rekapitulace");
  // The unscaled frame is 200 by 100, so 125 percent gives 250 by 125. Scaling a second time would
  // make the width about 312.
  EXPECT_EQ(factoryLog.lastFrame->size(), QSize(250, 125));
  EXPECT_EQ(factoryLog.lastFrame->edit->geometry(), QRect(13, 13, 150, 28));
  // Back at 100 percent a new section has its plain size, so the earlier factor doesn't carry
  // over.
  Globals->ZoomPercentage = 100;
  Click("Nález a místopis"_cp);
  EXPECT_EQ(factoryLog.lastFrame->size(), QSize(200, 100));
}

TEST_F(PosudekBarTest, ClosingAsksThroughTheServicesAndFreesTheWindow) {
  services.allowClose = false;
  // close() returns false when the window refuses to close, here because the services said no.
  EXPECT_FALSE(window->close());
  ASSERT_EQ(services.asked.size(), 1u);
  EXPECT_EQ(services.asked[0].first, window.get());
  EXPECT_EQ(services.asked[0].second, review.get());
  // Starts with another action, so caFree can only come from FormClose.
  TCloseAction action = caHide;
  window->FormClose(window.get(), action);
  EXPECT_EQ(action, caFree);
}

TEST_F(PosudekBarTest, LooksLikeASideBarBesideItsSection) {
  review->FindInterfaceItem(1)->caption = "Titulní strana"_cp;
  Click("Rent Roll");
  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  SaveShot(picture, "taxaro-appwindow-bar.png");
  // The bar's gradient runs from navy at its left edge.
  const QColor left = picture.pixelColor(2, picture.height() / 2);
  // Bounds instead of one exact colour: a pixel two columns in has already moved a little along
  // the gradient.
  EXPECT_LT(left.red(), 40);
  EXPECT_LT(left.green(), 40);
  EXPECT_GT(left.blue(), 100);
}

}  // namespace
