/*
 * Drives the bullets and numbering dialog with mouse clicks and checks both what its form shows
 * and what ends up in the text behind it. The fixture fills a three-paragraph text and binds it to
 * the dialog object; a test then opens a form, picks a tile on one of two tab pages and closes the
 * form with a button. Reading the text back as one mark per paragraph shows whether the choice was
 * written or dropped. Selections and existing lists are set up before the form opens, since the
 * form shows the mark in force at that moment.
 */
#include "framework/editor/dialogs/BulletFormat.h"
#include "framework/editor/dialogs/MBulletDlg.h"
#include "framework/editor/dialogs/WPBulletDlg.h"

#include "DialogTesting.h"
#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "Shots.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class BulletDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"Podklady:", "výpis"_cp, "snímek"_cp});
    dialog.RichText = &text;
  }

  // CreateForm hands over a raw pointer that the caller owns, so a form is deleted when the test's
  // scope ends.
  std::unique_ptr<TFBulletDlg> Open() { return std::unique_ptr<TFBulletDlg>(dialog.CreateForm()); }

  // Selects the list's two paragraphs.
  void SelectItems() {
    // Index 1 skips the heading "Podklady:", which is why the first expected mark stays empty
    // throughout.
    const int start = text.GetParStart(dlgtest::Paragraphs(text)[1]);
    text.SetCPPosition(start);
    text.SelStart = start;
    // Both positions count from the start of the document, so subtracting start gives a length
    // that ends with the last paragraph's text.
    text.SelLength = text.GetParStart(text.Document().Body.Last()) + text.Document().Body.Last()->Length() - start;
  }

  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (const TParagraph* p : dlgtest::Paragraphs(text)) marks.push_back(NumberMarkOf(text.Document(), *p));
    return marks;
  }

  static void Choose(TFBulletDlg& form, int page, QAbstractButton* tile) {
    // The tab is clicked first because a user could not reach a tile on the page that is behind.
    QTest::mouseClick(form.PageControl1->tabBar(), Qt::LeftButton, {},
                      form.PageControl1->tabBar()->tabRect(page).center());
    QTest::mouseClick(tile, Qt::LeftButton);
  }

  TWPRichText text;
  TWPBulletDlg dialog;
};

TEST_F(BulletDialogTest, ShowsBulletsAndNumberingsWithNoneChosenForAPlainParagraph) {
  auto form = Open();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Odrážky a číslování"));
  EXPECT_EQ(form->PageControl1->tabText(0), QString::fromUtf8("Odrážky"));
  EXPECT_EQ(form->PageControl1->tabText(1), QString::fromUtf8("Číslování"));
  // Tile 0 stands for "none", so tile n belongs to choice n - 1 and each page has one tile more
  // than there are choices.
  EXPECT_EQ(form->BulletTiles.size(), BulletChoices().size() + 1);
  EXPECT_EQ(form->NumberingTiles.size(), NumberingChoices().size() + 1);
  EXPECT_TRUE(form->BulletTiles.front()->isChecked());
  EXPECT_EQ(form->PageControl1->currentIndex(), 0);
  const QImage bullets = dlgtest::Picture(*form, "bullet-dialog");
  SaveShot(bullets, "taxaro_bullet_dialog.png");
  EXPECT_GT(dlgtest::ColourCount(bullets), 8);
  form->PageControl1->setCurrentIndex(1);
  EXPECT_TRUE(form->NumberingTiles.front()->isChecked()) << "none shows as chosen on either page";
  EXPECT_FALSE(form->Chosen().has_value());
  SaveShot(dlgtest::Picture(*form, "bullet-dialog-numbering"), "taxaro_bullet_dialog_numbering.png");
}

TEST_F(BulletDialogTest, OkNumbersTheSelectedParagraphsAndCancelLeavesThem) {
  SelectItems();
  {
    auto form = Open();
    // Tile 2 is the second numbering, "1)". The same pick is made in both rounds, so only the
    // closing button can account for the different marks.
    Choose(*form, 1, form->NumberingTiles[2]);
    QTest::mouseClick(form->KXButton2, Qt::LeftButton);
    EXPECT_EQ(form->result(), QDialog::Rejected);
  }
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "", ""}));
  auto form = Open();
  Choose(*form, 1, form->NumberingTiles[2]);
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_TRUE(form->Changed());
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "1)", "2)"}));
}

TEST_F(BulletDialogTest, OpensOnTheMarkOfTheCaretsListAndNoneEndsIt) {
  SelectItems();
  // Bullet choice 1 is applied without the dialog; the form then has to show it as tile 2.
  ApplyNumbering(text, BulletChoices()[1].Level);
  {
    auto form = Open();
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(form->BulletTiles[2]->isChecked());
    Choose(*form, 1, form->NumberingTiles[1]);
    QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  }
  // Numbering the bulleted paragraphs replaces their marks, and the caret's list now makes the
  // form open on the second page.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "1.", "2."}));
  {
    auto form = Open();
    EXPECT_EQ(form->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(form->NumberingTiles[1]->isChecked());
    Choose(*form, 1, form->NumberingTiles[0]);
    EXPECT_FALSE(form->Chosen().has_value());
    QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  }
  EXPECT_EQ(Marks(), (std::vector<std::string>{"", "", ""}));
  // Leaving the list also takes back the indent that the list had given.
  EXPECT_EQ(dlgtest::Paragraphs(text)[1]->Attr.IndentLeft, 0);
}

TEST_F(BulletDialogTest, AMarkNoTileOffersIsKeptByOk) {
  text.SetRtfText(R"({\rtf1\ansi{\fonttbl{\f1\fcharset2 Symbol;}}\pard{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}a\par})");
  text.SetCPPosition(0);
  const AnsiString before = text.GetRtfText();
  auto form = Open();
  // Not even the "none" tiles are checked: the paragraph has a mark, just not one on offer, and
  // showing "none" would misstate it.
  for (const auto* tiles : {&form->BulletTiles, &form->NumberingTiles})
    for (QAbstractButton* tile : *tiles) EXPECT_FALSE(tile->isChecked());
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  EXPECT_FALSE(form->Changed());
  // The whole RTF is compared, so a change to the mark's font or indents would show up as well as
  // a lost mark.
  EXPECT_EQ(text.GetRtfText(), before);
}

TEST_F(BulletDialogTest, NoFormWithoutAText) {
  TWPBulletDlg unbound;
  EXPECT_EQ(unbound.CreateForm(), nullptr);
  EXPECT_FALSE(unbound.Execute());
}

}  // namespace
