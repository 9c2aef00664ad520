/*
 * Checks how an editor applies named styles from a style collection to paragraphs and characters,
 * and how it names, describes and previews them. The fixture reads the collection from text,
 * publishes it through a global pointer and loads three short paragraphs, so that the tests act by
 * caret or selection and read attributes back with AttrAt. Positions count a paragraph end as one,
 * though the plain text writes it as CR LF: the paragraphs start at 0, 7 and 21.
 */
#include "RichTextTesting.h"

#include "platform/rtl/text/ConvertError.h"
#include "platform/wp/styles/WPStyleCollection.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class RichTextStylesTest : public ::testing::Test {
 protected:
  RichTextStylesTest() {
    // Values are not converted while the collection is read: "velky" as a size passes here and
    // throws when the style is applied.
    collection.AppendFromText(
        "[WPTOOLS-STYLES]\r\n"
        "[Nadpis]\r\nFont=Times New Roman\r\nSize=16\r\nBold=1\r\nAlignment=1\r\nSpaceAfter=240\r\n"
        "[Poznamka]\r\nStyleBaseOn=Nadpis\r\nItalic=1\r\nSize=16\r\nFont=Times New Roman\r\nBold=1\r\nAlignment=1\r\n"
        "SpaceAfter=240\r\n"
        "[Zvyrazneni]\r\nFont=Courier New\r\nSize=11\r\nUnderline=1\r\nItalic=x\r\n"
        "[Vadny]\r\nSize=velky\r\n");
    TKXRichText::GlobalStyleCollection = &collection;
    editor = f.Make("");
    editor->SetRtfText(RtfOf("Nadpis\r\nText odstavce\r\nDalší"_cp));
  }
  // The global pointer is cleared before the members go, so that it does not point to a destroyed
  // collection.
  ~RichTextStylesTest() override { TKXRichText::GlobalStyleCollection = nullptr; }

  // Stands before the form fixture: members are destroyed in reverse order, so the editor, a child
  // of the form, goes while the collection still exists.
  TWPStyleCollection collection;
  RichTextFixture f;
  TKXRichText* editor = nullptr;
};

TEST_F(RichTextStylesTest, AStyleAppliedToTheActiveParagraphGivesItsLook) {
  editor->SetCPPosition(2);
  editor->ApplyStyleToCurPar("Nadpis");
  TParagraph* first = editor->ActiveParagraph();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(editor->GetStyleNameForNr(first->Attr.Style), "Nadpis");
  EXPECT_EQ(first->Attr.Alignment, paCenter);
  EXPECT_EQ(first->Attr.SpaceAfter, 240);
  const TAttr attr = AttrAt(*editor, 1);
  EXPECT_TRUE(attr.Has(afsBold));
  // The style gives points and the attribute holds half points, so 16 becomes 32.
  EXPECT_EQ(attr.Size, 32);
  EXPECT_EQ(editor->Model().GetFontName(attr.Font), "Times New Roman");
  EXPECT_FALSE(AttrAt(*editor, 8).Has(afsBold)) << "the next paragraph keeps its look";
  EXPECT_EQ(editor->GetCPPosition(), 2);

  // A name missing from the collection leaves the paragraph with the style it had.
  editor->ApplyStyleToCurPar("Neznamy");
  EXPECT_EQ(editor->GetStyleNameForNr(editor->ActiveParagraph()->Attr.Style), "Nadpis");

  // The other two paragraphs have no style yet and take the one of the caret's paragraph, along
  // with its character look.
  editor->ApplyCurParStyle2UnstyledPars();
  for (TParagraph* p = editor->Model().Document().Body.First(); p; p = p->Next())
    EXPECT_EQ(editor->GetStyleNameForNr(p->Attr.Style), "Nadpis");
  EXPECT_TRUE(AttrAt(*editor, 8).Has(afsBold));
}

TEST_F(RichTextStylesTest, AStyleOfCharactersChangesTheSelectionOnly) {
  editor->SetSelection(7, 4);
  editor->ApplyStyleAttrToCurSel("Zvyrazneni");
  for (int position : {7, 10}) {
    const TAttr attr = AttrAt(*editor, position);
    EXPECT_TRUE(attr.Has(afsUnderline));
    EXPECT_FALSE(attr.Has(afsItalic)) << "a value other than 1 counts as 0";
    EXPECT_EQ(attr.Size, 22);
    EXPECT_EQ(editor->Model().GetFontName(attr.Font), "Courier New");
  }
  EXPECT_FALSE(AttrAt(*editor, 11).Has(afsUnderline));
  EXPECT_FALSE(AttrAt(*editor, 6).Has(afsUnderline));
  EXPECT_EQ(editor->SelLength(), 4);

  editor->SetSelection(0, 2);
  EXPECT_THROW(editor->ApplyStyleAttrToCurSel("Vadny"), EConvertError);
  editor->SetCPPosition(0);
  editor->ApplyStyleAttrToCurSel("Zvyrazneni");
  EXPECT_FALSE(AttrAt(*editor, 0).Has(afsUnderline)) << "nothing without a selection";
}

