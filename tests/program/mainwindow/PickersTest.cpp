/*
 * Drives the tool window for colours and borders, the municipality list and the folder chooser
 * through their real widgets, and checks the number or text each hands back. Some tests build the
 * window themselves and click or press keys on it directly. The others call a function that shows
 * its window and returns only once it is answered, so they first queue a zero-delay timer, which
 * fires in that window's event loop, finds it among the application's top-level widgets and
 * answers it. Queuing must therefore come before the call.
 */
#include "program/mainwindow/dialogs/ColourPicker.h"
#include "program/mainwindow/dialogs/FolderChooser.h"
#include "program/mainwindow/dialogs/MunicipalityChoice.h"
#include "program/mainwindow/dialogs/MunicipalityPicker.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The two colour modes share Panel1 and differ in the title, while the borders use Panel2. The
// added seven keeps the result of tag 0 apart from a plain 0: it ends as 7, tag 14 as 21 and tag
// 50 as 57.
TEST(ToolWinTest, TheModeChoosesThePanelAndAClickGivesTheTagPlusSeven) {
  const struct {
    int mode;
    const char* caption;
    int clickedTag;
    int result;
  } cases[] = {{TToolWin::Highlight, "Barva zvýraznění"_cp, 14, 21},
               {TToolWin::FontColour, "Barva písma"_cp, 0, 7},
               {TToolWin::Borders, "Obrysy", 50, 57}};
  for (const auto& c : cases) {
    TToolWin window;
    window.Setup(c.mode, nullptr);
    EXPECT_EQ(window.windowTitle(), AnsiToQString(c.caption));
    const bool borders = c.mode == TToolWin::Borders;
    // The window is never shown here, so isVisible() would be false for both panels; isHidden()
    // tells which one was hidden explicitly.
    EXPECT_EQ(window.Panel1->isHidden(), borders);
    EXPECT_EQ(window.Panel2->isHidden(), !borders);
    window.Button(c.clickedTag)->click();
    EXPECT_EQ(window.result(), c.result) << c.caption;
  }
}

TEST(ToolWinTest, TheButtonsStandInTheirRows) {
  TToolWin window;
  window.Setup(TToolWin::FontColour, nullptr);
  // Row 2, column 1 is colour 14; row 1, column 3 of the borders is 50.
  EXPECT_EQ(window.Button(14)->y(), window.Button(5)->y());
  // Tag 14 stands left of tag 5 in the same row, so the tags do not follow the order of the
  // layout.
  EXPECT_LT(window.Button(14)->x(), window.Button(5)->x());
  EXPECT_GT(window.Button(14)->y(), window.Button(0)->y());
  EXPECT_EQ(window.Button(50)->y(), window.Button(47)->y());
  EXPECT_GT(window.Button(50)->x(), window.Button(48)->x());
}

TEST(ObceTest, EnterOnTheSelectedRowChoosesItsItem) {
  // The record of nulls ends the list and gives no row: four records make three rows.
  const TObecRecord records[] = {{"Vinohrady", "Praha", "Praha", 41, "Praha", 12000},
                                 {"Žižkov"_cp, "Praha", "Praha", 42, "Praha", 13000},
                                 {"Karlín"_cp, "Praha", "Praha", 43, "Praha", 18600},
                                 {nullptr, nullptr, nullptr, 0, nullptr, 0}};
  TFObce picker;
  picker.FillList(records);
  ASSERT_EQ(picker.KXListView1->topLevelItemCount(), 3);
  EXPECT_EQ(picker.KXListView1->topLevelItem(1)->text(0), "Žižkov");
  EXPECT_EQ(picker.KXListView1->topLevelItem(2)->text(4), "18600");

  // This press must come before a row is made current, since the result is still untouched and 0
  // shows that Enter alone chose nothing.
  QTest::keyClick(&picker, Qt::Key_Return);
  EXPECT_EQ(picker.GetModalResult(), 0) << "nothing chosen without a selected row";
  picker.KXListView1->setCurrentItem(picker.KXListView1->topLevelItem(1));
  QTest::keyClick(&picker, Qt::Key_Return);
  // The result carries the record's code, 42, and not the row's index, 1.
  EXPECT_EQ(picker.GetModalResult(), TFObce::kChoiceBase + 42);
}

// The lexicon's municipalities of one name go to the list, which answers with the chosen one's code.
TEST(ObceTest, TheLexiconsMunicipalitiesAreOfferedInTheListAndItsResultComesBack) {
  const std::vector<LexikonObecRecord> municipalities = {{"Lhota", "Kladno", "Středočeský"_cp, 532401, "Lhota u Kladna"},
                                                         {"Lhota", "Zlín"_cp, "Zlínský"_cp, 585441, "Lhota u Zlína"_cp},
                                                         {"Lhota", "Plzeň-jih"_cp, "Plzeňský"_cp, 557471, nullptr}};
  // pick < 0 closes the list without a choice.
  auto answer = [](int pick) {
    // The pick is captured by value because the timer runs after answer() has returned.
    QTimer::singleShot(0, [pick] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* picker = dynamic_cast<TFObce*>(top);
        if (!picker || !picker->isVisible()) continue;
        ASSERT_EQ(picker->KXListView1->topLevelItemCount(), 3);
        const QTreeWidgetItem* zlin = picker->KXListView1->topLevelItem(1);
        EXPECT_EQ(zlin->text(0), QString::fromUtf8("Lhota u Zlína"));
        EXPECT_EQ(zlin->text(1), "Lhota");
        EXPECT_EQ(zlin->text(2), QString::fromUtf8("Zlín"));
        EXPECT_EQ(zlin->text(3), QString::fromUtf8("Zlínský"));
        // The third record has a null last field, which shows as an empty first column.
        EXPECT_EQ(picker->KXListView1->topLevelItem(2)->text(0), "");
        if (pick < 0) {
          picker->close();
          return;
        }
        picker->KXListView1->setCurrentItem(picker->KXListView1->topLevelItem(pick));
        QTest::keyClick(picker, Qt::Key_Return);
      }
    });
  };
  answer(1);
  EXPECT_EQ(ChooseMunicipalityFromList(municipalities), TFObce::kChoiceBase + 585441);
  answer(-1);
  // Any result below kChoiceBase means that no municipality was chosen.
  EXPECT_LT(ChooseMunicipalityFromList(municipalities), TFObce::kChoiceBase);
}

TEST(ChooseFolderTest, CancelKeepsTheTextAndOkTakesTheChosenFolder) {
  TempDir dir;
  auto answer = [](const char* button, const std::string& folder) {
    QTimer::singleShot(0, [button, folder] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* chooser = dynamic_cast<TFDirectories*>(top);
        if (!chooser || !chooser->isVisible()) continue;
        // With no folder given the chooser stays where it opened, as the cancelled case needs.
        if (!folder.empty()) chooser->SetCurrentFolder(QString::fromStdString(folder));
        for (QPushButton* push : chooser->findChildren<QPushButton*>())
          if (push->text() == AnsiToQString(button)) push->click();
      }
    });
  };
  // Nothing creates this folder, so the cancelled case also shows that a path missing on the disk
  // is left as it was.
  TKXString missing((dir.Path() + "/chybi").c_str());
  answer("Zrušit"_cp, "");
  ChooseFolder(missing);
  EXPECT_EQ(missing, TKXString((dir.Path() + "/chybi").c_str()));

  TKXString chosen(dir.Path().c_str());
  answer("OK", "/usr");
  ChooseFolder(chosen);
  EXPECT_EQ(chosen, TKXString("/usr"));
}

}  // namespace
