/*
 * Drives the style list form and the style properties form through their widgets. The list form
 * edits a working copy of the collection: KXButton4 adds, KXButton3 changes and KXButton5 deletes
 * a style, KXButton1 writes the copy back and KXButton2 drops it. Adding and changing open the
 * properties form, which would wait for a user, so static hooks answer it and the font and format
 * dialogs behind it. A hook has to be set before the click that needs it. After OK, the tests look
 * at the collection and, in one case, at the open text as well.
 */
#include "framework/controls/choices/KXComboBox.h"
#include "framework/editor/dialogs/KXCustomDlg.h"
#include "framework/editor/dialogs/KXStylesDlg.h"
#include "framework/editor/dialogs/MStylePropDlg.h"
#include "framework/editor/dialogs/MStylesDlg.h"
#include "framework/editor/dialogs/RichTextPreview.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/styles/KXStyleCollection.h"

#include "DialogTexts.h"
#include "DialogTesting.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

namespace {

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// Holds a collection where "Poznámka" is based on "Nadpis" and that on "Normal", and a text whose
// first paragraph uses "Nadpis". The dialog gets plain pointers to both, so they are declared
// before it and outlive it on destruction.
class StylesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TWPParStyle* normal = styles.Add("Normal", TKXStyleCollection::stSystem);
    normal->SetValue("Font", "Arial");
    normal->SetValue("Size", "10");
    TWPParStyle* heading = styles.Add("Nadpis", TKXStyleCollection::stSystem);
    heading->SetValue("StyleBaseOn", "Normal");
    heading->SetValue("Size", "14");
    heading->SetValue("Bold", "1");
    styles.Add("Poznámka"_cp, TKXStyleCollection::stUser)->SetValue("StyleBaseOn", "Nadpis");
    dlgtest::Fill(text, {"Posudek", "Text"});
    // Must be registered first to get number 0. The second paragraph never has its style set, so
    // this is what makes it count as "Normal".
    text.Document().AddStyle("Normal");
    text.Document().Body.First()->Attr.Style = text.Document().AddStyle("Nadpis");
    dialog.StyleCollection = &styles;
    dialog.RichText = &text;
  }

  // The hooks are static and would carry over into the next test. One of them captures the fixture
  // itself and must not outlive it.
  void TearDown() override {
    TFStylesDlg::SetShowProperties({});
    TFStylePropDlg::SetRunFormatDialog({});
    TFStylePropDlg::SetChooseFont({});
    TKXStylesDlg::SetExistingRichTexts({});
  }

  // Takes ownership of the created form, which a test holds as a local and so destroys before the
  // fixture's members.
  std::unique_ptr<TFStylesDlg> Open() { return std::unique_ptr<TFStylesDlg>(dialog.CreateForm()); }

  // The next style properties are answered by the action and OK.
  static void AnswerProperties(std::function<void(TFStylePropDlg&)> action) {
    // The action is captured by value because the hook runs later, when a button opens the
    // properties form, and may run more than once.
    TFStylesDlg::SetShowProperties([action](TFStylePropDlg& form) {
      if (action) action(form);
      // The click has to come after the action and before the result is read, since closing the
      // form by OK sets the result that the caller sees.
      QTest::mouseClick(form.KXButton1, Qt::LeftButton);
      return form.result();
    });
  }

  TKXStyleCollection styles;
  TWPRichText text;
  TKXStylesDlg dialog;
};

TEST_F(StylesDialogTest, ListsTheStylesAndShowsTheEditorsOne) {
  auto form = Open();
  EXPECT_EQ(Items(form->KXListBox1), (QStringList{"Normal", "Nadpis", QString::fromUtf8("Poznámka")}));
  // The paragraph at the caret uses "Nadpis", so that line is preselected rather than the first.
  EXPECT_EQ(form->KXListBox1->currentItem()->text(), "Nadpis");
  EXPECT_EQ(form->Label1->text(), "1");
  EXPECT_FALSE(form->KXMemo1->toPlainText().isEmpty());
  EXPECT_TRUE(form->KXLabel2->font().bold());
  // A form that failed to paint would show hardly any colours, so the count is a rough check that
  // the controls were drawn.
  EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(*form, "styles-dialog")), 8);

  // The second choice narrows the list to styles used in the text. The order changes as well:
  // "Nadpis" sorts before "Normal" by bytes, whereas the full list keeps the collection's order.
  form->KXSimpleComboBox1->SelectItem(1);
  EXPECT_EQ(Items(form->KXListBox1), (QStringList{"Nadpis", "Normal"}));  // the second paragraph has style 0
  EXPECT_TRUE(form->KXButton3->isEnabled());

  // This text has no registered styles, so the narrowed list is empty and changing and deleting
  // are switched off.
  TWPRichText plain;
  dlgtest::Fill(plain, {"x"});
  dialog.RichText = &plain;
  auto unused = Open();
  unused->KXSimpleComboBox1->SelectItem(1);
  EXPECT_EQ(unused->KXListBox1->count(), 0);
  EXPECT_FALSE(unused->KXButton3->isEnabled());
  EXPECT_FALSE(unused->KXButton5->isEnabled());
}

