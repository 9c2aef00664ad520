/*
 * Checks that list numbering is read from RTF, counted, copied between documents and written so
 * that other readers see it. Most tests compare the marks computed for the body's paragraphs, not
 * stored text, with the expected sequence. Lists come from fixtures, from short RTF strings or
 * from BuildList, which makes them directly in the model. Several tests write the document, read
 * it back and write it again, and expect the same bytes both times.
 */
#include "WPTestText.h"

#include "RichTextFixtures.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPNumbering.h"
#include "platform/wp/print/WPParagraphCopy.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The mark of every paragraph of the body, empty outside a list.
std::vector<std::string> Marks(const TWPDocument& document) {
  std::vector<std::string> marks;
  for (const TParagraph* p = document.Body.First(); p; p = p->Next()) marks.push_back(NumberMarkOf(document, *p));
  return marks;
}

TWPNumberLevel Level(std::uint8_t kind, AnsiString before, AnsiString after, int start = 1) {
  TWPNumberLevel level;
  level.Kind = kind;
  level.TextBefore = std::move(before);
  level.TextAfter = std::move(after);
  level.Start = start;
  level.IndentLeft = 720;
  level.IndentFirst = -360;
  return level;
}

// A text of a heading, the list's paragraphs (with their levels) and a closing paragraph.
void BuildList(TWPDocument& document, const TWPNumberList& list, const std::vector<int>& levels) {
  document.Clear();
  document.Body.Clear();
  const int number = document.AddNumberList(list);
  document.Body.Append()->FirstLine()->Append("Seznam:", TAttr());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    TParagraph* paragraph = document.Body.Append();
    paragraph->Attr.NumberList = number;
    paragraph->Attr.NumberLevel = std::uint8_t(levels[i]);
    // Level 0 is indented 720 and level 1 by 1440. The list's own levels all say 720, so the
    // deeper paragraphs carry an indent that differs from their level's.
    paragraph->Attr.IndentLeft = 720 * (levels[i] + 1);
    paragraph->Attr.IndentFirst = -360;
    paragraph->FirstLine()->Append("položka "_cp + std::to_string(i + 1), TAttr());
  }
  document.Body.Append()->FirstLine()->Append("Konec.", TAttr());
}

TEST(RtfLists, ListsAsWordProcessorsWriteThemAreRead) {
  TWPDocument document;
  rtf::ReadDocument(ReadRichTextFixture("lists.rtf"), document);
  ASSERT_EQ(document.NumberLists.size(), 2u);
  // Bullets show as byte B7, the bullet of the Symbol font checked below. After "2." the letters
  // start again at a).
  EXPECT_EQ(Marks(document), (std::vector<std::string>{"", "\xB7", "o", "\xB7", "", "1.", "a)", "b)", "2.", "a)"}));
  const TWPNumberLevel& bullet = document.NumberLists[0].Levels[0];
  EXPECT_EQ(bullet.Kind, nkBullet);
  EXPECT_EQ(document.Header.Font(bullet.Font).Name, "Symbol");
  EXPECT_EQ(bullet.IndentLeft, 720);
  EXPECT_EQ(bullet.IndentFirst, -360);
  EXPECT_EQ(document.NumberLists[1].Levels[1].Kind, nkLowerLetter);
  // The marks written for other readers are not text of the paragraphs.
  const TParagraph* second = document.Body.First()->Next();
  EXPECT_EQ(second->Text(), "garáž"_cp);
  EXPECT_EQ(second->Attr.IndentLeft, 720);
  EXPECT_TRUE(document.Header.Tabs().empty() || document.Header.Tabs().size() == 2u) << "only the paragraphs' own stops";
}

