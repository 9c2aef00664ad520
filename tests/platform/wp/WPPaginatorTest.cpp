/*
 * Lays out texts with TWPPaginator and compares the text of each page, its header and footer
 * included, with what the page setup, breaks and fields call for. Most tests load a small RTF
 * body, build a paginator from its document and a set of headers and footers, and read the pages
 * back by an index from 0. The last two need no layout: they check which header or footer text a
 * page number gets, and which pages a print request selects.
 */
#include "WPTestText.h"

#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPPrintPages.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using wptest::Load;

// Headers and footers are assigned as complete RTF documents, while Load takes only a body. The
// code page lets the single-byte Czech letters of the _cp literals be read as they are.
std::string Rtf(const std::string& body) { return "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}" + body + "}"; }

// Both fields carry a stored result of 1, so any other number on a page must come from the
// paginator.
const std::string kPageField = R"({\field{\*\fldinst PAGE}{\fldrslt 1}})";
const std::string kCountField = R"({\field{\*\fldinst NUMPAGES}{\fldrslt 1}})";

// A body long enough for several A4 pages: numbered paragraphs of 12-point text.
std::string LongBody(int paragraphs) {
  std::string body = "\\f0\\fs24 ";
  for (int i = 1; i <= paragraphs; ++i) body += "Odstavec " + std::to_string(i) + "\\par ";
  return body;
}

// The first page with a line of exactly the text, -1 when none has one.
int PageWithLine(const TWPPaginator& paginator, const QString& text) {
  // The page is split into lines and whole lines are compared; a plain text search for "Odstavec
  // 1" would also find "Odstavec 10".
  for (int page = 0; page < paginator.PageCount(); ++page)
    if (paginator.PageText(page).split('\n').contains(text)) return page;
  return -1;
}

TEST(WPPaginator, BodyFlowsOverPagesWithFirstEvenAndOddHeaders) {
  TWPRichText text;
  Load(text, LongBody(150), "{\\fonttbl{\\f0\\fcharset238 Arial;}}");
  TWPHeaderFooters headers;
  headers.Assign(wpIsHeader, wpraOnFirstPage, Rtf("Titulní "_cp + kPageField));
  headers.Assign(wpIsHeader, wpraOnEvenPages, Rtf("Sudá "_cp + kPageField));
  headers.Assign(wpIsHeader, wpraOnOddPages, Rtf("Lichá "_cp + kPageField));
  headers.Assign(wpIsFooter, wpraOnAllPages, Rtf("Strana " + kPageField + " z " + kCountField));
  const TWPPaginator paginator(text.Document(), headers);

  const int pages = paginator.PageCount();
  // With fewer pages one of the three headers would never be seen: page 1 takes the first, page 2
  // the even and page 3 the odd one.
  ASSERT_GE(pages, 3);
  for (int page = 0; page < pages; ++page) {
    const QStringList lines = paginator.PageText(page).split('\n');
    const QString number = QString::number(page + 1);
    // The index starts at 0, so an odd index is an even page number: index 1 is page 2. Page 1 is
    // odd as well, but the text for the first page wins.
    const QString header = page == 0 ? "Titulní " : page % 2 == 1 ? "Sudá " : "Lichá ";
    EXPECT_EQ(lines.front(), header + number) << page;
    EXPECT_EQ(lines.back(), "Strana " + number + " z " + QString::number(pages)) << page;
  }
  // Each paragraph is drawn on exactly one page, in order.
  int previous = 0;
  for (int i = 1; i <= 150; ++i) {
    const int page = PageWithLine(paginator, QString("Odstavec %1").arg(i));
    // The page found must not lie before the previous paragraph's page. As previous starts at 0, a
    // paragraph that no page shows, given as -1, fails here too.
    ASSERT_GE(page, previous) << i;
    previous = page;
  }
  // The last paragraph stands on the last page, so no page follows the text.
  EXPECT_EQ(previous, pages - 1);
}