TEST_F(StylesDialogTest, NewStylesAreNumberedAndTakeTheirKind) {
  auto form = Open();
  AnswerProperties([](TFStylePropDlg& properties) {
    EXPECT_EQ(properties.KXStringEdit1->text(), "Styl1");
    EXPECT_GT(dlgtest::ColourCount(dlgtest::Picture(properties, "style-properties")), 8);
  });
  QTest::mouseClick(form->KXButton4, Qt::LeftButton);
  // The number is looked up in the working copy, which already holds "Styl1" although the
  // collection does not yet.
  AnswerProperties([](TFStylePropDlg& properties) { EXPECT_EQ(properties.KXStringEdit1->text(), "Styl2"); });
  QTest::mouseClick(form->KXButton4, Qt::LeftButton);
  EXPECT_EQ(form->KXListBox1->currentItem()->text(), "Styl2");
  EXPECT_EQ(styles.Count(), 3);  // nothing reaches the collection before OK
  form->KXButton1->click();
  EXPECT_EQ(dlgtest::StyleNames(styles), (std::vector<AnsiString>{"Normal", "Nadpis", "Poznámka"_cp, "Styl1", "Styl2"}));
  EXPECT_EQ(styles.Find("Styl1")->Tag(), TKXStyleCollection::stUser);

  dialog.SystemStyles = true;
  auto system = Open();
  // The spaces are trimmed before the name is compared, so this new style meets the existing
  // "Nadpis" and replaces its settings. Bold is lost and the count stays at 5.
  AnswerProperties([](TFStylePropDlg& properties) { properties.KXStringEdit1->setText("  Nadpis  "); });
  system->KXButton4->click();
  system->KXButton1->click();
  EXPECT_EQ(styles.Count(), 5);  // the existing style of that name takes the new settings
  EXPECT_EQ(styles.Find("Nadpis")->Tag(), TKXStyleCollection::stSystem);
  EXPECT_EQ(styles.Find("Nadpis")->GetValue("Bold"), "");
}

TEST_F(StylesDialogTest, ChangingAStyleRenamesItAndBasesItOnAnother) {
  auto form = Open();
  // Row 2 is "Poznámka", a user style with no size of its own.
  form->KXListBox1->setCurrentRow(2);
  AnswerProperties([](TFStylePropDlg& properties) {
    EXPECT_EQ(properties.windowTitle(), QString::fromUtf8("Úprava stylu"));
    EXPECT_EQ(properties.KXSimpleComboBox1->currentText(), "Nadpis");
    // Choosing a base takes effect at once, before OK: the edited style already has Normal's size
    // of 10 on the next line.
    properties.KXSimpleComboBox1->SelectItem(1);  // Normal
    EXPECT_EQ(properties.EditedStyle()->GetValue("Size"), "10");
    QTest::keyClicks(properties.KXStringEdit1, "2");
    // The list of following styles offers the edited style itself first, and that entry follows
    // the name while it is typed.
    EXPECT_EQ(properties.KXSimpleComboBox2->itemText(0), QString::fromUtf8("Poznámka2"));
  });
  form->KXButton3->click();
  EXPECT_EQ(form->KXListBox1->currentRow(), 2);
  EXPECT_EQ(form->KXListBox1->currentItem()->text(), QString::fromUtf8("Poznámka2"));
  form->KXButton1->click();
  // Looked up by index, not by name, to show that renaming keeps the style's place in the
  // collection.
  const TWPParStyle* changed = styles.Item(2);
  EXPECT_EQ(changed->Name, "Poznámka2"_cp);
  EXPECT_EQ(changed->BasedOnName(), "Normal");
  // Basing it on "Normal" gave it all of that system style's settings, its kind included; a
  // changed system style becomes modified.
  EXPECT_EQ(changed->Tag(), TKXStyleCollection::stModified);
}