// The paragraph of each selected character is found walking on from the one before.
TEST_F(RichTextStylesTest, AStyleOfCharactersOverSeveralParagraphsChangesEveryCharacterSelected) {
  const AnsiString text = editor->GetPlainText();
  // From the "p" of "Nadpis" to the "a" of "Další"; the paragraph ends stand at 6 and 20.
  const int start = 3;
  const int end = 23;
  // A length of 20: three characters of the first paragraph, its end, thirteen of the second, its
  // end and two of the third.
  editor->SetSelection(start, end - start);
  editor->ApplyStyleAttrToCurSel("Zvyrazneni");
  for (int position = 0; position < 26; ++position) {
    if (position == 6 || position == 20) continue;
    const bool selected = position >= start && position < end;
    EXPECT_EQ(AttrAt(*editor, position).Has(afsUnderline), selected) << position;
    if (selected) EXPECT_EQ(editor->Model().GetFontName(AttrAt(*editor, position).Font), "Courier New") << position;
  }
  EXPECT_EQ(editor->GetPlainText(), text);
}

TEST_F(RichTextStylesTest, TheStyleNameAtTheCaretIsTheActiveParagraphs) {
  editor->SetCPPosition(2);
  editor->ApplyStyleToCurPar("Nadpis");
  editor->SetCPPosition(22);
  editor->ApplyStyleToCurPar("Poznamka");
  // Position 6, the end of the first paragraph, still belongs to it, while 7 opens the second,
  // which has no style and gives an empty name.
  struct Case {
    int caret;
    const char* style;
  } const cases[] = {{0, "Nadpis"}, {6, "Nadpis"}, {7, ""}, {19, ""}, {21, "Poznamka"}, {25, "Poznamka"}};
  for (const Case& c : cases) {
    editor->SetCPPosition(c.caret);
    EXPECT_EQ(editor->ActiveParagraphStyleName(), c.style) << c.caret;
    EXPECT_EQ(editor->ActiveParagraphStyleName(), editor->GetStyleNameForNr(editor->ActiveParagraph()->Attr.Style)) << c.caret;
  }
}

TEST_F(RichTextStylesTest, AStyleOfCharactersPaintsThemInColourNumber18WhereTheTextHasIt) {
  AnsiString table = "{\\colortbl;";
  // Entry i gets red i * 10; the semicolon that opens the table takes number 0, so entry 18 is red
  // 180.
  for (int i = 1; i <= 20; ++i) table += "\\red" + AnsiString(std::to_string(i * 10)) + "\\green0\\blue0;";
  table += "}";
  struct Case {
    const char* name;
    AnsiString rtf;
    std::uint8_t color;
  };
  const Case cases[] = {
      {"a table of twenty colours", "{\\rtf1\\ansi" + table + "Text odstavce\\par}", 18},
      {"a table without colours", RtfOf("Text odstavce"), 0},
  };
  for (const Case& c : cases) {
    editor->SetRtfText(c.rtf);
    editor->SetSelection(0, 4);
    editor->ApplyStyleAttrToCurSel("Zvyrazneni");
    EXPECT_EQ(AttrAt(*editor, 2).Color, c.color) << c.name;
    EXPECT_EQ(AttrAt(*editor, 2).BGColor, 0) << c.name;
    EXPECT_EQ(AttrAt(*editor, 6).Color, 0) << c.name;
    if (c.color) EXPECT_EQ(editor->Model().Header().NrToColor(c.color), 180u << 16) << "the table's eighteenth colour";
  }
}

TEST_F(RichTextStylesTest, DescriptionsAndPreviewFollowTheCollection) {
  // Poznamka repeats the font, size, bold, alignment and spacing of its base, so italic is what is
  // left to name.
  EXPECT_EQ(editor->GetStyleDescription(collection.Find("Poznamka"), true), "Nadpis + kurzíva"_cp);
  EXPECT_EQ(editor->GetStyleDescription(nullptr, false), "");
  editor->SetUseGlobalStyCol(false);
  EXPECT_EQ(editor->GetStyleCollection(), nullptr);
  // With true the description is relative to the base and needs a collection to find it in; with
  // false it does without one.
  EXPECT_EQ(editor->GetStyleDescription(collection.Find("Poznamka"), true), "");
  EXPECT_NE(editor->GetStyleDescription(collection.Find("Poznamka"), false).find("kurzíva"_cp), AnsiString::npos);
  TWPStyleCollection own;
  editor->SetWPStyleCollection(&own);
  EXPECT_EQ(editor->GetStyleCollection(), &own);
  editor->SetUseGlobalStyCol(true);
  EXPECT_EQ(editor->GetStyleCollection(), &collection);

  QLabel label("staré");
  editor->StyleFontPreviewToLabel(collection.Find("Nadpis"), &label);
  EXPECT_EQ(label.text(), "Times New Roman");
  EXPECT_TRUE(label.font().bold());
  EXPECT_EQ(label.font().pointSize(), 16);
  editor->StyleFontPreviewToLabel(nullptr, &label);
  EXPECT_EQ(label.text(), "");
}

}  // namespace