TEST(RtfLists, OldStyleParagraphNumberingIsRead) {
  TWPDocument document;
  rtf::ReadDocument(ReadRichTextFixture("pn-lists.rtf"), document);
  EXPECT_EQ(Marks(document), (std::vector<std::string>{"", "\xB7", "\xB7", "", "1.", "2.", "III)"}));
  // The static object outlives the lambda; the address of a local one would dangle before
  // Paragraphs reads it.
  EXPECT_EQ(wptest::Paragraphs(*[&] {
              static TWPRichText text;
              text.SetRtfText(ReadRichTextFixture("pn-lists.rtf"));
              return &text;
            }())[1],
            "výpis z katastru"_cp);
  // The two numbered paragraphs of the same numbering count in one list; the last starts its own.
  const TParagraph* first = document.Body.First()->Next()->Next()->Next()->Next();
  EXPECT_EQ(first->Attr.NumberList, first->Next()->Attr.NumberList);
  EXPECT_NE(first->Attr.NumberList, first->Next()->Next()->Attr.NumberList);
}

// marks holds what the model computes, as code page bytes; written holds marks as they stand in
// the RTF, escaped where they are outside ASCII.
struct ListCase {
  const char* name;
  TWPNumberList list;
  std::vector<int> levels;
  std::vector<std::string> marks;
  std::vector<std::string> written;
};

class RtfListRoundTrip : public ::testing::TestWithParam<ListCase> {};

TEST_P(RtfListRoundTrip, AListWrittenAndReadBackIsTheSameAndWritesTheSameBytes) {
  TWPDocument document;
  BuildList(document, GetParam().list, GetParam().levels);
  // BuildList puts an unnumbered paragraph before and after the list, hence the empty mark at both
  // ends.
  std::vector<std::string> marks = {""};
  marks.insert(marks.end(), GetParam().marks.begin(), GetParam().marks.end());
  marks.push_back("");
  EXPECT_EQ(Marks(document), marks);
  const AnsiString rtf = rtf::WriteDocument(document);
  TWPDocument back;
  rtf::ReadDocument(rtf, back);
  ASSERT_EQ(back.NumberLists.size(), 1u);
  EXPECT_EQ(back.NumberLists[0], GetParam().list);
  EXPECT_EQ(Marks(back), marks);
  // Equal bytes on the second writing catch losses that the comparisons above don't look at, such
  // as the paragraphs' own indents.
  EXPECT_EQ(rtf::WriteDocument(back), rtf);
  // Readers that know no lists see the marks as text.
  for (const std::string& mark : GetParam().written)
    EXPECT_NE(rtf.find("{\\listtext\\pard\\plain " + mark + "\\tab}"), AnsiString::npos) << mark << "\n" << rtf;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RtfListRoundTrip,
    ::testing::Values(ListCase{"bulleted", {{Level(nkBullet, "\x95", ""), Level(nkBullet, "-", "")}}, {0, 0, 1, 1, 0},
                               {"\x95", "\x95", "-", "-", "\x95"}, {"\\u8226\\'95", "-"}},
                      ListCase{"numbered", {{Level(nkArabic, "", "."), Level(nkLowerLetter, "", ")")}}, {0, 1, 1, 0, 1},
                               {"1.", "a)", "b)", "2.", "a)"}, {"1.", "a)", "b)", "2."}},
                      ListCase{"roman from three", {{Level(nkUpperRoman, "(", ")", 3)}}, {0, 0, 0}, {"(III)", "(IV)", "(V)"}, {"(V)"}}),
    [](const auto& info) {
      // GoogleTest allows no spaces in the names of parameterized tests, so "roman from three"
      // becomes "romanfromthree".
      std::string name = info.param.name;
      std::erase(name, ' ');
      return name;
    });

