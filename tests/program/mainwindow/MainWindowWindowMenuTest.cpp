/*
 * Tests the window menu of a running main window through the menu's own actions rather than
 * through the code that fills it. Documents and tool windows are registered with the object behind
 * Status(), the menu is opened so that its list is rebuilt, and its entries are compared as plain
 * strings. Triggering an entry must then activate or show the matching window. The last test
 * checks where minimised document frames are placed. Document entries come before tool windows, so
 * the tests can address entries by position.
 */
#include "WindowCommandsFixture.h"

#include "program/mainwindow/dialogs/CalendarForm.h"
#include "framework/controls/KXForm.h"
#include "services/maps/forms/LexikonForm.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/framework/document/DocumentTesting.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <string>
#include <vector>

namespace {

class MainWindowWindowMenuTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    TTestDocument::RegisterClass();
  }

  TKXForm* AddDocument(const char* caption) {
    auto* document = new TTestDocument;
    document->SetWritten(true);
    document->window = new TKXForm();
    document->window->setWindowTitle(AnsiToQString(caption));
    Status().InsertDocWnd(document->window, document);
    Status().ShowWindow(document->window);
    return document->window;
  }

  // The menu as it shows when it opens: captions, "-" for a separator, "*" before a checked item.
  std::vector<std::string> OpenedMenu() const {
    // Hiding first makes the next popup a real opening, which is when the list is rebuilt. popup()
    // returns at once, unlike exec(), so the actions can be read while the menu is still up.
    window->Okno1->hide();
    window->Okno1->popup(window->mapToGlobal(QPoint(200, 30)));
    QCoreApplication::processEvents();
    std::vector<std::string> shown;
    for (QAction* item : window->Okno1->actions())
      shown.push_back(item->isSeparator() ? "-" : (item->isChecked() ? "*" : "") + Utf8Of(item->text()));
    return shown;
  }

  // Tool windows are unregistered before they are deleted, so Status() is not left with a dangling
  // pointer, and both happen before the base fixture tears down.
  void TearDown() override {
    window->Okno1->hide();
    for (TKXForm* tool : tools) {
      Status().DeletePopupWnd(tool);
      delete tool;
    }
    WindowCommandsFixture::TearDown();
  }

  // Holds just the tool windows a test creates itself; TearDown deletes them.
  std::vector<TKXForm*> tools;
};

TEST_F(MainWindowWindowMenuTest, TheMenuListsTheDocumentWindowsAndTheToolWindowsAfterASeparator) {
  AddDocument("Posudek - Rodinný dům.pos"_cp);
  TKXForm* second = AddDocument("Text - zápis & poznámky.rtf"_cp);
  const std::vector<std::string> fixed = {"&Kaskáda", "&Dlaždice", "&Uspořádat ikony", "-"};

  std::vector<std::string> expected = fixed;
  // The window added last is the active one, hence the star. The ampersand is doubled because a
  // single one in a menu text marks a shortcut letter.
  expected.insert(expected.end(), {"Posudek - Rodinný dům.pos", "*Text - zápis && poznámky.rtf"});
  EXPECT_EQ(OpenedMenu(), expected) << "no tool window, no separator after the documents";

  auto* tool = new TKXForm();
  tool->setWindowTitle(AnsiToQString("Kalkulačka"_cp));
  tools.push_back(tool);
  Status().InsertPopupWnd(tool);
  expected.insert(expected.end(), {"-", "Kalkulačka"});
  EXPECT_EQ(OpenedMenu(), expected) << "opening it again rebuilds the list without doubling it";
  Keep(*window->Okno1, "window-menu");
  window->Okno1->hide();

  EXPECT_EQ(Status().GetActiveWindow(), second);
  // The four fixed entries take indexes 0 to 3, so index 4 is the first document.
  window->Okno1->actions()[4]->trigger();
  QCoreApplication::processEvents();
  // The workspace knows the surrounding frame, not the document window itself, so the comparison
  // needs the parent.
  auto* firstFrame = qobject_cast<QMdiSubWindow*>(Status().GetDocWindow(0)->parentWidget());
  EXPECT_EQ(window->WorkSpace()->activeSubWindow(), firstFrame) << "the listed window is shown and made active";
  EXPECT_EQ(Status().GetActiveWindow(), Status().GetDocWindow(0));
  EXPECT_EQ(OpenedMenu()[4], "*Posudek - Rodinný dům.pos");
}

