/*
 * Checks the paragraph dialog from the values it shows, through its live preview, to the
 * attributes written to the selected paragraphs on OK. The three paragraphs start with different
 * indents and spacing, so a value written without having been touched is noticed. Changes first
 * reach only the preview paragraph; the text's own paragraphs change when the form is confirmed.
 * What the form shows comes from the first selected paragraph, or from the caret's when nothing is
 * selected.
 */
#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/DialogControls.h"
#include "framework/editor/dialogs/KXParDlg.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "framework/editor/dialogs/WPUnits.h"

#include "DialogTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

class ParagraphDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dlgtest::Fill(text, {"První odstavec posudku"_cp, "Druhý odstavec"_cp, "Třetí odstavec"_cp});
    // The pointers are kept for the whole test, so the checks after OK rely on the dialog changing
    // the paragraphs in place.
    paragraphs = dlgtest::Paragraphs(text);
    const int lefts[] = {1134, 567, 0};
    for (int i = 0; i < 3; ++i) {
      paragraphs[i]->Attr.IndentLeft = lefts[i];
      // Gives 0, 100 and 200, so the paragraphs differ in spacing as well as in indent.
      paragraphs[i]->Attr.SpaceBefore = 100 * i;
    }
    dialog.RichText = &text;
  }

  std::unique_ptr<TFParPropDlg> Open() { return std::unique_ptr<TFParPropDlg>(dialog.CreateForm()); }

  static void Type(TDialogNumberBox* box, const char* value) {
    box->Edit()->selectAll();
    QTest::keyClicks(box->Edit(), value);
  }

  TWPRichText text;
  std::vector<TParagraph*> paragraphs;
  TKXParDlg dialog;
};

TEST_F(ParagraphDialogTest, ChangingTheAlignmentLeavesEverythingElse) {
  text.SelStart = 3;
  // The selection covers positions 3 to 48. A paragraph break counts as one position, so the
  // paragraphs start at 0, 23 and 38 and all three are touched.
  text.SelLength = 45;
  std::vector<TParAttr> before;
  for (TParagraph* p : paragraphs) before.push_back(p->Attr);
  auto form = Open();
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "paragraph-dialog")), 8);
  // The alignment constants serve as the item numbers of the box.
  form->KXSimpleComboBox1->SelectItem(paCenter);
  EXPECT_EQ(form->PreviewParagraph()->Attr.Alignment, paCenter);
  EXPECT_EQ(paragraphs[0]->Attr.Alignment, paLeft);  // only the preview so far
  QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  for (int i = 0; i < 3; ++i) {
    // Each paragraph is compared with its own earlier attributes, which shows that the shown
    // paragraph's indent and spacing were not copied to the others.
    TParAttr expected = before[std::size_t(i)];
    expected.Alignment = paCenter;
    EXPECT_EQ(paragraphs[std::size_t(i)]->Attr, expected) << i;
  }
}

TEST_F(ParagraphDialogTest, ShowsAHangingIndentAndItsSpacing) {
  paragraphs[0]->Attr.IndentFirst = -567;
  paragraphs[0]->Attr.IndentLeft = 1134;
  paragraphs[0]->Attr.LineSpacing = -567;
  const TParAttr before = paragraphs[0]->Attr;
  auto form = Open();
  EXPECT_EQ(form->KXSimpleComboBox3->currentText(), QString::fromUtf8("předsazení"));
  // The left indent is shown without the hanging part: 1134 - 567 = 567 twips, or 1 cm. The
  // hanging amount is 1 cm too.
  EXPECT_EQ(form->KXDoubleEdit1->Text(), "1,00");
  EXPECT_EQ(form->KXDoubleEdit3->Text(), "1,00");
  // A negative line spacing means an exact height, so -567 shows as exactly 1 cm.
  EXPECT_EQ(form->KXSimpleComboBox2->currentText(), QString::fromUtf8("Přesně"));
  EXPECT_EQ(form->KXDoubleEdit6->Text(), "1,00");
  EXPECT_TRUE(form->KXLabel14->isVisibleTo(form.get()));
  form->KXButton1->click();
  // The conversion to centimetres and back must not disturb values that nobody touched.
  EXPECT_EQ(paragraphs[0]->Attr, before);
}