TEST(RtfLists, NumbersCountOnPastOtherParagraphsAndAnewBelowAHigherLevel) {
  TWPDocument document;
  BuildList(document, {{Level(nkArabic, "", "."), Level(nkLowerLetter, "", ".")}}, {0, 1, 1, 0, 1});
  // A plain paragraph inside the list.
  document.Body.InsertAfter(document.Body.First()->Next()->Next())->FirstLine()->Append("mezi", TAttr());
  EXPECT_EQ(Marks(document), (std::vector<std::string>{"", "1.", "a.", "", "b.", "2.", "a.", ""}));
  // Past z the letter is repeated rather than counted as in base 26: 27 is aa and 28 is BB, not
  // AB. Roman 1994 is mcmxciv, while 4000 falls back to digits. A level of kind nkNone has no
  // mark.
  const struct {
    std::uint8_t kind;
    int number;
    const char* mark;
  } cases[] = {{nkLowerLetter, 26, "z"}, {nkLowerLetter, 27, "aa"}, {nkUpperLetter, 28, "BB"}, {nkLowerRoman, 1994, "mcmxciv"},
               {nkUpperRoman, 4000, "4000"}, {nkArabic, 0, "0"},    {nkNone, 5, ""}};
  for (const auto& c : cases) EXPECT_EQ(NumberMark(Level(c.kind, "", ""), c.number), c.mark) << c.number;
}

TEST(RtfLists, CopiedParagraphsKeepTheirNumbering) {
  TWPDocument source;
  rtf::ReadDocument(ReadRichTextFixture("lists.rtf"), source);
  TWPDocument target;
  // A list already in the target takes the first number, so the copied lists must get other
  // numbers and their paragraphs must follow them.
  target.AddNumberList({{Level(nkArabic, "", ".")}});
  wp::CopyParagraphs(source, source.Body, target, target.Body);
  // One paragraph of the target stands before the copied ones; without its removal the marks would
  // be shifted by one.
  target.Body.Remove(target.Body.First());
  EXPECT_EQ(Marks(target), Marks(source));
  EXPECT_EQ(target.NumberLists.size(), 3u);
  // Font is an index into the document's own font table, so it must be translated in the copy;
  // comparing the name shows that it was. Index 1 is the first copied list.
  EXPECT_EQ(target.Header.Font(target.NumberLists[1].Levels[0].Font).Name, "Symbol");
}

TEST(RtfLists, DamagedListTablesLoseOnlyTheirNumbering) {
  for (const char* body : {R"({\*\listtable{\list{\listlevel{\leveltext;}}}}\pard\ls1 a\par)",
                           R"({\*\listoverridetable{\listoverride\listid9\ls1}}\pard\ls1\ilvl99 a\par)",
                           R"(\pard\ls-5 a\par)", R"({\*\listtable{\list{\listlevel{\leveltext\'ff;}}\listid1}}\pard a\par)",
                           R"(\pard{\*\pn\pnlvl99\pnstart-2{\pntxtb\'01}}a\par)", R"(\pard{\*\pn\pnlvlcont}a\par)",
                           // paragraph and table words inside a mark's text
                           R"(\pard{\*\pn\pnlvlbody{\pntxta.\par\pard\cell\row\tx99 x}}a\par)",
                           R"({\*\listtable{\list{\listlevel{\leveltext\'01\pard\tx99\bullet;}}\listid1}}\pard a\par)"}) {
    SCOPED_TRACE(body);
    TWPDocument document;
    ASSERT_NO_THROW(rtf::ReadDocument("{\\rtf1\\ansi" + std::string(body) + "}", document));
    // Words such as \par, \cell and \tx99 inside a mark's text must not act on the paragraph, so
    // its text stays "a" and no tab stop appears.
    EXPECT_EQ(document.Body.First()->Text(), "a");
    EXPECT_TRUE(document.Header.Tabs().empty());
    const AnsiString rtf = rtf::WriteDocument(document);
    TWPDocument back;
    rtf::ReadDocument(rtf, back);
    EXPECT_EQ(rtf::WriteDocument(back), rtf);
  }
}

