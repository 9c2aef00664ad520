/*
 * Drives the filings window over a store in a temporary folder and a fake service, and checks the
 * filter, the refresh, the reason of a refusal and deletion. SetUp fills the store with filings
 * whose ages lie around the filter's limits, and the tests then act on the window's controls and
 * read back the rows, the store and the saved file. Changes live in memory until they are saved,
 * so a second TPodatelna loaded from the same folder shows what really reached the disk. Checks
 * that need the service come last in their tests, so the rest still runs where no server can
 * start.
 */
#include "services/banks/forms/HBPodatelna.h"

#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/lists/KXListView.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/services/banks/PodatelnaTestService.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using banktest::PodatelnaTestService;

// A left click on the radio button, as the mouse gives it.
void Choose(TKXRadioButton* button) {
  // The events go straight to the button and are handled before sendEvent returns, so the window
  // need not be shown first.
  const QPointF centre(button->width() / 2.0, button->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  // The set of held buttons is the state after the event: the left one on the press, none on the
  // release.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(button, &release);
}

// A store of five filings: today's accepted, a refused one of six days ago, one of seven, one of
// thirty-one days ago and one whose date does not read; the fake service answers states and
// reasons.
class HBPodatelnaTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder has to be set before the load, which also has to come before any filing is added
    // to the store.
    podatelna.DataFolder = dir.Path() + "/";
    podatelna.IsOffline = [] { return false; };
    LoadPodatelnaData(podatelna);
    // Read once, so all ages are counted from the same day. Six and seven days lie on the two
    // sides of the week's limit, and thirty-one days lies outside the month.
    const TKXDateTime today = Today();
    const struct {
      std::uint32_t id;
      const char* state;
      std::string date;
    } filings[] = {{11, "Prevzato", today.DateToString(edfDot).c_str()},
                   {12, "Odmitnuto", (today - 6).DateToString(edfDot).c_str()},
                   {13, "KValidaci", (today - 7).DateToString(edfDot).c_str()},
                   {14, "Podepsáno", (today - 31).DateToString(edfDot).c_str()},
                   {15, "Založeno", "nikdy"}};
    for (const auto& filing : filings) {
      AddFiling(podatelna, filing.id, "12/24/" + std::to_string(filing.id), "Jan Novák"_cp, cp1250::FromUtf8(filing.state));
      // AddFiling is given no date, so the age that each filing needs for the filter is written
      // afterwards.
      Filing(filing.id).SetString("Datum podání"_cp, filing.date.c_str());
    }
    // Without a server the fixture is still usable; each test skips by itself when it comes to the
    // part that calls the service.
    if (service.Running())
      service.Server().SetHandler([this](const LocalHttpsServer::Request& request) {
        asked.push_back(request.Header("SOAPAction"));
        // Only the question for a reason gets one, under the id 12 of the refused filing. Any
        // other request is told that the filing was accepted, whichever filing it asks about.
        if (request.Header("SOAPAction").find("Podani_Filter_Podatelna") != std::string::npos)
          return LocalHttpsServer::Page{"<ID>12</ID><DuvodOdmitnuti>Chybí podpis znalce</DuvodOdmitnuti>", 200};
        return LocalHttpsServer::Page{"<ID_PodaniStav>Prevzato</ID_PodaniStav>", 200};
      });
  }

  // Returns the first filing with the id in the store's order, which matters when a submission is
  // stored twice. The reference points into the store itself, so writing through it changes what
  // the window and a save will see.
  TKXDataObject& Filing(std::uint32_t id) {
    TKXList& all = *podatelna.Store()->GetList("Podání"_cp);
    for (std::uint16_t i = 0; i < all.GetCount(); ++i) {
      auto* filing = static_cast<TKXDataObject*>(all.GetItem(i));
      if (filing->GetDword("Id podání"_cp) == id) return *filing;
    }
    // Throwing makes a missing filing fail the test at once, with no null to be dereferenced by
    // the caller.
    throw std::out_of_range("no filing");
  }

  // Gives the second column in the order shown, so a comparison checks both the filter and the
  // sequence of the rows.
  std::vector<std::string> Rows(TFHBPodatelna& window) {
    std::vector<std::string> rows;
    QTreeWidget* lines = window.KXListView1->Lines();
    for (int i = 0; i < lines->topLevelItemCount(); ++i) rows.push_back(lines->topLevelItem(i)->text(1).toStdString());
    return rows;
  }

  // The row is counted from 0 among the lines now shown, not by filing id, so the filter must be
  // settled first.
  void Focus(TFHBPodatelna& window, int row) { window.KXListView1->SetItemFocused(window.KXListView1->Item(row)); }

  TempDir dir;
  MessageSink messages;
  PodatelnaTestService service;
  TPodatelna podatelna;
  std::vector<std::string> asked;
};