TEST(WPPaginator, PageSetupAndBreaksDecideThePages) {
  struct Case {
    const char* body;
    const char* pages;  // the pages' texts, separated by "|"
  };
  // The third case has its \page inside the first paragraph: the \par after it ends that paragraph
  // and leaves no empty line at the top of the next page.
  const Case cases[] = {
      {R"(Prvn\'ed\par Druh\'e1\par)", "První\nDruhá"},
      {R"(Prvn\'ed\par\page Druh\'e1\par)", "První|Druhá"},
      {R"(Prvn\'ed\page\par Druh\'e1\par T\'f8et\'ed\par)", "První|Druhá\nTřetí"},
      {R"(Prvn\'ed\par\page Druh\'e1\par\page T\'f8et\'ed\par)", "První|Druhá|Třetí"},
      // A break after the last line leads to no page of its own.
      {R"(Prvn\'ed\par Druh\'e1\par\page\par\par)", "První\nDruhá"},
  };
  for (const Case& c : cases) {
    TWPRichText text;
    Load(text, std::string(R"(\paperw11906\paperh16838\margl1134\margr1134\margt1417\margb1417 )") + c.body);
    const TWPPaginator paginator(text.Document(), TWPHeaderFooters());
    QStringList pages;
    for (int page = 0; page < paginator.PageCount(); ++page) pages.append(paginator.PageText(page));
    EXPECT_EQ(pages.join('|'), QString(c.pages)) << c.body;
    // Layout is in pixels at 96 to the inch. An inch has 1440 twips, so a pixel is 15 twips and
    // the 11906 twips of A4 width make about 793.7 pixels.
    EXPECT_NEAR(paginator.PageSize().width(), 11906 / 15.0, 0.01);
    EXPECT_NEAR(paginator.BodyRect().left(), 1134 / 15.0, 0.01);
    EXPECT_NEAR(paginator.BodyRect().height(), (16838 - 2 * 1417) / 15.0, 0.02);
  }
}

// Empty paragraphs that end a text, as a report's closing templates leave them, open no blank
// page when the text fills its last page to the end.
TEST(WPPaginator, EmptyParagraphsAtTheEndOpenNoPage) {
  const auto pagesOf = [](const std::string& body) {
    TWPRichText text;
    Load(text, body, "{\\fonttbl{\\f0\\fcharset238 Arial;}}");
    return TWPPaginator(text.Document(), TWPHeaderFooters()).PageCount();
  };
  // Finds by trial how many paragraphs just fill one page, so the test does not depend on the line
  // height of the font. The limit of 200 ends the search if the text never reaches a second page.
  int full = 1;
  while (full < 200 && pagesOf(LongBody(full + 1)) == 1) ++full;
  ASSERT_LT(full, 200);
  const std::string body = LongBody(full) + "\\par\\par\\par ";
  EXPECT_EQ(pagesOf(body), 1);
  TWPRichText text;
  Load(text, body, "{\\fonttbl{\\f0\\fcharset238 Arial;}}");
  const TWPPaginator paginator(text.Document(), TWPHeaderFooters());
  // The page ends with the last numbered paragraph, so the empty ones are left out of its text as
  // well.
  EXPECT_TRUE(paginator.PageText(0).endsWith(QString("Odstavec %1").arg(full))) << paginator.PageText(0).toStdString();
  // Text after empty paragraphs keeps them.
  EXPECT_EQ(pagesOf(LongBody(full - 2) + "\\par\\par\\par Konec\\par"), 2);
}

