/*
 * Checks the way of a text into a QTextDocument by ToQTextDocument and back by FromQTextDocument:
 * characters, fonts, colours, spacing, fields, tables, cell borders and the check boxes of a
 * symbol font. A test fills a model, makes the view, may edit it through Qt's own classes, and
 * stores it in a second model or in the one it came from. A second model shows what the view
 * itself brings along, while the source model can also keep what the view left unchanged.
 */
#include "WPTestText.h"

#include "platform/wp/view/WPQtDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

using wptest::Load;
using wptest::Paragraphs;

// Arial is f0, and red is colour 1, after the empty entry for the automatic colour.
const std::string kFonts = R"({\fonttbl{\f0\fcharset238 Arial;}}{\colortbl;\red255\green0\blue0;})";

TEST(WPQtDocument, TextAndAttributesGoToTheViewAndBack) {
  TWPRichText text;
  Load(text, R"(\pard\qc\li720 \f0\fs24\b Posudek\par\pard\tx1440 {\i\cf1 \'e8\'e1st}\tab {\v skryt\'e9} a{\super 2}\line x\par)",
       kFonts);
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  ASSERT_EQ(view.blockCount(), 2);
  EXPECT_EQ(view.firstBlock().text(), "Posudek");
  EXPECT_EQ(view.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(view.characterCount(), text.GetCharCount(true)) << "positions agree outside tables";
  QTextCursor bold(&view);
  // A cursor gives the format of the character before it, so position 1 reads the "P".
  bold.setPosition(1);
  EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(bold.charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
  // \fs24 counts half-points, as Size does in the model, so the view has 12 points.
  EXPECT_EQ(bold.charFormat().fontPointSize(), 12.0);

  TWPRichText again;
  // Nothing of the source is put in here, so what the checks below find came by way of the view.
  again.Document().Clear();
  wp::FromQTextDocument(view, again.Document());
  EXPECT_EQ(Paragraphs(again), Paragraphs(text));
  const TParagraph& first = *again.Document().Body.First();
  EXPECT_EQ(first.Attr.Alignment, paCenter);
  EXPECT_EQ(first.Attr.IndentLeft, 720);
  EXPECT_TRUE(first.FirstLine()->AttrAt(0).Has(afsBold));
  EXPECT_EQ(first.FirstLine()->AttrAt(0).Size, 24);
  const TLine& second = *again.Document().Body.Last()->FirstLine();
  EXPECT_TRUE(second.AttrAt(0).Has(afsItalic));
  EXPECT_EQ(again.Document().Header.NrToColor(second.AttrAt(0).Color), 0xFF0000u);
  // Index 5 is the first hidden letter, after the 4 letters of "část" and the tab. Index 13 is the
  // raised 2, after 6 hidden letters, a space and the "a". Hidden text is thus in the view even
  // when it is not to be shown.
  EXPECT_TRUE(second.AttrAt(5).Has(afsHidden));
  EXPECT_TRUE(second.AttrAt(13).Has(afsSuper));
  EXPECT_EQ(again.Document().Header.Tabs().size(), 1u);
  EXPECT_EQ(again.Document().Header.Tabs()[0].Pos, 1440);
}

// Text the view gives Qt's own default family ("Sans Serif") adds no font to the font table;
// a font the user chose is added, one the text has is found.
TEST(WPQtDocument, QtsDefaultFamilyIsNoFontOfTheText) {
  TWPRichText text;
  Load(text, R"(\pard\f0 Posudek\par)", kFonts);
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  QTextCursor cursor(&view);
  cursor.movePosition(QTextCursor::End);
  // The first letter of each family goes in after the 7 letters of "Posudek", so index 7 is the S
  // in Sans Serif, 8 the C in Courier New and 9 the A in Arial.
  for (const char* family : {"Sans Serif", "Courier New", "Arial"}) {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(family)});
    cursor.insertText(QString::fromLatin1(family).left(1), format);
  }
  TWPRichText again;
  again.Document().Clear();
  // With the source's header Arial is in the table from the start, so the last check can tell a
  // font that was found from one added again.
  again.Document().Header = text.Document().Header;
  wp::FromQTextDocument(view, again.Document());
  const TLine& line = *again.Document().Body.First()->FirstLine();
  const TTextHeader& header = again.Document().Header;
  EXPECT_EQ(line.AttrAt(7).Font, kNoFont) << "Sans Serif";
  EXPECT_EQ(header.FindFont("Sans Serif"), -1);
  EXPECT_EQ(header.Font(line.AttrAt(8).Font).Name, "Courier New");
  EXPECT_EQ(line.AttrAt(9).Font, header.FindFont("Arial"));
  EXPECT_EQ(header.FindFont("Arial"), 0);
}