TEST_F(ParagraphDialogTest, RemembersTheLineSpacingBetweenKinds) {
  paragraphs[0]->Attr.LineSpacing = 360;
  paragraphs[0]->Attr.Include(paprMultSpacing);
  auto form = Open();
  EXPECT_EQ(form->KXSimpleComboBox2->currentText(), QString::fromUtf8("1,5 řádku"));
  // The number box is locked for fixed kinds such as one and a half lines, as the kind already
  // says everything.
  EXPECT_FALSE(form->KXDoubleEdit6->isEnabled());
  const struct {
    int kind;
    const char* shown;
  } steps[] = {{lsMultiple, "1,50"}, {lsAtLeast, "0,00"}, {lsMultiple, "1,00"}, {lsExactly, "0,00"}};
  // The steps run on one form and their order matters. Coming from one and a half lines, the
  // multiple takes over 1,50; coming back from a height in centimetres, it starts at 1,00.
  for (const auto& step : steps) {
    form->KXSimpleComboBox2->SelectItem(step.kind);
    EXPECT_EQ(form->KXDoubleEdit6->Text(), step.shown) << step.kind;
    EXPECT_TRUE(form->KXDoubleEdit6->isEnabled());
  }
  Type(form->KXDoubleEdit6, "0,5");
  EXPECT_EQ(form->PreviewParagraph()->Attr.LineSpacing, -283);
  form->KXButton1->click();
  EXPECT_EQ(paragraphs[0]->Attr.LineSpacing, -283);
  // The flag has to go along with the number: 360 with it means 1.5 lines of 240, while without it
  // the value is a height in twips.
  EXPECT_FALSE(paragraphs[0]->Attr.Has(paprMultSpacing));
}

TEST_F(ParagraphDialogTest, WritesIndentsFlagsAndCellAlignmentToTheSelection) {
  text.SelStart = 0;
  // The second paragraph starts at position 23, so a selection ending at 25 reaches just two
  // characters into it.
  text.SelLength = 25;  // the first two paragraphs
  auto form = Open();
  form->KXSimpleComboBox3->SelectItem(siFirstLine);
  Type(form->KXDoubleEdit3, "0,5");
  Type(form->KXDoubleEdit2, "1");
  QTest::mouseClick(form->KXCheckBox2, Qt::LeftButton);
  QTest::mouseClick(form->KXCheckBox1, Qt::LeftButton);
  form->KXSimpleComboBox4->SelectItem(2);
  // Text that is no number counts as 0 once the box was touched. The second paragraph had 100
  // here, so the 0 was really written.
  Type(form->KXDoubleEdit4, "abc");
  form->KXButton1->click();
  for (int i : {0, 1}) {
    const TParAttr& attr = paragraphs[std::size_t(i)]->Attr;
    EXPECT_EQ(attr.IndentFirst, 283);
    // The special indent and the left indent are written together, so the second paragraph loses
    // its own 567.
    EXPECT_EQ(attr.IndentLeft, 1134) << "the left indent of the paragraph the form shows";
    EXPECT_EQ(attr.IndentRight, 567);
    EXPECT_TRUE(attr.Has(paprKeep));
    EXPECT_TRUE(attr.Has(paprNewPage));
    EXPECT_TRUE(attr.Has(paprVertBottom));
    EXPECT_EQ(attr.SpaceBefore, 0);
  }
  EXPECT_EQ(paragraphs[2]->Attr.IndentFirst, 0);
  EXPECT_FALSE(paragraphs[2]->Attr.Has(paprKeep));
}

TEST_F(ParagraphDialogTest, PreviewHoldsTheParagraphBetweenSamples) {
  auto form = Open();
  const TWPParagraphList& preview = form->KXRichText1->Text().Document().Body;
  ASSERT_EQ(preview.Count(), 3);
  EXPECT_EQ(preview.First()->Next(), form->PreviewParagraph());
  EXPECT_EQ(form->PreviewParagraph()->Text(), paragraphs[0]->Text());
  EXPECT_EQ(form->PreviewParagraph()->Attr.IndentLeft, 1134);

  std::string longText(400, 'x');
  TWPRichText big;
  dlgtest::Fill(big, {longText});
  dialog.RichText = &big;
  // A long paragraph is cut for the preview; 300 of the 400 characters remain.
  EXPECT_EQ(Open()->PreviewParagraph()->Length(), 300);

  TWPRichText empty;
  dialog.RichText = &empty;
  auto sample = Open();
  const TWPRichText& samples = sample->KXRichText1->Text();
  const TAttr middle = sample->PreviewParagraph()->FirstLine()->AttrAt(0);
  // An empty paragraph gets sample text, and its colour sets it apart from the samples around it.
  EXPECT_NE(middle.Color, samples.Document().Body.First()->FirstLine()->AttrAt(0).Color);
}

TEST_F(ParagraphDialogTest, CancelAndMissingTextChangeNothing) {
  const TParAttr before = paragraphs[0]->Attr;
  auto form = Open();
  form->KXSimpleComboBox1->SelectItem(paRight);
  QTest::mouseClick(form->KXButton2, Qt::LeftButton);
  EXPECT_EQ(paragraphs[0]->Attr, before);
  TKXParDlg unbound;
  EXPECT_FALSE(unbound.Execute());
  EXPECT_EQ(unbound.CreateForm(), nullptr);
}

}  // namespace
