#include "WPTestText.h"

#include "platform/wp/model/WPDocument.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QStringList>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The keep marks of the paragraphs that hold text, as letters: "k" keeps together, "n" keeps
// with the next, "r" stands in a row that keeps together, "-" none; separated by blanks. (The
// view adds empty paragraphs around its tables.)
std::string KeepMarks(const TWPDocument& document) {
  std::string marks;
  for (const TParagraph* p = document.Body.First(); p; p = p->Next()) {
    if (p->Text().empty()) continue;
    if (!marks.empty()) marks += ' ';
    std::string mark;
    if (p->Attr.Has(paprKeep)) mark += 'k';
    if (p->Attr.Has(paprKeepN)) mark += 'n';
    if (p->Attr.Cell && p->Attr.Cell->KeepRow) mark += 'r';
    marks += mark.empty() ? "-" : mark;
  }
  return marks;
}

TEST(WPKeepAttributes, ComeThroughTheRtfWriterAndTheView) {
  struct Case {
    std::string rtf;
    std::string marks;
  };
  const Case cases[] = {
      {R"({\rtf1\pard\keep a\par\pard\keepn b\par\pard\keep\keepn c\par\pard d\par})", "k n kn -"},
      {R"({\rtf1\trowd\trkeep\cellx2000\cellx4000\pard\intbl a\cell b\par c\cell\row)"
       R"(\trowd\cellx2000\pard\intbl d\cell\row})",
       "r r r -"},
      // A row defined after its cells takes its mark at the row's end; a new row starts without.
      {R"({\rtf1\pard\intbl a\cell\trowd\trkeep\cellx2000\row\pard\intbl b\cell\trowd\cellx2000\row})", "r -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    TWPDocument read;
    rtf::ReadDocument(c.rtf, read);
    EXPECT_EQ(KeepMarks(read), c.marks);
    TWPDocument again;
    rtf::ReadDocument(rtf::WriteDocument(read), again);
    EXPECT_EQ(KeepMarks(again), c.marks) << rtf::WriteDocument(read);
    QTextDocument view;
    wp::ToQTextDocument(read, view, false);
    TWPDocument edited;
    wp::FromQTextDocument(view, edited);
    EXPECT_EQ(KeepMarks(edited), c.marks) << "an edited text keeps its marks";
  }
}

// A page of A4 width whose body is the given height; lines of 12-point Arial, which the tests'
// start-up lays out as Liberation Sans, as the program does.
std::string Page(int bodyTwips) {
  return "\\paperw11906\\paperh" + std::to_string(bodyTwips) + "\\margl1134\\margr1134\\margt0\\margb0 \\f0\\fs24 ";
}

std::string Fillers(int count, const std::string& name = "Vypln") {
  std::string rtf;
  for (int i = 1; i <= count; ++i) rtf += "\\pard " + name + " " + std::to_string(i) + "\\par ";
  return rtf;
}

// The first page that shows the text, -1 when none does.
int PageShowing(const TWPPaginator& paginator, const QString& text) {
  for (int page = 0; page < paginator.PageCount(); ++page)
    if (paginator.PageText(page).contains(text)) return page;
  return -1;
}

struct Layout {
  int pageCount;
  int first;  // the pages of the first and last line of the part that should keep together
  int last;
  int before;  // the page of the line before it
};

Layout LayOut(const std::string& body, const QString& first, const QString& last, const QString& before) {
  TWPRichText text;
  wptest::Load(text, body, "{\\fonttbl{\\f0\\fcharset238 Arial;}}");
  const TWPPaginator paginator(text.Document(), TWPHeaderFooters());
  return {paginator.PageCount(), PageShowing(paginator, first), PageShowing(paginator, last),
          PageShowing(paginator, before)};
}

// Each case lays the text out twice, with and without the keep marks. Page heights count the
// lines of 19 pixels (285 twips, Liberation Sans's line at 12 points) that ten lines of filler
// take before the kept part.
struct KeepCase {
  const char* name;
  int bodyTwips;
  std::string kept;    // the text with its keep marks
  std::string plain;   // the same text without them
  bool splitsWithout;  // whether the part splits without its marks
  bool fitsOnAPage;
};

void ExpectKeptTogether(const KeepCase& c, const QString& first, const QString& last) {
  SCOPED_TRACE(c.name);
  const QString before = "Vypln 10";
  const Layout plain = LayOut(Page(c.bodyTwips) + Fillers(10) + c.plain + Fillers(3, "Dale"), first, last, before);
  const Layout kept = LayOut(Page(c.bodyTwips) + Fillers(10) + c.kept + Fillers(3, "Dale"), first, last, before);
  ASSERT_EQ(plain.first != plain.last, c.splitsWithout) << "the case lays out as meant";
  EXPECT_EQ(kept.before, plain.before) << "what stands before stays";
  if (!c.fitsOnAPage) {
    EXPECT_EQ(kept.pageCount, plain.pageCount) << "too tall for a page: it splits as it would";
    EXPECT_EQ(kept.first, plain.first);
    return;
  }
  EXPECT_EQ(kept.first, kept.last);
  EXPECT_EQ(kept.first, plain.first + (c.splitsWithout ? 1 : 0));
}

const std::string kParagraph = R"(Za\'e8\'e1tek\line druh\'fd\line t\'f8et\'ed\line Konec\par )";

TEST(WPKeepTogether, AParagraphThatKeepsTogetherMovesWholeToTheNextPage) {
  const std::string kept = "\\pard\\keep " + kParagraph;
  const std::string plain = "\\pard " + kParagraph;
  const KeepCase cases[] = {
      {"one line on the first page, three on the next", 3270, kept, plain, true, true},
      {"two lines on each page", 3555, kept, plain, true, true},
      {"three lines and one", 3840, kept, plain, true, true},
      {"at the top of the next page", 2985, kept, plain, false, true},
      {"all on the first page", 4500, kept, plain, false, true},
      {"taller than a page", 945, kept, plain, true, false},
  };
  for (const KeepCase& c : cases) ExpectKeptTogether(c, "Začátek", "Konec");
}

TEST(WPKeepTogether, HeadingsThatKeepWithTheNextParagraphGoWithIt) {
  const std::string body = R"(Text\line dal\'9a\'ed\line Konec\par )";
  const KeepCase cases[] = {
      {"a heading left at the page's end", 3270, "\\pard\\keepn Nadpis\\par\\pard " + body,
       "\\pard Nadpis\\par\\pard " + body, true, true},
      {"two headings left at the page's end", 3555, "\\pard\\keepn Kapitola\\par\\pard\\keepn Nadpis\\par\\pard " + body,
       "\\pard Kapitola\\par\\pard Nadpis\\par\\pard " + body, true, true},
      {"a heading with room for its paragraph", 4500, "\\pard\\keepn Nadpis\\par\\pard " + body,
       "\\pard Nadpis\\par\\pard " + body, false, true},
  };
  for (const KeepCase& c : cases) {
    const bool chain = c.kept.find("Kapitola") != std::string::npos;
    ExpectKeptTogether(c, chain ? "Kapitola" : "Nadpis", "Text");
  }
}

// A paragraph that keeps with the next before a page break stays on its page: the break parts
// them anyway, and moving it would leave a page that holds nothing.
TEST(WPKeepTogether, APageBreakEndsTheKeepingWithTheNext) {
  for (const char* breakBefore : {R"(\pard \page\par\pard Dale\par )", R"(\pard\pagebb Dale\par )"}) {
    SCOPED_TRACE(breakBefore);
    const Layout layout = LayOut(Page(4500) + Fillers(10) + "\\pard\\keepn Konec\\par " + breakBefore, "Konec", "Dale",
                                 "Vypln 10");
    EXPECT_EQ(layout.pageCount, 2);
    EXPECT_EQ(layout.first, 0);
    EXPECT_EQ(layout.last, 1);
  }
}

std::string Row(const std::string& cells, bool keep) {
  return std::string("\\trowd") + (keep ? "\\trkeep" : "") + "\\cellx4000\\cellx8000" + cells + "\\row ";
}

TEST(WPKeepTogether, ATableRowThatKeepsTogetherMovesWholeToTheNextPage) {
  const std::string shortRow = R"(\pard\intbl Prvn\'ed\cell\pard\intbl \'f8\'e1dek\cell)";
  const std::string tallRow = R"(\pard\intbl Za\'e8\'e1tek\line b\line c\line Konec\cell\pard\intbl Vedle\cell)";
  const KeepCase cases[] = {
      {"the second row across the page's end", 3780, Row(shortRow, false) + Row(tallRow, true),
       Row(shortRow, false) + Row(tallRow, false), true, true},
      {"the first row across the page's end", 3645, Row(tallRow, true) + Row(shortRow, false),
       Row(tallRow, false) + Row(shortRow, false), true, true},
      {"a row with room on its page", 5400, Row(shortRow, false) + Row(tallRow, true),
       Row(shortRow, false) + Row(tallRow, false), false, true},
      {"a row taller than a page", 945, Row(tallRow, true), Row(tallRow, false), true, false},
  };
  for (const KeepCase& c : cases) ExpectKeptTogether(c, "Začátek", "Konec");
}

// A table's heading row left alone at a page's foot heads nothing: it goes to the next page with
// the table's first rows, and the caption that keeps with it goes along. A row whose cells keep
// with the next paragraph keeps with the next row, as in a word processor. Without the rows
// after it, the same heading still fits on the first page.
TEST(WPKeepTogether, ATablesHeadingRowGoesWithItsFirstRow) {
  const std::string caption = R"(\pard\keepn Srovnateln\'e9 pozemky\par )";
  const std::string heading = Row(R"(\pard\intbl Parcela\cell\pard\intbl Cena\cell)", false);
  const std::string secondHeading = Row(R"(\pard\intbl\keepn Podnadpis\cell\pard\intbl\keepn Jednotka\cell)", false);
  const std::string first = Row(R"(\pard\intbl Prvni\cell\pard\intbl 100\cell)", false);
  const std::string second = Row(R"(\pard\intbl Druhy\cell\pard\intbl 200\cell)", false);
  struct Case {
    const char* name;
    int bodyTwips;
    std::string table;
    std::string alone;  // the table cut before the first row that does not fit
    const char* lastHeading;
  };
  const Case cases[] = {
      {"one heading row", 3760, heading + first + second, heading, "Parcela"},
      {"two heading rows, the second marked", 4090, heading + secondHeading + first + second, heading + secondHeading,
       "Podnadpis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Page(c.bodyTwips) + Fillers(10) + caption;
    const Layout alone = LayOut(before + c.alone + Fillers(3, "Dale"), "Srovnatelné", c.lastHeading, "Vypln 10");
    ASSERT_EQ(alone.last, 0) << "the heading fits on the first page";
    const Layout kept = LayOut(before + c.table + Fillers(3, "Dale"), "Srovnatelné", "Prvni", "Vypln 10");
    EXPECT_EQ(kept.before, 0) << "what stands before stays";
    EXPECT_EQ(kept.first, 1) << "the caption goes with its table";
    EXPECT_EQ(kept.last, 1);
  }
}

}  // namespace