TEST(WPQtDocument, AParagraphsShadingColourComesBackFromTheView) {
  TWPRichText text;
  text.InputText("stinovany\r\nbez stinu");
  TParagraph* shaded = text.Document().Body.First();
  // The attribute holds the colour's number in the header's table, in one byte, and not the colour
  // itself.
  shaded->Attr.Color = std::uint8_t(text.Document().Header.ColorToNr(0x00FFFF));
  shaded->Attr.Shading = 100;
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  QTextCursor second(view.lastBlock());
  QTextBlockFormat yellow;
  yellow.setBackground(QColor(255, 255, 0));
  second.mergeBlockFormat(yellow);

  TWPRichText again;
  wp::FromQTextDocument(view, again.Document());
  // Each model has its own colour table, so the checks compare the colours behind the numbers and
  // not the numbers.
  const TTextHeader& header = again.Document().Header;
  EXPECT_EQ(header.NrToColor(again.Document().Body.First()->Attr.Color), 0x00FFFFu);
  EXPECT_EQ(header.NrToColor(again.Document().Body.Last()->Attr.Color), 0xFFFF00u) << "a colour given in the editor";
  EXPECT_EQ(again.Document().Body.Last()->Attr.Shading, 100) << "shows in full";
}

TEST(WPQtDocument, StyleNumbersAndLineSpacingComeBackFromTheView) {
  TWPRichText text;
  text.InputText("a\r\nb\r\nc\r\nd");
  struct Case {
    int style;
    int spacing;
    bool multiple;
  };
  // One case for each of the paragraphs "a" to "d", in their order; a further case needs a further
  // paragraph, or Next() runs out. The spacings are a multiple, a positive, a negative and a zero
  // one, since both the sign and the flag have to come back.
  const Case cases[] = {{3, 360, true}, {0, 283, false}, {7, -300, false}, {1, 0, false}};
  TParagraph* paragraph = text.Document().Body.First();
  for (const Case& c : cases) {
    paragraph->Attr.Style = c.style;
    paragraph->Attr.LineSpacing = c.spacing;
    if (c.multiple) paragraph->Attr.Include(paprMultSpacing);
    paragraph = paragraph->Next();
  }
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  TWPRichText again;
  wp::FromQTextDocument(view, again.Document());
  paragraph = again.Document().Body.First();
  for (const Case& c : cases) {
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->Attr.Style, c.style);
    EXPECT_EQ(paragraph->Attr.LineSpacing, c.spacing);
    EXPECT_EQ(paragraph->Attr.Has(paprMultSpacing), c.multiple);
    paragraph = paragraph->Next();
  }
}