// Word's list styles name their list in the style sheet, before the list table.
TEST(RtfLists, AStylesListNamedBeforeTheListTableIsKept) {
  TWPDocument document;
  // In the level text \'02 is the length and \'00 the place of the number of level 0, followed by
  // a full stop. Both paragraphs use \ls1, which the override ties to list 7, so the second is
  // marked "2."
  rtf::ReadDocument(R"({\rtf1\ansi{\stylesheet{\s0 Normal;}{\s15\fi-360\li360\ls1 List Number;}})"
                    R"({\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}}\listid7}})"
                    R"({\*\listoverridetable{\listoverride\listid7\ls1}}\pard\s15\ls1 a\par\pard\s15\ls1 b\par})",
                    document);
  ASSERT_NE(document.FindStyle(15), nullptr);
  // The style is read while \ls1 is still undefined; its number must lead to the one list that
  // arrives later and not to an extra one.
  EXPECT_EQ(document.FindStyle(15)->Par.NumberList, 1);
  EXPECT_EQ(NumberMarkOf(document, *document.Body.Last()), "2.");
  EXPECT_EQ(document.NumberLists.size(), 1u);
  const AnsiString rtf = rtf::WriteDocument(document);
  TWPDocument back;
  rtf::ReadDocument(rtf, back);
  EXPECT_EQ(rtf::WriteDocument(back), rtf);
  EXPECT_EQ(back.FindStyle(15)->Par.NumberList, 1);
}

// Word 6 repeats the numbering in every paragraph; a long list stays one list.
TEST(RtfLists, ALongListNumberedParagraphByParagraphCountsOn) {
  // Every paragraph brings a full definition of its own. Equal ones must be joined, or there would
  // be 5000 lists, each starting at 1.
  std::string body;
  for (int i = 0; i < 5000; ++i) body += R"(\pard{\*\pn\pnlvlbody\pndec{\pntxta .}}\fi-360\li360 x\par)";
  TWPDocument document;
  rtf::ReadDocument("{\\rtf1\\ansi" + body + "}", document);
  EXPECT_EQ(document.NumberLists.size(), 1u);
  EXPECT_EQ(NumberMarkOf(document, *document.Body.Last()), "5000.");
}

TEST(RtfLists, ALevelTextShorterThanItsLengthLosesOnlyItsClosingSemicolon) {
  // The text announces nine characters and has three: an opening bracket, the number and a closing
  // bracket. The semicolon ends it and is dropped, which leaves (1).
  TWPDocument document;
  rtf::ReadDocument(R"({\rtf1\ansi{\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'09(\'00);}}\listid1}})"
                    R"({\*\listoverridetable{\listoverride\listid1\ls1}}\pard\ls1 a\par})",
                    document);
  EXPECT_EQ(NumberMarkOf(document, *document.Body.First()), "(1)");
}

// pandoc takes our lists for lists: bullets, numbers with their format, and the nesting.
// (pandoc itself starts a new list after a nested one, as it does for word processors' lists.)
TEST(RtfLists, PandocReadsOurListsAsLists) {
  const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
  if (pandoc.isEmpty()) GTEST_SKIP() << "pandoc is not installed";
  TWPDocument document;
  rtf::ReadDocument(ReadRichTextFixture("lists.rtf"), document);
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("lists.rtf")).toStdString();
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // pandoc starts.
  std::ofstream(path, std::ios::binary) << rtf::WriteDocument(document);
  QProcess process;
  process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("markdown"),
                         QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString markdown = QString::fromUtf8(process.readAllStandardOutput());
  for (const QString& item : {QStringLiteral("\n-   garáž\n"), QStringLiteral("\n    -   vjezd s bránou\n"),
                              QStringLiteral("\n1.  prohlídka\n"), QStringLiteral("\n    a.  stavba\n"),
                              QStringLiteral("\n    b.  pozemek\n")})
    EXPECT_TRUE(markdown.contains(item)) << item.toStdString() << " in\n" << markdown.toStdString();
  EXPECT_FALSE(markdown.contains(QStringLiteral("·"))) << "no mark twice: " << markdown.toStdString();
}

}  // namespace