// A landscape page lies the wider way round, whether the text keeps the portrait sheet's sizes
// (as the page dialog does) or the turned ones (as other programs write them).
TEST(WPPaginator, ALandscapePageIsWiderThanHigh) {
  for (const char* sizes : {R"(\paperw11906\paperh16838)", R"(\paperw16838\paperh11906)"}) {
    TWPRichText text;
    Load(text, std::string(sizes) + R"(\margl1134\margr1134\margt1417\margb1417\landscape Text\par)");
    const TWPPaginator paginator(text.Document(), TWPHeaderFooters());
    EXPECT_NEAR(paginator.PageSize().width(), 16838 / 15.0, 0.01) << sizes;
    EXPECT_NEAR(paginator.PageSize().height(), 11906 / 15.0, 0.01) << sizes;
    // The margins do not turn with the sheet: left and right are taken off the wide side, which
    // leaves 14570 twips, and top and bottom off the narrow one, which leaves 9072.
    EXPECT_NEAR(paginator.BodyRect().width(), (16838 - 2 * 1134) / 15.0, 0.02) << sizes;
    EXPECT_NEAR(paginator.BodyRect().height(), (11906 - 2 * 1417) / 15.0, 0.05) << sizes;
  }
}

TEST(WPPaginator, FieldsAskTheHookWithTheirPage) {
  TWPRichText text;
  Load(text, "Text\\par");
  TWPHeaderFooters footers;
  footers.Assign(wpIsFooter, wpraOnAllPages,
                 Rtf(kPageField + "/" + kCountField + R"( {\field{\*\fldinst MERGEFIELD VYHOTOVENI}{\fldrslt x}} {\field{\*\fldinst MERGEFIELD JINE}{\fldrslt ulo\'9eeno}})"));
  std::vector<std::string> asked;
  // The hook's answer is what the page shows. It decides one field itself and hands the others to
  // WPStandardFieldText, which gives the page numbers and, for JINE, the stored text.
  const TWPPaginator paginator(text.Document(), footers, [&](TWPTextFieldObject& field) {
    asked.push_back(field.Name + "=" + field.Text);
    if (field.Name == "VYHOTOVENI") return AnsiString("2");
    return WPStandardFieldText(field);
  });
  EXPECT_EQ(paginator.PageText(0), "Text\n1/1 2 uloženo");
  // The list fixes the order of the calls and that each field is asked about once. The last
  // literal is split because the "e" after \x9e is itself a hex digit and would be read as part of
  // the escape.
  EXPECT_EQ(asked, (std::vector<std::string>{"PAGE=1", "NUMPAGES=1", "VYHOTOVENI=x", "JINE=ulo\x9e" "eno"}));
}

TEST(WPPaginator, TextWithoutAssignedHeadersShowsItsOwn) {
  TWPRichText text;
  Load(text, R"({\header {\b Vlastn\'ed} z\'e1hlav\'ed\par}{\footer Pata\par}Text\par)");
  EXPECT_EQ(TWPPaginator(text.Document(), TWPHeaderFooters()).PageText(0), "Vlastní záhlaví\nText\nPata");
  TWPHeaderFooters footer;
  footer.Assign(wpIsFooter, wpraOnAllPages, Rtf("Jiná pata"_cp));
  // An assigned footer replaces only the footer; the header still comes from the text itself.
  EXPECT_EQ(TWPPaginator(text.Document(), footer).PageText(0), "Vlastní záhlaví\nText\nJiná pata");
}

TEST(WPPaginator, DamagedHeaderIsLeftOutAndThePageStillDraws) {
  TWPRichText text;
  Load(text, "Text\\par");
  TWPHeaderFooters headers;
  // The group is never closed, so the header cannot be read as a whole, and none of its text may
  // reach the page.
  headers.Assign(wpIsHeader, wpraOnAllPages, "{\\rtf1 {neuzavreno");
  const TWPPaginator paginator(text.Document(), headers);
  EXPECT_EQ(paginator.PageText(0), "Text");
  QImage image(paginator.PageSize().toSize(), QImage::Format_RGB32);
  // A new QImage has undefined contents, so it must be filled before a pixel that is not white can
  // prove that something was drawn.
  image.fill(Qt::white);
  QPainter painter(&image);
  paginator.PaintPage(painter, 0);
  painter.end();
  bool inked = false;
  for (int y = 0; y < image.height() && !inked; ++y)
    for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(inked);
}