// The calendar and the lexicon are kept once used and listed once among the tool windows;
// chosen there they come back, now without blocking the program.
TEST_F(MainWindowWindowMenuTest, TheCalendarAndTheLexikonStayListedOnceUsedAndComeBackFromTheMenu) {
  AddDocument("Posudek.pos");
  const auto closeModal = [](QWidget* modal) { modal->close(); };
  // The handler must be set before the click, as a modal dialog would otherwise hold up the test.
  WhenModalOpens(closeModal);
  window->Tools().Kalend1Click();
  WhenModalOpens([](QWidget* modal) { dynamic_cast<TFLexikon&>(*modal).ButtonZavrit->click(); });
  window->Tools().LexikonClick();
  WhenModalOpens(closeModal);
  window->Tools().Kalend1Click();
  const std::vector<std::string> shown = OpenedMenu();
  ASSERT_GE(shown.size(), 3u);
  // A calendar listed twice would push the separator out of the last three entries and fail here.
  EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
            (std::vector<std::string>{"-", "Kalendář", "Lexikon měst a obcí ČR"}));
  Keep(*window->Okno1, "window-menu-kept-tools");
  window->Okno1->hide();

  for (const char* caption : {"Kalendář"_cp, "Lexikon měst a obcí ČR"_cp}) {
    TKXForm* tool = nullptr;
    for (int i = 0; i < Status().PopupWindowCount(); ++i)
      if (Status().GetPopupWindow(i)->windowTitle() == AnsiToQString(caption)) tool = Status().GetPopupWindow(i);
    ASSERT_NE(tool, nullptr) << caption;
    EXPECT_FALSE(tool->isVisible()) << caption;
    // Called for its effect of rebuilding the actions; the returned list is not needed.
    OpenedMenu();
    window->Okno1->hide();
    for (QAction* item : window->Okno1->actions())
      if (item->text() == AnsiToQString(caption)) item->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tool->isVisible()) << caption;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << caption;
    Keep(*tool, tool == window->Tools().Calendar() ? "kept-calendar" : "kept-lexikon");
    tool->close();
    EXPECT_FALSE(tool->isVisible()) << caption;
    EXPECT_EQ(Status().PopupWindowCount(), 2) << "closing hides it, it stays listed";
  }
}

TEST_F(MainWindowWindowMenuTest, ArrangingIconsLinesTheMinimisedWindowsUpAlongTheBottom) {
  AddDocument("a");
  AddDocument("b");
  AddDocument("c");
  // Creation order keeps indexes 0, 1 and 2 on a, b and c, whichever is active.
  const QList<QMdiSubWindow*> frames = window->WorkSpace()->subWindowList(QMdiArea::CreationOrder);
  frames[0]->showMinimized();
  frames[2]->showMinimized();
  window->Uspodatikony1->trigger();
  const int bottom = window->WorkSpace()->viewport()->height();
  // QRect::bottom() is top + height - 1: a top of 570 and height of 30 give 599, so one is added
  // to reach 600.
  EXPECT_EQ(frames[0]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(frames[0]->x(), 0);
  EXPECT_EQ(frames[2]->geometry().bottom() + 1, bottom);
  // The unminimised b takes no slot, so c sits directly beside a.
  EXPECT_EQ(frames[2]->x(), frames[0]->width());
  EXPECT_FALSE(frames[1]->isMinimized());
}

}  // namespace
