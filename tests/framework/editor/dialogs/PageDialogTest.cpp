/*
 * Checks the page properties dialog from its opening values through typed and chosen changes to
 * the page setup written on OK. The form works on values of its own until it is confirmed, so the
 * tests compare the text's page setup before and after closing. Boxes show centimetres with a
 * decimal comma, while the document stores twips, about 567 to the centimetre. One test runs the
 * dialog modally through Execute; the others work on a form they own.
 */
#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXPageDlg.h"
#include "framework/editor/dialogs/MPagePropDlg.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

namespace {

class PageDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"Znalecký posudek"_cp, "Text posudku"});
    dialog.RichText = &text;
  }

  std::unique_ptr<TFPagePropDlg> Open() { return std::unique_ptr<TFPagePropDlg>(dialog.CreateForm()); }

  static void Type(TDialogNumberBox* box, const char* text) {
    // Selecting everything first makes the keystrokes replace the old number instead of adding to
    // it.
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), text);
  }

  TWPRichText text;
  TKXPageDlg dialog;
};

TEST_F(PageDialogTest, ShowsThePageAndItsPaper) {
  const auto form = Open();
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vlastnosti stránky"));
  EXPECT_EQ(form->KXSimpleComboBox1->itemText(0), QString::fromUtf8("Vlastní"));
  EXPECT_EQ(form->KXSimpleComboBox1->currentText(), "A4");
  // The size boxes are locked while a named paper is chosen; item 0, the custom paper, unlocks
  // them.
  EXPECT_FALSE(form->KXDoubleEdit1->isEnabled());
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "21,00");
  EXPECT_EQ(form->KXDoubleEdit2->Text(), "29,70");
  // 1440 twips divided by 566.929 gives 2.54 cm.
  EXPECT_EQ(form->KXDoubleEdit3->Text(), "2,54");
  EXPECT_EQ(form->KXSimpleComboBox2->currentText(), QString::fromUtf8("Na výšku"));
  EXPECT_TRUE(form->KXRichText1->FullPageLayout());
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "page-dialog")), 8);

  // Switching to a custom paper enables the size boxes and keeps the values.
  form->KXSimpleComboBox1->SelectItem(0);
  EXPECT_TRUE(form->KXDoubleEdit1->isEnabled());
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "21,00");
}

TEST_F(PageDialogTest, AppliesEveryChangeAtOnceOnOk) {
  // A copy, because a reference would follow the change and the comparison would prove nothing.
  const TWPPageSetup before = text.Document().Header.Page;
  auto form = Open();
  form->KXSimpleComboBox1->SelectItem(3);  // A5
  form->KXSimpleComboBox2->SelectItem(1);
  Type(form->KXDoubleEdit7, "1,2");
  Type(form->KXDoubleEdit5, "3");
  EXPECT_EQ(text.Document().Header.Page, before);  // nothing reaches the text before OK
  QTest::mouseClick(form->KXButton2, Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  const TWPPageSetup& page = text.Document().Header.Page;
  // The paper keeps its upright size although landscape was chosen; the orientation is held only
  // in the flag.
  EXPECT_EQ(page.PageWidth, 8391);
  EXPECT_EQ(page.PageHeight, 11906);
  EXPECT_TRUE(page.Landscape);
  // 1.2 cm is 680.3 twips and 3 cm is 1700.8, each rounded to the nearest whole twip.
  EXPECT_EQ(page.MarginHeader, 680);
  EXPECT_EQ(page.TopMargin, 1701);
  EXPECT_EQ(page.LeftMargin, 1440);
}

TEST_F(PageDialogTest, KeepsTheTextWidthWhenAMarginGrows) {
  text.Document().Header.Page.RightMargin = 1134;
  auto form = Open();
  Type(form->KXDoubleEdit3, "19");
  // 19 cm is 10772 twips. Of the 11906 wide page, 283 are kept for text, which leaves 11906 -
  // 10772 - 283 = 851, or 1.50 cm.
  EXPECT_EQ(form->KXDoubleEdit4->Text(), "1,50");
  // A paper too narrow for its margins shrinks them; a width that is no number falls back to 21 cm.
  form->KXSimpleComboBox1->SelectItem(0);
  Type(form->KXDoubleEdit1, "x");
  form->KXButton2->click();
  const TWPPageSetup& page = text.Document().Header.Page;
  EXPECT_EQ(page.PageWidth, 11906);
  // With the width back at 11906 the two margins and the 283 twips of text fill the page exactly,
  // so neither margin is scaled.
  EXPECT_EQ(page.LeftMargin, 10772);
  EXPECT_EQ(page.RightMargin, 851);
}

TEST_F(PageDialogTest, CancelLeavesThePageAlone) {
  const TWPPageSetup before = text.Document().Header.Page;
  auto form = Open();
  form->KXSimpleComboBox2->SelectItem(1);
  Type(form->KXDoubleEdit3, "5");
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(text.Document().Header.Page, before);
}

TEST_F(PageDialogTest, ExecuteShowsTheDialogModally) {
  TKXPageDlg unbound;
  EXPECT_FALSE(unbound.Execute());
  // The answer is queued before Execute, which blocks until the dialog closes; the timer then
  // fires inside the dialog's own event loop.
  dlgtest::AnswerModal("KXButton2", [](QDialog& form) {
    static_cast<TFPagePropDlg&>(form).KXSimpleComboBox2->SelectItem(1);
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(text.Document().Header.Page.Landscape);
  // Each queued answer serves one dialog, so the second run needs another, this time with the
  // button that cancels.
  dlgtest::AnswerModal("KXButton3");
  EXPECT_FALSE(dialog.Execute());
}

TEST_F(PageDialogTest, PreviewShowsSamplesForAnEmptyPage) {
  TWPRichText empty;
  dialog.RichText = &empty;
  const auto form = Open();
  // With no text to show, the preview fills itself with four sample paragraphs; with text, it
  // begins with the document's own first paragraph.
  EXPECT_EQ(form->KXRichText1->Text().Document().Body.Count(), 4);
  EXPECT_EQ(form->KXRichText1->Text().Document().Body.First()->Text().substr(0, 6), "A B C ");
  const auto withText = [this] {
    dialog.RichText = &text;
    return Open();
  }();
  EXPECT_EQ(withText->KXRichText1->Text().Document().Body.First()->Text(), text.Document().Body.First()->Text());
}

}  // namespace
