/*
 * Drives the border dialog with clicks and keys on its form and checks what reaches the borders
 * and shading of the paragraphs. Each test opens a form on a text of three paragraphs; the form
 * shows the values read from the selection, and its OK button writes back those that were touched.
 * A side can be switched by a click on the preview or through the box button, and the toggles have
 * to follow.
 */
#include "framework/editor/dialogs/BorderPreviewBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXBorderDlg.h"
#include "framework/editor/dialogs/KXColorPick.h"
#include "framework/editor/dialogs/MBorderDlg.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

class BorderDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"Nadpis", "Obsah", "Závěr"_cp});
    paragraphs = dlgtest::Paragraphs(text);
    dialog.RichText = &text;
  }

  // The colour chooser is static and would outlive the test that replaced it.
  void TearDown() override { TKXColorPick::SetChooseColor({}); }

  std::unique_ptr<TFBorderDlg> Open() { return std::unique_ptr<TFBorderDlg>(dialog.CreateForm()); }

  static void Type(TDialogNumberBox* box, const char* value) {
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), value);
  }

  TWPRichText text;
  std::vector<TParagraph*> paragraphs;
  TKXBorderDlg dialog;
};

TEST_F(BorderDialogTest, OkWithoutChangesChangesNothing) {
  auto form = Open();
  EXPECT_FALSE(form->SpeedButton6->isEnabled());
  EXPECT_EQ(form->KXIntEdit2->Text(), "1");
  EXPECT_EQ(form->KXIntEdit3->Text(), "0");
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "border-dialog")), 8);
  const TParAttr before = paragraphs[0]->Attr;
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(paragraphs[0]->Attr, before);
}

TEST_F(BorderDialogTest, ClicksOnThePreviewToggleTheSides) {
  auto form = Open();
  const struct {
    int x, y;
    QToolButton* TFBorderDlg::*toggle;
  } clicks[] = {{60, 8, &TFBorderDlg::SpeedButton3}, {8, 60, &TFBorderDlg::SpeedButton4},
                {116, 60, &TFBorderDlg::SpeedButton5}, {60, 116, &TFBorderDlg::SpeedButton2}};
  for (const auto& click : clicks) {
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(click.x, click.y));
    EXPECT_TRUE((form.get()->*click.toggle)->isChecked()) << click.x << "," << click.y;
  }
  EXPECT_TRUE(form->SpeedButton1->isChecked());  // all four sides make the box
  // The right button changes nothing; the left one then takes the top away, and the box with it,
  // since a side is missing.
  QTest::mouseClick(form->PaintBox1, Qt::RightButton, {}, QPoint(60, 8));
  EXPECT_TRUE(form->SpeedButton3->isChecked());
  QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(60, 8));
  EXPECT_FALSE(form->SpeedButton3->isChecked());
  EXPECT_FALSE(form->SpeedButton1->isChecked());
  // The preview draws the left line in the line colour and leaves the top white.
  const QImage picture = form->PreviewImage();
  EXPECT_EQ(picture.pixel(18, 60), QColor(Qt::black).rgb());
  EXPECT_EQ(picture.pixel(60, 18), QColor(Qt::white).rgb());
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  EXPECT_EQ(paragraphs[0]->Attr.Border.Sides, bsLeft | bsRight | bsBottom);
  EXPECT_TRUE(paragraphs[0]->Attr.Border.Flags & bfEnabled);
  EXPECT_EQ(paragraphs[0]->Attr.Border.Width, 0);  // the width was not touched
}

TEST_F(BorderDialogTest, WritesTouchedValuesToEverySelectedParagraph) {
  for (TParagraph* p : paragraphs) {
    p->Attr.Border.Flags = bfEnabled;
    p->Attr.Border.Sides = bsLeft;
  }
  // The left line is common to the three paragraphs but the top line to two, so the form shows
  // left as set and top as not set.
  paragraphs[0]->Attr.Border.Sides |= bsTop;
  paragraphs[1]->Attr.Border.Sides |= bsTop;
  text.SelStart = 0;
  text.SelLength = 20;
  // Takes the place of the colour dialog: it picks red and returns true, as if the choice had been
  // accepted.
  TKXColorPick::SetChooseColor([](QColor& color, QWidget*) {
    color = QColor(255, 0, 0);
    return true;
  });
  auto form = Open();
  EXPECT_TRUE(form->SpeedButton6->isEnabled());
  EXPECT_FALSE(form->SpeedButton3->isChecked());
  EXPECT_TRUE(form->SpeedButton4->isChecked());
  QTest::mouseClick(form->KXColorPick1, Qt::LeftButton);
  Type(form->KXIntEdit1, "50");
  // At 50 percent the red is mixed with white, which lifts green and blue from 0 to 127.
  EXPECT_EQ(form->PreviewImage().pixel(60, 22), QColor(255, 127, 127).rgb());
  // The width is typed before the boxes are ticked, because its field is disabled afterwards; the
  // 13 points, 260 twips, are written all the same.
  Type(form->KXIntEdit2, "13");
  QTest::mouseClick(form->KXCheckBox1, Qt::LeftButton);
  QTest::mouseClick(form->KXCheckBox3, Qt::LeftButton);
  EXPECT_FALSE(form->KXIntEdit2->isEnabled());
  form->KXButton1->click();
  for (TParagraph* p : paragraphs) {
    EXPECT_EQ(p->Attr.Border.Width, 260) << "13 points kept whole";
    EXPECT_EQ(p->Attr.Border.Flags, bfEnabled | bfDouble | bfThin);
    EXPECT_EQ(text.Header().NrToColor(p->Attr.Color), 0xFF0000u);
    EXPECT_EQ(p->Attr.Shading, 50);
  }
  EXPECT_EQ(paragraphs[0]->Attr.Border.Sides, bsLeft | bsTop);  // the top line as each had it
  EXPECT_EQ(paragraphs[2]->Attr.Border.Sides, bsLeft);

  dialog.RichText = &text;
  // With the selection gone the form reads one paragraph, whose 260 twips show as 13 points again.
  text.SelLength = 0;
  EXPECT_EQ(Open()->KXIntEdit2->Text(), "13");
}

TEST_F(BorderDialogTest, TheBoxAndTheLinesBetweenSetEverySide) {
  text.SelStart = 0;
  text.SelLength = 20;
  auto form = Open();
  QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
  for (QToolButton* side : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4})
    EXPECT_TRUE(side->isChecked());
  // The box is on at this point, so this click switches it off and takes the sides and the lines
  // between with it.
  QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
  for (QToolButton* side : {form->SpeedButton2, form->SpeedButton3, form->SpeedButton4, form->SpeedButton5,
                            form->SpeedButton6})
    EXPECT_FALSE(side->isChecked());
  // Switched on again, the box brings back its four sides without the lines between.
  QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
  form->KXButton1->click();
  for (TParagraph* p : paragraphs) EXPECT_EQ(p->Attr.Border.Sides, bsLeft | bsTop | bsRight | bsBottom);
}

}  // namespace