TEST(WPHeaderFooters, RangesChooseTheTextOfAPage) {
  struct Case {
    std::vector<std::pair<TWPPagesRange, std::string>> assigned;
    std::string pages;  // the text on pages 1 to 4, "-" for none
  };
  // The order of assignment matters. A text for all pages replaces one given earlier for the first
  // page, so F then A shows "AAAA", while A then F shows "FAAA". With a first, an even and an odd
  // text, page 1 takes the first and page 3 the odd one.
  const Case cases[] = {
      {{}, "----"},
      {{{wpraOnAllPages, "A"}}, "AAAA"},
      {{{wpraOnFirstPage, "F"}}, "F---"},
      {{{wpraOnFirstPage, "F"}, {wpraOnAllPages, "A"}}, "AAAA"},
      {{{wpraOnAllPages, "A"}, {wpraOnFirstPage, "F"}}, "FAAA"},
      {{{wpraOnEvenPages, "E"}, {wpraOnOddPages, "O"}}, "OEOE"},
      {{{wpraOnFirstPage, "F"}, {wpraOnEvenPages, "E"}, {wpraOnOddPages, "O"}}, "FEOE"},
      {{{wpraOnAllPages, "A"}, {wpraOnEvenPages, "E"}}, "AEAE"},
  };
  for (const Case& c : cases) {
    TWPHeaderFooters texts;
    for (const auto& [range, text] : c.assigned) texts.Assign(wpIsFooter, range, text);
    std::string shown;
    // For counts pages from 1, unlike the paginator's page indexes.
    for (int page = 1; page <= 4; ++page) {
      const AnsiString& text = texts.For(wpIsFooter, page);
      shown += text.empty() ? "-" : text;
      // Only footers were assigned, so the header must stay empty on these pages.
      EXPECT_TRUE(texts.For(wpIsHeader, page).empty());
    }
    EXPECT_EQ(shown, c.pages) << c.pages;
    EXPECT_EQ(texts.IsEmpty(), c.assigned.empty());
  }
}

TEST(WPPrintPages, PageListAndSidesChooseThePages) {
  struct Case {
    TWPPrintRange range;
    const char* list;
    TWPPrintSides sides;
    std::vector<int> pages;  // indexes from 0 of a 6-page text
  };
  // The list counts pages from 1 and the result from 0, and the sides go by page number, so the
  // even pages are indexes 1, 3 and 5. The list matters only for wprPageList. "2-9,3" with odd
  // sides is cut to pages 2 to 6, the repeated 3 counts once, and pages 3 and 5 remain as 2 and 4.
  // "5;1" comes back in page order, "4-" runs to the last page, and entries that are malformed or
  // out of range select nothing.
  const Case cases[] = {
      {wprAllPages, "2", wpsAll, {0, 1, 2, 3, 4, 5}},
      {wprAllPages, "", wpsEven, {1, 3, 5}},
      {wprAllPages, "", wpsOdd, {0, 2, 4}},
      {wprPageList, "2", wpsAll, {1}},
      {wprPageList, "1-3, 5", wpsAll, {0, 1, 2, 4}},
      {wprPageList, "5;1", wpsAll, {0, 4}},
      {wprPageList, "4-", wpsAll, {3, 4, 5}},
      {wprPageList, "2-9,3", wpsOdd, {2, 4}},
      {wprPageList, "0, 7, x, 2a, -3", wpsAll, {}},
      {wprPageList, "", wpsAll, {}},
      {wprPageList, "99999999999999-3", wpsAll, {}},
  };
  for (const Case& c : cases) {
    const TWPPrintParameters parameters{c.range, c.list, c.sides};
    EXPECT_EQ(SelectPages(parameters, 6), c.pages) << c.list << " " << int(c.sides);
  }
}

}  // namespace
