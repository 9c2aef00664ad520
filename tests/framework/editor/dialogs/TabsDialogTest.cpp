/*
 * Works the tabs form through its widgets and compares the first paragraph's stops afterwards.
 * KXButton1 adds a stop from the position box and the radio buttons, KXButton2 changes the
 * selected one, KXButton3 deletes it and KXButton4 clears the list. These edits stay in the form
 * until KXButton5 accepts them, together with the default step in the second number box. KXButton6
 * closes the form without applying that step.
 */
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXTabsDlg.h"
#include "framework/editor/dialogs/MTabsDlg.h"
#include "framework/editor/dialogs/WPUnits.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <memory>
#include <set>
#include <utility>

namespace {

// Gives the first paragraph a left stop at 1134 twips and a decimal one at 5000, and leaves the
// second paragraph without stops.
class TabsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"Položka\tcena"_cp, "Další"_cp});
    TParagraph* first = text.Document().Body.First();
    TTextHeader& header = text.Header();
    first->Attr.Tabs.set(std::size_t(header.AddTab({1134, tkLeft})));
    first->Attr.Tabs.set(std::size_t(header.AddTab({5000, tkDecimal})));
    dialog.RichText = &text;
  }

  std::unique_ptr<TFTabsDlg> Open() { return std::unique_ptr<TFTabsDlg>(dialog.CreateForm()); }

  static void Type(TDialogNumberBox* box, const char* value) {
    // Without the selection the typed digits would be added to the position already shown.
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), value);
  }

  std::set<std::pair<int, int>> Stops() {
    std::set<std::pair<int, int>> stops;
    const TParagraph* first = text.Document().Body.First();
    // The header's table serves the whole document, so the paragraph's bits decide which slots are
    // its own.
    for (std::size_t slot = 0; slot < text.Header().Tabs().size(); ++slot)
      if (first->Attr.Tabs.test(slot)) stops.insert({text.Header().Tabs()[slot].Pos, text.Header().Tabs()[slot].Kind});
    return stops;
  }

  TWPRichText text;
  TKXTabsDlg dialog;
};

TEST_F(TabsDialogTest, ListsTheStopsOfTheParagraph) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Tabulátory"));
  ASSERT_EQ(form->KXListBox1->count(), 2);
  EXPECT_EQ(form->KXListBox1->item(0)->text(), "    2,00 cm");
  // 5000 twips are 8.819 cm, shown with two decimals and a decimal comma.
  EXPECT_EQ(form->KXListBox1->item(1)->text(), "    8,82 cm");
  EXPECT_EQ(form->KXListBox1->currentRow(), 0);
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "2,00");
  EXPECT_TRUE(form->KXRadioButton1->isChecked());
  EXPECT_EQ(form->KXDoubleEdit2->Text(), "1,27");
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "tabs-dialog")), 8);

  // Selecting a line loads its stop into the position box and checks the radio button of its kind,
  // here decimal.
  form->KXListBox1->setCurrentRow(1);
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "8,82");
  EXPECT_TRUE(form->KXRadioButton4->isChecked());
}

TEST_F(TabsDialogTest, AppliesAddedChangedAndDeletedStops) {
  auto form = Open();
  // Change the first stop to 3 cm on the right.
  Type(form->KXDoubleEdit1, "3");
  QTest::mouseClick(form->KXRadioButton2, Qt::LeftButton);
  // A change replaces the line where it is, so the stop moved to 3 cm stays in row 0.
  QTest::mouseClick(form->KXButton2, Qt::LeftButton);
  EXPECT_EQ(form->KXListBox1->item(0)->text(), "    3,00 cm");
  // Add one at 4 cm in the centre; adding it again does nothing.
  Type(form->KXDoubleEdit1, "4");
  QTest::mouseClick(form->KXRadioButton3, Qt::LeftButton);
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  EXPECT_EQ(form->KXListBox1->count(), 3);
  // Delete the decimal stop; the line before it is selected.
  form->KXListBox1->setCurrentRow(1);
  // The added stop went to the end, not into position order: the lines read 3, 8.82 and 4 cm,
  // which leaves the decimal stop in row 1.
  QTest::mouseClick(form->KXButton3, Qt::LeftButton);
  EXPECT_EQ(form->KXListBox1->count(), 2);
  EXPECT_EQ(form->KXListBox1->currentRow(), 0);
  Type(form->KXDoubleEdit2, "2");
  // Switched on only before OK, to see that stops from the form are stored unrounded and that the
  // flag is still set afterwards.
  text.Header().RoundTabs = true;
  QTest::mouseClick(form->KXButton5, Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Stops(), (std::set<std::pair<int, int>>{{WPCentimeterToTwips(3), tkRight}, {WPCentimeterToTwips(4), tkCenter}}));
  // The default step of 2 cm becomes 1134 twips.
  EXPECT_EQ(text.Header().TabDefault, 1134);
  EXPECT_TRUE(text.Header().RoundTabs);
}

TEST_F(TabsDialogTest, ClearingAllAndAddingAgainKeepsTheStop) {
  auto form = Open();
  QTest::mouseClick(form->KXButton4, Qt::LeftButton);
  EXPECT_EQ(form->KXListBox1->count(), 0);
  Type(form->KXDoubleEdit1, "2");
  QTest::mouseClick(form->KXRadioButton1, Qt::LeftButton);
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  ASSERT_EQ(form->KXListBox1->count(), 1);
  // The line carries its entry number as user data. Getting 0 back, not a new number, shows that
  // the cleared stop was revived, so OK leaves it in place.
  EXPECT_EQ(form->KXListBox1->item(0)->data(Qt::UserRole).toInt(), 0);  // bound to the paragraph's stop
  form->KXButton5->click();
  EXPECT_EQ(Stops(), (std::set<std::pair<int, int>>{{1134, tkLeft}}));
}

TEST_F(TabsDialogTest, AnEmptyParagraphStartsWithALeftStopAtZero) {
  // The two paragraphs take up positions 0 to 18, so 20 lies past the end; the test relies on the
  // caret landing in the second one, which has no stops.
  text.SetCPPosition(20);
  auto form = Open();
  EXPECT_EQ(form->KXListBox1->count(), 0);
  EXPECT_TRUE(form->KXRadioButton1->isChecked());
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "0,00");
  // Changing and deleting need a selected line, and an empty list has none.
  EXPECT_FALSE(form->KXButton2->isEnabled());
  EXPECT_FALSE(form->KXButton3->isEnabled());
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);  // a stop at 0 is refused
  EXPECT_EQ(form->KXListBox1->count(), 0);
  Type(form->KXDoubleEdit2, "abc");
  // Leaving this way keeps the step at 720. Had it been applied, text that is no number would have
  // set 1440.
  QTest::mouseClick(form->KXButton6, Qt::LeftButton);
  EXPECT_EQ(text.Header().TabDefault, 720);
  TKXTabsDlg unbound;
  EXPECT_FALSE(unbound.Execute());
}

}  // namespace