TEST(WPQtDocument, FieldsKeepTheirMarksAndTablesBecomeViewTables) {
  TWPRichText text;
  // The last cell holds two paragraphs, "B2" and "b", so its place {1, 1} stands twice in the list
  // of cells below.
  Load(text, R"(\pard a\par\trowd\cellx1000\cellx2000\pard\intbl A1\cell B1\cell\row\trowd\cellx1000\cellx2000)"
             R"(\pard\intbl A2\cell B2\par b\cell\row\pard z\par)");
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, true);
  QTextCursor cursor(&view);
  // Position 3 is past the "a" and inside the table; for a cursor outside a table currentTable
  // gives null.
  cursor.setPosition(3);
  QTextTable* table = cursor.currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 2);
  EXPECT_EQ(table->columns(), 2);
  const QList<QTextLength> widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 2);
  // \cellx gives right edges, so the second column is 2000 - 1000 = 1000 twips wide. In the first
  // column edge and width are the same number, and a mix-up of the two would not show.
  EXPECT_EQ(widths[1].rawValue(), 1000 / 15.0) << "a column is as wide as its cell, in pixels at 96 dpi";
  TWPRichText back;
  wp::FromQTextDocument(view, back.Document());
  EXPECT_EQ(Paragraphs(back), Paragraphs(text));
  std::vector<std::array<int, 2>> cells;
  for (const TParagraph* p = back.Document().Body.First(); p; p = p->Next())
    if (p->Attr.Cell) cells.push_back({p->Attr.Cell->Row, p->Attr.Cell->Column});
  EXPECT_EQ(cells, (std::vector<std::array<int, 2>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 1}}));

  TWPRichText fields;
  fields.InputText("Pan ");
  fields.InputField('[', "Jan", "Jmeno");
  // The view still holds the table from above; the equal character count shows that filling it
  // again leaves nothing of that behind.
  wp::ToQTextDocument(fields.Document(), view, false);
  EXPECT_EQ(view.characterCount(), fields.GetCharCount(true));
  TWPRichText fieldsBack;
  wp::FromQTextDocument(view, fieldsBack.Document());
  EXPECT_EQ(Paragraphs(fieldsBack), Paragraphs(fields));
  // Index 4 is the first character after "Pan ", where the field begins.
  EXPECT_TRUE(fieldsBack.Document().Body.First()->FirstLine()->AttrAt(4).Has(afsIsInsertpoint));
}

TEST(WPQtDocument, CellLinesDrawnInTheViewComeBackAndUntouchedCellsKeepTheirs) {
  TWPRichText text;
  // A cell's border words come before its \cellx, so the first cell has a line at the top and the
  // second one at the bottom.
  Load(text, R"(\pard a\par\trowd\clbrdrt\brdrs\brdrw10\cellx1000\clbrdrb\brdrs\brdrw10\cellx2000)"
             R"(\pard\intbl A1\cell B1\cell\row\pard z\par)");
  std::vector<int> loaded;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    if (p->Attr.Cell) loaded.push_back(p->Attr.Cell->Border.Sides);
  ASSERT_EQ(loaded, (std::vector<int>{bsTop, bsBottom}));
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, true);
  QTextCursor cursor(&view);
  cursor.setPosition(3);
  QTextTable* table = cursor.currentTable();
  ASSERT_NE(table, nullptr);
  QTextTableCell first = table->cellAt(0, 0);
  // setFormat replaces the format of the cell, so the edit starts from a copy of the present one;
  // a new format would lose what the view carries in it.
  QTextTableCellFormat drawn = first.format().toTableCellFormat();
  drawn.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  drawn.setTopBorderStyle(QTextFrameFormat::BorderStyle_None);
  first.setFormat(drawn);
  // Read back into its own document, as the editor does: the view's carried values are that
  // document's.
  wp::FromQTextDocument(view, text.Document());
  std::vector<int> sides;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next())
    if (p->Attr.Cell) sides.push_back(p->Attr.Cell->Border.Sides);
  // The first cell gained its left line and lost its top one; the second was not edited and keeps
  // its bottom line.
  EXPECT_EQ(sides, (std::vector<int>{bsLeft, bsBottom}));
}

}  // namespace

// The report's check boxes, the symbol font's characters, are Unicode's ballot boxes in the view
// (and so on the printed page of a machine without that font) and the same bytes again in the text.
TEST(WPQtDocument, SymbolFontCheckBoxesShowAsBallotBoxesAndComeBackAsTheirBytes) {
  TWPRichText text;
  // The report names the font without its character set (f2).
  Load(text, R"(\pard\f0 Voda: {\f1 \'fd} Plyn: {\f2 \'a8} {\f1 \'fe}\par)",
       R"({\fonttbl{\f0\fcharset238 Arial;}{\f1\fcharset2 Wingdings;}{\f2\fcharset0 Wingdings;}})");
  QTextDocument view;
  wp::ToQTextDocument(text.Document(), view, false);
  // Byte FD shows as U+2612, A8 as U+2610 and FE as U+2611. Only f1 is marked as a symbol font, so
  // f2 has to be known by its name.
  EXPECT_EQ(view.firstBlock().text(), QString::fromUtf8("Voda: \u2612 Plyn: \u2610 \u2611"));

  TWPRichText again;
  again.Document().Clear();
  wp::FromQTextDocument(view, again.Document());
  EXPECT_EQ(Paragraphs(again), Paragraphs(text));
}