TEST_F(StylesDialogTest, DeletesStylesAndRebasesTheirDependants) {
  auto form = Open();
  form->KXListBox1->setCurrentRow(1);
  QTest::mouseClick(form->KXButton5, Qt::LeftButton);
  // The selection moves to the line before the deleted one, so the next click deletes "Normal".
  EXPECT_EQ(form->KXListBox1->currentRow(), 0);
  EXPECT_EQ(form->Working().Find("Poznámka"_cp)->BasedOnName(), "Normal");
  QTest::mouseClick(form->KXButton5, Qt::LeftButton);
  EXPECT_EQ(Items(form->KXListBox1), (QStringList{QString::fromUtf8("Poznámka")}));
  QTest::mouseClick(form->KXButton2, Qt::LeftButton);
  EXPECT_EQ(styles.Count(), 3);  // cancelled

  // A new form starts from the untouched collection again. From row 0 the first click removes
  // "Normal" and the second "Nadpis", which has moved up into that row.
  auto again = Open();
  again->KXListBox1->setCurrentRow(0);
  again->KXButton5->click();
  again->KXButton5->click();
  again->KXButton1->click();
  EXPECT_EQ(dlgtest::StyleNames(styles), (std::vector<AnsiString>{"Poznámka"_cp}));
}

TEST_F(StylesDialogTest, OkBringsTheOpenTextsUpToTheChangedStyles) {
  // Needed for the paragraph check at the end: without it a sync updates the text's style
  // definition but not its paragraphs.
  styles.OverwriteAttributes = true;
  // Names the texts that OK has to bring up to date; here it is the fixture's own.
  TKXStylesDlg::SetExistingRichTexts([this] { return std::vector<TWPRichText*>{&text}; });
  // Takes the place of the format dialog. It changes the active paragraph of the text handed to it
  // and returns true for accepted, after which the properties form reads the values back into the
  // style.
  TFStylePropDlg::SetRunFormatDialog([](TKXCustomDlg& format) {
    format.RichText->ActiveParagraph()->Attr.IndentLeft = 567;
    format.RichText->ActiveParagraph()->Attr.Include(paprKeepN);
    return true;
  });
  auto form = Open();
  AnswerProperties([](TFStylePropDlg& properties) { properties.Odstavec1Click(); });
  form->KXButton3->click();  // "Nadpis" is selected
  form->KXButton1->click();
  EXPECT_EQ(styles.Find("Nadpis")->GetValue("IndentLeft"), "567");
  EXPECT_EQ(styles.Find("Nadpis")->GetValue("KeepNext"), "1");
  EXPECT_EQ(styles.Find("Nadpis")->Tag(), TKXStyleCollection::stModified);
  EXPECT_EQ(text.Document().Body.First()->Attr.IndentLeft, 567);
  EXPECT_EQ(text.Document().FindStyle("Nadpis")->Par.IndentLeft, 567);
}

TEST_F(StylesDialogTest, TheChosenFontReachesTheStyle) {
  // The font and colour come in by reference and are changed in place; returning true means the
  // choice was accepted.
  TFStylePropDlg::SetChooseFont([](QFont& font, QColor& color, QWidget*) {
    font.setFamily("Times New Roman");
    font.setPointSize(16);
    font.setBold(false);
    font.setItalic(true);
    color = QColor(255, 0, 0);
    return true;
  });
  auto form = Open();
  form->KXListBox1->setCurrentRow(1);
  AnswerProperties([](TFStylePropDlg& properties) {
    properties.Psmo1Click();
    EXPECT_EQ(properties.KXLabel4->text(), "Times New Roman");
    EXPECT_TRUE(properties.KXLabel4->font().italic());
  });
  form->KXButton3->click();
  form->KXButton1->click();
  const TWPParStyle* heading = styles.Find("Nadpis");
  EXPECT_EQ(heading->GetValue("Font"), "Times New Roman");
  EXPECT_EQ(heading->GetValue("Size"), "16");
  // Switching bold off leaves the setting empty instead of storing "0".
  EXPECT_EQ(heading->GetValue("Bold"), "");
  EXPECT_EQ(heading->GetValue("Italic"), "1");
  // The colour is stored as six hex digits, red first: 255, 0, 0 becomes FF0000.
  EXPECT_EQ(heading->GetValue("Color"), "FF0000");
  EXPECT_EQ(heading->BasedOnName(), "Normal");
}

TEST_F(StylesDialogTest, WithoutACollectionNothingIsShown) {
  TKXStylesDlg none;
  EXPECT_FALSE(none.Execute());
  // Has to be arranged before Execute, which shows a modal form and does not return until that is
  // closed.
  dlgtest::AnswerModal("KXButton1");
  EXPECT_TRUE(dialog.Execute());
}

}  // namespace
