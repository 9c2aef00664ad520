/*
 * Checks how passages of one rich text are copied into another through TWPTextAssembly. A typical
 * test builds a source, makes an assembly over an empty or prefilled report, copies a range of
 * character positions and reads the report's paragraphs, lines and tables back. A paragraph end
 * takes one position, like a character. Copied objects only wait in the assembly until PostProcess
 * fills in or removes them, so the tests of objects call it after their last copy. Copies that
 * must know of each other share the caller's state, which the table tests keep in their fixture.
 */
#include "WPTestText.h"

#include "RichTextFixtures.h"
#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/model/WPNumbering.h"
#include "platform/wp/rtf/RtfWriter.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace {

using wptest::Load;
using wptest::Paragraphs;
using Texts = std::vector<std::string>;

// With null for all five state pointers, a copy neither learns from an earlier call about tables,
// skipped breaks or kept paragraphs nor reports anything back.
void CopyAll(TWPTextAssembly& assembly, const TWPRichText& source, int start, int end) {
  assembly.CopyFrom(source, start, end, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The end of a range is exclusive, and the copy goes on in the report's open paragraph, here after
// "x". A copied paragraph end opens a new paragraph, so 0..4 of "abc" gives "xabc" and an empty
// one, while 0..3 gives "xabc" alone.
TEST(WPTextAssembly, CopiesCharacterRangesWithTheirParagraphEnds) {
  struct Case {
    std::string source;
    int start;
    int end;
    Texts expected;
  };
  // In "ab", "cd", "ef" the positions are a 0, b 1, end 2, c 3, d 4, end 5, e 6, so 1..7 takes
  // "b", the whole of "cd" and "e". The last case lies wholly behind the text and copies nothing.
  const std::vector<Case> cases = {
      {R"(\pard abc\par)", 1, 1, {"x"}},
      {R"(\pard abc\par)", 0, 3, {"xabc"}},
      {R"(\pard abc\par)", 0, 4, {"xabc", ""}},
      {R"(\pard ab\par cd\par ef\par)", 1, 7, {"xb", "cd", "e"}},
      // A copy that starts at a paragraph end starts a new paragraph.
      {R"(\pard ab\par cd\par)", 2, 5, {"x", "cd"}},
      {R"(\pard ab\par)", 5, 9, {"x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source + " " + std::to_string(c.start) + ".." + std::to_string(c.end));
    TWPRichText source;
    Load(source, c.source);
    TWPRichText report;
    report.InputText("x");
    TWPTextAssembly assembly(report);
    CopyAll(assembly, source, c.start, c.end);
    EXPECT_EQ(Paragraphs(report), c.expected);
  }
}

// A template's list copied into a report keeps its marks, counted in the report; copied
// again, as a loop repeats its passage, it counts on in the same list of the report.
TEST(WPTextAssembly, CopiedListsKeepTheirMarksAndCountOn) {
  // The passage runs from the start of the last paragraph but one to the start of the last, so it
  // holds one numbered paragraph with its end.
  TWPRichText source;
  source.SetRtfText(ReadRichTextFixture("lists.rtf"));
  const int numbered = source.GetParStart(source.Document().Body.Last()->Prev());
  const int end = source.GetParStart(source.Document().Body.Last());
  TWPRichText report;
  TWPTextAssembly assembly(report);
  CopyAll(assembly, source, numbered, end);
  CopyAll(assembly, source, numbered, end);
  std::vector<std::string> marks;
  for (const TParagraph* p = report.Document().Body.First(); p; p = p->Next())
    marks.push_back(NumberMarkOf(report.Document(), *p));
  // Each of the two copies ends its paragraph, which leaves a third, empty one open behind them.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0], "1.");
  EXPECT_EQ(marks[1], "2.");
  EXPECT_EQ(Paragraphs(report)[1], "výpočet"_cp);
  // The second copy must find the list the first one brought; a list added for each copy would
  // start again at "1.".
  EXPECT_EQ(report.Document().NumberLists.size(), 1u);
}

TEST(WPTextAssembly, AStylesListComesWithTheStyle) {
  TWPRichText source;
  source.SetRtfText(R"({\rtf1\ansi{\stylesheet{\s0 Normal;}{\s15\ls1 List Number;}})"
                    R"({\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid1}})"
                    R"({\*\listoverridetable{\listoverride\listid1\ls1}}\pard\s15\ls1 a\par})");
  TWPRichText report;
  // The report already owns list 1, so the source's list 1 has to take number 2. Both the style
  // and the copied paragraph must be renumbered to it, or they would point at the report's
  // unrelated list.
  report.Document().AddNumberList({{TWPNumberLevel()}});
  TWPTextAssembly assembly(report);
  CopyAll(assembly, source, 0, 2);
  const TWPRTFStyle* style = report.Document().FindStyle("List Number");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Par.NumberList, report.Document().Body.First()->Attr.NumberList);
  EXPECT_EQ(style->Par.NumberList, 2);
  EXPECT_EQ(NumberMarkOf(report.Document(), *report.Document().Body.First()), "1.");
}

// The range 2..5 starts at the paragraph end of "ab". With skip set that first end opens no
// paragraph, so "cd" stands alone instead of following an empty paragraph.
TEST(WPTextAssembly, TheCallersStateSkipsTheFirstBreakAndKeepsParagraphsTogether) {
  TWPRichText source;
  Load(source, R"(\pard ab\par\qc cd\par)");
  TWPRichText report;
  TWPTextAssembly assembly(report);
  bool inTable = true;
  std::int32_t column = 0;
  std::int32_t row = 0;
  bool skip = true;
  bool keep = true;
  assembly.CopyFrom(source, 2, 5, &inTable, &column, &row, &skip, &keep);
  EXPECT_EQ(Paragraphs(report), (Texts{"cd"}));
  // The copy writes back through the pointers: skip is used up by the one break, and inTable falls
  // to false because the copied text is outside a table.
  EXPECT_FALSE(skip);
  EXPECT_FALSE(inTable);
  // The source has no keep-with-next setting, so this one comes from the caller's keep flag, while
  // the centring comes from the source's second paragraph.
  EXPECT_TRUE(report.Document().Body.First()->Attr.Has(paprKeepN));
  EXPECT_EQ(report.Document().Body.First()->Attr.Alignment, paCenter);
}

// Attributes hold numbers into the tables of their own document, so a copy must translate each
// number. The two documents number fonts, colours and tabs differently, which makes a number taken
// over untranslated show up as a wrong value.
TEST(WPTextAssembly, FontsColoursTabsAndStylesArriveInTheDestinationsTables) {
  TWPRichText source;
  std::string colors = R"({\colortbl;)";
  // Colour i has red i and no green or blue, so its number can be read from its value: colour 20
  // is 0x140000, with red in the high byte.
  for (int i = 1; i <= 20; ++i) colors += "\\red" + std::to_string(i) + "\\green0\\blue0;";
  colors += "}";
  Load(source, R"(\pard\s2\tqr\tx4000\cbpat3\plain\f0\cf20 a\f1\cf2 b\par)",
       R"({\fonttbl{\f0\fcharset238 Courier;}{\f1\fcharset238 Arial;}})" + colors +
           R"({\stylesheet{\s0 Normal;}{\s2\sbasedon0\cbpat4\brdrb\brdrs\brdrcf5\b Tabulka;}})");
  TWPRichText report;
  Load(report, R"(\pard\tx1000 x\par)", R"({\fonttbl{\f0\fcharset238 Arial;}}{\colortbl;\red0\green0\blue255;})");
  TWPTextAssembly assembly(report);
  CopyAll(assembly, source, 0, 2);
  assembly.PostProcess();

  const TParagraph* paragraph = report.Document().Body.First();
  const TTextHeader& header = report.Document().Header;
  const TLine& line = *paragraph->LastLine();
  ASSERT_EQ(line.Length(), 2);
  EXPECT_EQ(header.Font(line.AttrAt(0).Font).Name, "Courier");
  EXPECT_EQ(line.AttrAt(1).Font, 0) << "Arial is font 0 here";
  // Colours keep their value, also above number 15.
  EXPECT_EQ(header.NrToColor(line.AttrAt(0).Color), 0x140000u);
  EXPECT_EQ(header.NrToColor(line.AttrAt(1).Color), 0x020000u);
  EXPECT_EQ(header.NrToColor(paragraph->Attr.Color), 0x030000u);
  // The report's own tab at 1000 keeps index 0 and the copied one at 4000 is added as index 1. The
  // paragraph's tab set must hold just bit 1.
  ASSERT_EQ(header.Tabs().size(), 2u);
  EXPECT_EQ(paragraph->Attr.Tabs.count(), 1u);
  EXPECT_TRUE(paragraph->Attr.Tabs.test(1));
  EXPECT_EQ(report.GetStyleNameForNr(paragraph->Attr.Style), "Tabulka");
  EXPECT_TRUE(report.Document().FindStyle("Tabulka")->Char.Has(afsBold));
  EXPECT_EQ(report.Document().FindStyle("Tabulka")->BasedOn, -1) << "the base style is not in the report";
  // The style's own paragraph colours are the report's numbers of the same colours.
  EXPECT_EQ(header.NrToColor(report.Document().FindStyle("Tabulka")->Par.Color), 0x040000u);
  EXPECT_EQ(header.NrToColor(report.Document().FindStyle("Tabulka")->Par.Border.Color), 0x050000u);
}

// Copies parts of one source, a two by two table between two paragraphs, with the same state
// variables for each copy. What one copy leaves in them tells the next whether it continues a
// table.
class TableCopyTest : public ::testing::Test {
 protected:
  TableCopyTest() {
    Load(source, R"(\pard Nad\par\trowd\cellx2000\cellx4000\pard\intbl A1\cell B1\cell\row)"
                 R"(\trowd\cellx2000\cellx4000\pard\intbl A2\cell B2\cell\row\pard Pod\par)");
  }
  // The positions of the rows: "Nad" 0..3, A1 4, B1 7, A2 10, B2 13, "Pod" 16.
  void CopyRow(int start, int end) { assembly.CopyFrom(source, start, end, &inTable, &column, &row, &skip, &keep); }
  // The copied cells as (table, row, column), rows counted from 0 in each table.
  std::vector<std::array<int, 3>> Cells() const {
    // The rows are counted by changes of the stored row number, so the result doesn't depend on
    // which numbers the assembly gives them.
    std::vector<std::array<int, 3>> cells;
    int table = 0;
    int row = 0;
    int rowNumber = -1;
    for (const TParagraph* p = report.Document().Body.First(); p; p = p->Next()) {
      // Text outside tables and empty paragraphs are passed over, so an empty paragraph left by a
      // copy is not taken for a cell.
      if (!p->Attr.Cell || p->Length() == 0) continue;
      if (p->Attr.Cell->TableId != table) {
        table = p->Attr.Cell->TableId;
        // No row is numbered -1, so the first cell of a new table counts as a change and lifts row
        // from -1 to 0.
        rowNumber = -1;
        row = -1;
      }
      if (p->Attr.Cell->Row != rowNumber) ++row;
      rowNumber = p->Attr.Cell->Row;
      cells.push_back({table, row, p->Attr.Cell->Column});
    }
    return cells;
  }

  TWPRichText source;
  TWPRichText report;
  // Declared after report, since members are initialised in the order of their declaration and the
  // assembly is built over the report.
  TWPTextAssembly assembly{report};
  bool inTable = false;
  std::int32_t column = 0;
  std::int32_t row = 0;
  bool skip = false;
  bool keep = false;
};

TEST_F(TableCopyTest, ConsecutiveCopiesOfRowsOfOneTableMakeOneTable) {
  // 4..10 is the row A1, B1 and 10..16 the row A2, B2, each cell taking two characters and its
  // end.
  CopyRow(4, 10);
  CopyRow(10, 16);
  EXPECT_EQ(Cells(), (std::vector<std::array<int, 3>>{{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}));
  // Writing the report as RTF and loading it again shows that the joined rows also survive as RTF;
  // the empty text is the paragraph behind the table.
  const AnsiString rtf = report.GetRtfText();
  TWPRichText again;
  again.SetRtfText(rtf);
  EXPECT_EQ(Paragraphs(again), (Texts{"A1", "B1", "A2", "B2", ""}));
}

TEST_F(TableCopyTest, ARowCopiedAgainStartsANewRowOfTheSameTable) {
  CopyRow(4, 10);
  // The same source row comes twice, so its row number in the source can't tell the copies apart;
  // the second must still become row 1, not more cells in row 0.
  CopyRow(4, 10);
  EXPECT_EQ(Cells(), (std::vector<std::array<int, 3>>{{1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}));
}

TEST_F(TableCopyTest, TextAfterTheTableEndsIt) {
  CopyRow(4, 10);
  // 16..20 is "Pod" with its paragraph end. It clears inTable, so the row copied next gets table 2
  // rather than joining table 1.
  CopyRow(16, 20);
  EXPECT_FALSE(inTable);
  CopyRow(4, 10);
  EXPECT_EQ(Cells(), (std::vector<std::array<int, 3>>{{1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 0, 1}}));
}

// The report's data: file items by name.
class FakeData : public TWPPlaceholderData {
 public:
  bool FindFile(const AnsiString& itemName, AnsiString& fileName, AnsiString& content) override {
    // An unknown item returns false and leaves both outputs as they were. An item with empty
    // content is still found, which is a case of its own in the placeholder test.
    const auto found = files.find(itemName);
    if (found == files.end()) return false;
    fileName = found->second.first;
    content = found->second.second;
    return true;
  }
  std::map<AnsiString, std::pair<AnsiString, AnsiString>> files;
};

// A picture of the size in twips (at 144 dots per inch, 10 twips a pixel).
AnsiString Png(int widthTwips, int heightTwips) {
  QImage image(widthTwips / 10, heightTwips / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  // 5669 dots per metre are 144 per inch. An inch has 1440 twips, so a pixel is 10 twips and a
  // picture of 4000 by 1000 twips has 400 by 100 pixels.
  image.setDotsPerMeterX(5669);
  image.setDotsPerMeterY(5669);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}

void AddPlaceholder(TWPRichText& text, const AnsiString& item, int width, int height) {
  auto placeholder = std::make_unique<TWPObject>();
  placeholder->Tag = kPlaceholderTag;
  // The item's name follows ten leading characters. The data is asked for "Foto", not for the
  // whole name, so the assembly has to drop exactly these ten.
  placeholder->Name = "0123456789" + item;
  placeholder->Format = "png";
  placeholder->Width = width;
  placeholder->Height = height;
  text.InsertObjectAtCP(std::move(placeholder), TAttr{});
}

// Four placeholders stand between "a" and "b": two with pictures, "Chybi" without an entry in the
// data and "Prazdna" with an empty file. The last two must vanish without leaving a gap.
TEST(WPTextAssembly, PlaceholdersBecomeThePicturesOfTheirItemsScaledToTheirBoxes) {
  FakeData data;
  data.files["Foto"] = {"foto.png", Png(4000, 1000)};
  data.files["Mapa"] = {"C:\\data\\mapa.Png", Png(1000, 3000)};
  data.files["Prazdna"] = {"x.png", ""};
  TWPRichText source;
  source.InputText("a");
  AddPlaceholder(source, "Foto", 2000, 1000);
  AddPlaceholder(source, "Chybi", 2000, 1000);
  AddPlaceholder(source, "Mapa", 0, 600);
  AddPlaceholder(source, "Prazdna", 100, 100);
  source.InputText("b");
  TWPRichText report;
  TWPTextAssembly assembly(report);
  assembly.DataStack = &data;
  CopyAll(assembly, source, 0, source.GetCharCount(false));
  // Copying only queues the objects; the data is turned into pictures by PostProcess, which
  // empties the queue.
  EXPECT_EQ(assembly.PendingObjects(), 4u);
  assembly.PostProcess();
  EXPECT_EQ(assembly.PendingObjects(), 0u);

  const TLine& line = *report.Document().Body.First()->LastLine();
  ASSERT_EQ(line.Length(), 4) << "the placeholders without a picture are gone";
  struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
  };
  std::vector<Size> sizes;
  std::vector<AnsiString> streams;
  // After the removal the line is "a", Foto, Mapa, "b", so the pictures are at 1 and 2.
  for (int i : {1, 2}) {
    const TWPObject* picture = report.Document().Object(line.AttrAt(i).ObjRef);
    ASSERT_NE(picture, nullptr);
    sizes.push_back({picture->Width, picture->Height});
    streams.push_back(picture->StreamName);
    EXPECT_EQ(picture->WriteRTFMode, 2);
  }
  // The scale keeps the proportions and fits the box. Foto, 4000 by 1000 in 2000 by 1000, is
  // halved to 2000 by 500. Mapa, 1000 by 3000, has a box of width 0, which sets no bound, so its
  // height of 600 gives a fifth: 200 by 600.
  EXPECT_EQ(sizes, (std::vector<Size>{{2000, 500}, {200, 600}}));
  EXPECT_EQ(streams, (std::vector<AnsiString>{"PNG", "PNG"}));
}

TEST(WPTextAssembly, PostProcessRemovesFieldMarksAndCopiesOtherObjects) {
  TWPRichText source;
  source.InputField('[', "Jan", "Jmeno");
  auto picture = std::make_unique<TWPObject>();
  // A tag other than kPlaceholderTag makes this a plain object: it is copied as it is, and no
  // DataStack is needed.
  picture->Tag = 5;
  picture->Format = "png";
  picture->Data = Png(100, 100);
  source.InsertObjectAtCP(std::move(picture), TAttr{});
  TWPRichText report;
  TWPTextAssembly assembly(report);
  CopyAll(assembly, source, 0, source.GetCharCount(false));
  assembly.PostProcess();
  const TLine& line = *report.Document().Body.First()->LastLine();
  // The marks around the field are gone and only its text is left, so the picture follows "Jan"
  // directly at position 3.
  ASSERT_EQ(line.Text(), std::string("Jan") + kObjectChar);
  const TWPObject* copy = report.Document().Object(line.AttrAt(3).ObjRef);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Tag, 5);
  EXPECT_EQ(copy->WriteRTFMode, 2);
}

TEST(WPTextAssembly, FootnotesTravelWithTheirMarks) {
  TWPRichText source;
  source.InputText("a");
  source.InsertFootnoteAtCP("Poznámka", TAttr{});
  TWPRichText report;
  // The report has a footnote of its own first, so the copied mark must be given a new number
  // instead of keeping the one it had in the source.
  report.InsertFootnoteAtCP("Jiná", TAttr{});
  TWPTextAssembly assembly(report);
  CopyAll(assembly, source, 0, 2);
  assembly.PostProcess();
  // Copied text may lie in several lines of the paragraph; merging them lets one index address all
  // three characters.
  report.Document().Body.First()->MergeLines();
  const TLine& line = *report.Document().Body.First()->FirstLine();
  ASSERT_EQ(line.Length(), 3);
  EXPECT_EQ(*report.Document().Footnote(line.AttrAt(0).ObjRef), "Jiná");
  EXPECT_EQ(*report.Document().Footnote(line.AttrAt(2).ObjRef), "Poznámka");
  // The search starts behind the report's own mark at 0 and has to reach the copied one at 2,
  // whose number is its new reference.
  int position = 1;
  int number = 0;
  EXPECT_TRUE(assembly.FootnoteFindNext(position, number));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(number, 2);
}

// Only the first group is turned into superscript. The spaces after \super are dropped, a group
// without its closing brace runs to the end of the text, and a second group or other braces stay
// as plain characters.
TEST(WPTextAssembly, InsertTextTakesTheFirstSuperscriptGroup) {
  struct Case {
    std::string text;
    std::string plain;
    std::string super;
  };
  const std::vector<Case> cases = {
      {"a{\\super 2}b", "a2b", ".^."},
      {"m{\\super   3}", "m3", ".^"},
      {"x{\\super 2", "x2", ".^"},
      {"a{\\super 2}b{\\super 3}", "a2b{\\super 3}", ".^..........."},
      {"{b}", "{b}", "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWPRichText report;
    TWPTextAssembly assembly(report);
    assembly.InsertTextAtCP(c.text, TAttr{}, nullptr);
    const TLine& line = *report.Document().Body.First()->FirstLine();
    EXPECT_EQ(line.Text(), c.plain);
    std::string super;
    for (int i = 0; i < line.Length(); ++i) super += line.AttrAt(i).Has(afsSuper) ? '^' : '.';
    EXPECT_EQ(super, c.super);
  }
}

// Only the paragraph's settings come from the source, never its text "zdroj". The second insertion
// happens inside the paragraph and must not open another.
TEST(WPTextAssembly, InsertTextAtAParagraphStartTakesTheSourcesParagraph) {
  TWPRichText source;
  Load(source, R"(\pard\qr\li500 zdroj\par)");
  TWPRichText report;
  TWPTextAssembly assembly(report);
  assembly.InsertTextAtCP("a", TAttr{}, &source);
  assembly.InsertTextAtCP("b", TAttr{}, &source);
  EXPECT_EQ(report.Document().Body.First()->Attr.Alignment, paRight);
  EXPECT_EQ(report.Document().Body.First()->Attr.IndentLeft, 500);
  EXPECT_EQ(Paragraphs(report), (Texts{"ab"}));
}

TEST(WPTextAssembly, AppendingIgnoringTablesJoinsParagraphsByLineFeeds) {
  TWPRichText source;
  Load(source, R"(\pard ab\par\trowd\cellx1000\pard\intbl c\cell\row\pard\par d\par)");
  TWPRichText report;
  report.InputText("x");
  TWPTextAssembly assembly(report);
  assembly.AppendTextIgnoreTables(source);
  // The cell's end counts as a paragraph end, and the empty paragraph after the table leaves two
  // line feeds in a row. The source's last paragraph end adds none.
  EXPECT_EQ(Paragraphs(report), (Texts{"xab\nc\n\nd"}));
  EXPECT_FALSE(report.ContainsTable());
  // The caret moves on by the source's count with paragraph ends, which takes it to the end.
  EXPECT_EQ(report.GetCPPosition(), report.GetCharCount(false));
}

TEST(WPTextAssembly, AHeaderEndsWithAnEmptyParagraph) {
  TWPRichText header;
  Load(header, R"({\fonttbl{\f0\fcharset238 Courier;}}\pard\qr\plain\f0 Posudek \'e8. 1\par)");
  TWPRichText report;
  TWPTextAssembly assembly(report);
  assembly.AssignToHeader(&header);
  const TWPParagraphList& list = report.Document().PageHeader;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.First()->Text(), "Posudek č. 1"_cp);
  EXPECT_EQ(list.Last()->Length(), 0);
  EXPECT_EQ(report.Header().Font(list.First()->FirstLine()->AttrAt(0).Font).Name, "Courier");
  assembly.AssignToFooter(&header);
  // A null source empties the header. The footer, assigned from the same text before, has
  // paragraphs of its own and stays.
  assembly.AssignToHeader(nullptr);
  EXPECT_TRUE(report.Document().PageHeader.IsEmpty());
  EXPECT_EQ(report.Document().PageFooter.Count(), 2);
}

// The search returns the first mark at or behind the given position and puts its reference into
// number, here 7.
TEST(WPTextAssembly, FootnoteMarksAreFoundFromAPosition) {
  TWPRichText text;
  TAttr footnote;
  footnote.Include(afsIsFootnote);
  footnote.ObjRef = 7;
  text.InputText("ab");
  text.InsertTextAtCP("1", footnote);
  text.InputText("c");
  TWPTextAssembly assembly(text);
  int position = 0;
  int number = -1;
  EXPECT_TRUE(assembly.FootnoteFindNext(position, number));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(number, 7);
  // Position 3 is behind the mark. A search without a result moves position to 5, past the four
  // characters and the paragraph end, and sets number to 0, so the old 7 can't be taken for a
  // find.
  position = 3;
  EXPECT_FALSE(assembly.FootnoteFindNext(position, number));
  EXPECT_EQ(position, 5);
  EXPECT_EQ(number, 0);
}

}  // namespace
