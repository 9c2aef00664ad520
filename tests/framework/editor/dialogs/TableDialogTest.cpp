/*
 * Runs the table form in its two modes, chosen by where the caret stands when the form is created.
 * Outside a table it offers a new one and inserts it on OK; inside a table it shows that table's
 * size, width and alignment and writes changed indents back. The tests type into the number boxes
 * as a user would and then read the model through the TableFormat functions.
 */
#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXTableDlg.h"
#include "framework/editor/dialogs/MTableDlg.h"
#include "framework/editor/dialogs/TableFormat.h"

#include "DialogTexts.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

namespace {

class TableDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"Tabulka ploch"});
    // Position 13 is the end of the 13-character paragraph, outside any table.
    text.SetCPPosition(13);
    dialog.RichText = &text;
  }

  std::unique_ptr<TFTableDlg> Open() { return std::unique_ptr<TFTableDlg>(dialog.CreateForm()); }

  static void Type(TDialogNumberBox* box, const char* value) {
    // Selecting the old value first makes the typed text replace it instead of being added to it.
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), value);
  }

  TWPRichText text;
  TKXTableDlg dialog;
};

TEST_F(TableDialogTest, InsertsANewTable) {
  auto form = Open();
  EXPECT_TRUE(form->NewTable());
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Nová tabulka"));
  EXPECT_EQ(form->KXIntEdit1->Text(), "5");
  EXPECT_EQ(form->KXIntEdit2->Text(), "2");
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "100");
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "table-dialog-new")), 8);
  Type(form->KXIntEdit1, "3");
  // Input that is no number still gives a table, with a single row.
  Type(form->KXIntEdit2, "x");
  form->KXSimpleComboBox1->SelectItem(taCenter);
  Type(form->KXDoubleEdit1, "50");
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  ASSERT_TRUE(InTable(text));
  EXPECT_EQ(GetTableColCount(text), 3);
  EXPECT_EQ(GetTableRowCount(text), 1);
  EXPECT_EQ(text.ActiveParagraph()->Attr.Cell->Column, 0);
  const int available = AvailableTableWidth(text);
  const TWPTable* table = CaretTable(text);
  // At 50 percent, half of the available width is left over, and centring gives each side half of
  // that.
  EXPECT_EQ(table->IndentLeft, int((available - 0.5 * available) * 0.5));
  EXPECT_EQ(table->IndentLeft, table->IndentRight);
}

TEST_F(TableDialogTest, ShowsAndChangesTheTableAtTheCaret) {
  // The table must exist, with the caret in it, before Open, because the form picks its mode on
  // creation.
  AddTable(text, 4, 3);
  TWPTable* table = CaretTable(text);
  table->IndentLeft = 567;
  table->IndentRight = 0;
  text.Header().Page.LeftMargin = 1134;
  text.Header().Page.RightMargin = 1135;  // 9637 twips of text width
  auto form = Open();
  EXPECT_FALSE(form->NewTable());
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vlastnosti tabulky"));
  EXPECT_EQ(form->KXIntEdit1->Text(), "4");
  EXPECT_EQ(form->KXIntEdit2->Text(), "3");
  EXPECT_FALSE(form->KXIntEdit1->isEnabled());
  // An indent of 567 leaves 9070 of 9637 twips, or 94.1 percent. With space on the left only, the
  // table counts as aligned right.
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "94,1");
  EXPECT_EQ(form->KXSimpleComboBox1->currentText(), "Vpravo");
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "table-dialog-properties")), 8);
  form->KXSimpleComboBox1->SelectItem(taCenter);
  Type(form->KXDoubleEdit1, "50");
  form->KXButton1->click();
  // Half of 9637 leaves 4818.5 twips; each side gets 2409.25, cut to 2409.
  EXPECT_EQ(table->IndentLeft, 2409);
  EXPECT_EQ(table->IndentRight, 2409);
  EXPECT_EQ(GetTableColCount(text), 4);
}

TEST_F(TableDialogTest, CancelInsertsNothing) {
  auto form = Open();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(InTable(text));
  EXPECT_EQ(text.Document().Body.Count(), 1);
  TKXTableDlg unbound;
  EXPECT_FALSE(unbound.Execute());
}

}  // namespace