TEST_F(HBPodatelnaTest, TheFilterShowsTheFilingsOfTheirAgeAndTheRefreshAsksForTheLastWeek) {
  TFHBPodatelna window(podatelna);
  EXPECT_EQ(window.windowTitle(), AnsiToQString("Přehled podání na iPodatelnu ČSOB"_cp));
  ASSERT_EQ(window.KXListView1->ColumnCount(), 5);
  EXPECT_EQ(window.KXListView1->Lines()->headerItem()->text(4), AnsiToQString("Stav podání"_cp));
  // Brings the stored filter into the radio group, which also fills the list.
  window.KXGroupBox1->ChangeData(false);
  // The week is today and the six days before it: the filing of six days ago is in, the one of
  // seven is out.
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"12/24/11", "12/24/12"})) << "the stored filter: last week";
  Choose(window.KXRadioButton3);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"12/24/11", "12/24/12", "12/24/13"}));
  // The choice goes into the store as soon as the button is clicked, without waiting for the
  // window to close.
  EXPECT_EQ(podatelna.Store()->GetByte("Filtr"), 2);
  Choose(window.KXRadioButton1);
  EXPECT_EQ(Rows(window).size(), 5u) << "a date that does not read shows under all only";
  window.resize(window.width(), 360);
  window.show();
  QApplication::processEvents();
  SaveShot(window.grab(), "hb-podatelna.png");

  if (!service.Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  Choose(window.KXRadioButton2);
  window.KXButton1Click();
  EXPECT_EQ(asked.size(), 2u) << "today's and six days' old filings only";
  // The refused filing turns to accepted because the fake service gives that state to every state
  // request; its icon has to change with it.
  EXPECT_EQ(std::string(Filing(12).GetString("Stav podání"_cp).c_str()), "Prevzato");
  EXPECT_EQ(Filing(12).GetDword("Ikona"), 1u);
  // A fresh object reads the file, so the check cannot be met by the state still held in memory.
  TPodatelna reloaded;
  reloaded.DataFolder = podatelna.DataFolder;
  LoadPodatelnaData(reloaded);
  EXPECT_EQ(static_cast<TKXDataObject*>(reloaded.Store()->GetList("Podání"_cp)->GetItem(1))->GetDword("Ikona"), 1u)
      << "the refreshed states are saved";
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(HBPodatelnaTest, ThePopupAndTheDoubleClickTellTheReasonOfARefusal) {
  TFHBPodatelna window(podatelna);
  window.KXGroupBox1->ChangeData(false);
  // Row 0 is the accepted filing 11 and row 1 the refused filing 12; the item for the reason
  // depends on the focused row.
  Focus(window, 0);
  window.KXPopupMenu1Popup();
  EXPECT_TRUE(window.Aktualizovat1->isEnabled());
  EXPECT_FALSE(window.Odmitnuti1->isEnabled());
  window.KXPopupMenu1->close();
  Focus(window, 1);
  window.KXPopupMenu1Popup();
  EXPECT_TRUE(window.Odmitnuti1->isEnabled());
  SaveShot(window.KXPopupMenu1->grab(), "hb-podatelna-popup.png");
  window.KXPopupMenu1->close();

  if (!service.Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  window.KXListView1DblClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Důvod odmítnutí podání"_cp);
  EXPECT_EQ(messages.Shown()[0].text, "Chybí podpis znalce"_cp);
  Focus(window, 0);
  window.KXListView1DblClick();
  // The count covers both double clicks, so it stays at 1 when the second one shows nothing.
  EXPECT_EQ(messages.Shown().size(), 1u) << "a filing that was not refused has no reason";
}

TEST_F(HBPodatelnaTest, DeleteRemovesTheFilingFromTheStoreOnceAndZavritSavesIt) {
  AddFiling(podatelna, 12, "12/24/12", "", "Odmitnuto");  // the same submission twice
  Filing(12).SetString("Datum podání"_cp, Today().DateToString(edfDot));
  // Writes all six filings to the file, the count that a close without saving must leave there.
  SavePodatelnaData(podatelna);
  // Counts through a newly loaded object, so it tells the number in the file and not the one in
  // podatelna.
  const auto storedCount = [this] {
    TPodatelna reloaded;
    reloaded.DataFolder = podatelna.DataFolder;
    LoadPodatelnaData(reloaded);
    return reloaded.Store()->GetList("Podání"_cp)->GetCount();
  };
  // The pass without saving has to come first, since the other one leaves only four filings in the
  // file.
  for (const bool zavrit : {false, true}) {
    SCOPED_TRACE(zavrit);
    {
      // The inner block destroys the window before the store is loaded again below, so no row
      // refers to a replaced filing.
      TFHBPodatelna window(podatelna);
      Choose(window.KXRadioButton1);
      Focus(window, 1);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
      // The key goes to the inner tree, the widget that would have the keyboard focus, and not to
      // the list control around it.
      QApplication::sendEvent(window.KXListView1->Lines(), &press);
      // One Delete takes out both records with id 12, so 6 - 2 = 4, in memory only at this point.
      EXPECT_EQ(podatelna.Store()->GetList("Podání"_cp)->GetCount(), 4) << "both filings of the submission are gone";
      window.show();
      if (zavrit)
        QTest::mouseClick(window.KXButton2, Qt::LeftButton);
      else
        window.close();
      EXPECT_FALSE(window.isVisible());
    }
    // Only "Zavřít" writes the store; the window's own close leaves the file as it was.
    EXPECT_EQ(storedCount(), zavrit ? 4 : 6);
    // Brings the two deleted filings back from the unsaved file, so the second pass also starts
    // from six.
    LoadPodatelnaData(podatelna);
  }
}

}  // namespace
