/*
 * Checks the frames drawn round paragraphs: their shade, their boxes on each page, their pixels in
 * print, and the shading a view gives back. The box tests load RTF into a model, turn it into a
 * QTextDocument and ask TParagraphFrames for the boxes of a page by index. The print test goes
 * through TWPPaginator instead and reads the painted image along straight lines.
 */
#include "WPTestText.h"

#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/view/WPParagraphFrames.h"
#include "platform/wp/view/WPQtDocument.h"
#include "Shots.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WPParagraphFrames, ShadingIsItsShareOfTheColourOverWhite) {
  struct Case {
    QRgb color;
    int percent;
    QRgb shaded;
  };
  // Each channel is 255 less the percentage of its distance from 255, the fraction cut off: red at
  // 50 per cent leaves green at 127.5, so 127, and 192 at 25 per cent gives 239.25, so 239. A
  // percentage of 150 counts as 100.
  const Case cases[] = {
      {qRgb(0, 0, 0), 20, qRgb(204, 204, 204)},     {qRgb(255, 0, 0), 50, qRgb(255, 127, 127)},
      {qRgb(0, 0, 255), 30, qRgb(178, 178, 255)},   {qRgb(0, 128, 255), 0, qRgb(255, 255, 255)},
      {qRgb(255, 255, 255), 60, qRgb(255, 255, 255)}, {qRgb(10, 20, 30), 100, qRgb(10, 20, 30)},
      {qRgb(10, 20, 30), 150, qRgb(10, 20, 30)},    {qRgb(192, 192, 192), 25, qRgb(239, 239, 239)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(wp::ShadedColor(c.color, c.percent), c.shaded) << std::hex << c.color;
  }
}

// The empty first entry is the automatic colour, number 0, so \cbpat1 is black and \cbpat2 red.
const std::string kColours = "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}";
// A 1.5-point double box 4 points from the text, shaded black at 20 per cent.
const std::string kFramed = "\\box\\brdrdb\\brdrw30\\brsp80\\cbpat1\\shading2000 ";

// The view of a text laid out on a page of the given width in twips.
struct View {
  // Declared before the document so that it is destroyed after it: the layout keeps a pointer to
  // this device.
  QImage device{1, 1, QImage::Format_RGB32};
  QTextDocument document;
  View(const std::string& body, double pageHeight = 0) {
    TWPRichText text;
    wptest::Load(text, body, kColours);
    // 3780 dots per metre are 96 per inch, or 15 twips to a pixel, whatever screen the test runs
    // on.
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&device);
    wp::ToQTextDocument(text.Document(), document, false);
    // Without a height the page is so tall that a short text stays on page 0.
    document.setPageSize(QSizeF(600, pageHeight > 0 ? pageHeight : 100000));
  }
};

TEST(WPParagraphFrames, ParagraphsWithTheSameBorderMakeOneBox) {
  struct Case {
    const char* name;
    std::string body;
    std::size_t boxes;
    std::size_t between;
  };
  const Case cases[] = {
      {"two alike", "\\pard" + kFramed + "a\\par b\\par\\pard c\\par", 1, 0},
      {"lines between", "\\pard\\box\\brdrbtw\\brdrs a\\par b\\par c\\par", 1, 2},
      {"another width", "\\pard\\box\\brdrs\\brdrw20 a\\par\\pard\\box\\brdrs\\brdrw40 b\\par", 2, 0},
      {"another indent", "\\pard\\box\\brdrs a\\par\\li567 b\\par", 2, 0},
      {"a paragraph between", "\\pard\\box\\brdrs a\\par\\pard b\\par\\box\\brdrs c\\par", 2, 0},
      {"shading alone", "\\pard\\cbpat2\\shading5000 a\\par b\\par", 1, 0},
      {"no shading at 0 per cent", "\\pard\\cbpat2\\shading0 a\\par", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const View view(c.body);
    const wp::TParagraphFrames frames(view.document, 0);
    ASSERT_EQ(frames.OnPage(0).size(), c.boxes);
    if (c.boxes == 0) continue;
    EXPECT_EQ(frames.OnPage(0).front().Between.size(), c.between);
    EXPECT_TRUE(frames.OnPage(1).empty());
  }
}

TEST(WPParagraphFrames, ABoxOverAPageEndStaysOpenThere) {
  std::string body = "\\pard Nad\\par\\pard\\box\\brdrs\\brsp40 ";
  // \line breaks the line without ending the paragraph, so these thirteen lines make one box, too
  // high for a page of 100 pixels.
  for (int i = 1; i <= 12; ++i) body += "Radek " + std::to_string(i) + "\\line ";
  body += "Konec\\par";
  const View view(body, 100);
  const wp::TParagraphFrames frames(view.document, 100);
  // Counts up to the first page without a box. The box begins on page 0 and skips no page, so this
  // is the number of pages it touches.
  int pages = 0;
  while (!frames.OnPage(pages).empty()) ++pages;
  ASSERT_GE(pages, 2);
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(frames.OnPage(page).size(), 1u);
    const wp::TFrameBox& box = frames.OnPage(page).front();
    EXPECT_EQ(box.Top, page == 0) << "the line above only where the box begins";
    EXPECT_EQ(box.Bottom, page == pages - 1) << "the line below only where it ends";
    // Inner is in document coordinates, which run on from page to page: page 1 covers 100 to 200.
    EXPECT_GE(box.Inner.top(), page * 100.0);
    EXPECT_LE(box.Inner.bottom(), (page + 1) * 100.0);
  }
  const wp::TFrameBox& first = frames.OnPage(0).front();
  const double above = view.document.documentLayout()->blockBoundingRect(view.document.begin()).bottom();
  EXPECT_GE(first.Inner.top() - 1, above) << "the paragraph keeps room above for its line, one pixel wide";
}

// The colours met along a line of pixels, each run once: 'W' white, 'B' black, 'G' the shade
// (204, 204, 204), '.' anything else (text).
std::string Runs(const QImage& image, QPoint from, QPoint step, int count) {
  // The scan sees count pixels, from itself being the first. A run's width is dropped, so BBWWB
  // and BWB both read BWB.
  std::string runs;
  for (int i = 0; i < count; ++i, from += step) {
    // Drops the alpha byte, which is 0xFF in an RGB32 image.
    const QRgb pixel = image.pixel(from) & 0xFFFFFF;
    const char kind = pixel == 0xFFFFFF ? 'W' : pixel == 0 ? 'B' : pixel == 0xCCCCCC ? 'G' : '.';
    if (runs.empty() || runs.back() != kind) runs += kind;
  }
  return runs;
}

TEST(WPParagraphFrames, ThePaginatorDrawsADoubleBorderOverTheShading) {
  TWPRichText text;
  // At 15 twips to a pixel the page is 400 by 200 pixels, with margins of 100 at the left, right
  // and top.
  wptest::Load(text,
               "\\paperw6000\\paperh3000\\margl1500\\margr1500\\margt1500\\margb0 \\pard" + kFramed +
                   "\\f0\\fs24 R\\'e1me\\'e8ek\\par",
               "{\\fonttbl{\\f0\\fcharset238 Arial;}}" + kColours);
  const TWPPaginator paginator(text.Document(), TWPHeaderFooters());
  QImage page(paginator.PageSize().toSize(), QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved and read.
    QPainter painter(&page);
    paginator.PaintPage(painter, 0);
  }
  SaveShot(page, "taxaro_paragraph_frame_page.png");
  // The text stands 100 pixels from the left and from the top, 12 points high.
  const int middle = 110;
  EXPECT_EQ(Runs(page, QPoint(0, middle), QPoint(1, 0), 100), "WBWBG") << "the double line left of the shading";
  EXPECT_EQ(Runs(page, QPoint(page.width() - 1, middle), QPoint(-1, 0), 100), "WBWBG") << "and right of it";
  // Column 96 is 4 pixels left of the text, within the 80 twips (5.3 pixels) between line and
  // text, so the scan down meets the upper double line and the shade but no letters.
  EXPECT_EQ(Runs(page, QPoint(96, 0), QPoint(0, 1), middle), "WBWBG") << "above the text";
  EXPECT_EQ(page.pixel(96, middle) & 0xFFFFFF, 0xCCCCCCu) << "the shade between the line and the text";
}

TEST(WPParagraphFrames, AColourTheViewGivesAParagraphShowsInFull) {
  TWPRichText text;
  wptest::Load(text, "\\pard\\cbpat2\\shading3000 a\\par", kColours);
  TWPDocument& document = text.Document();
  QTextDocument view;
  wp::ToQTextDocument(document, view, false);
  EXPECT_EQ(view.begin().blockFormat().background().color(), QColor(255, 178, 178)) << "30 per cent of red";
  wp::FromQTextDocument(view, document);
  // The view shows only the mixed colour, which could as well be a pale red at 100 per cent. The
  // percentage has to come from the model.
  EXPECT_EQ(document.Body.First()->Attr.Shading, 30) << "what the view did not change stays";

  wp::ToQTextDocument(document, view, false);
  QTextBlockFormat blue;
  blue.setBackground(QColor(0, 0, 255));
  QTextCursor(view.begin()).mergeBlockFormat(blue);
  wp::FromQTextDocument(view, document);
  const TParAttr& attr = document.Body.First()->Attr;
  EXPECT_EQ(document.Header.NrToColor(attr.Color), 0x0000FFu);
  // The view's colour is the one to be seen, so blue is stored at 100; a kept 30 would turn it
  // into (178, 178, 255).
  EXPECT_EQ(attr.Shading, 100);
}

}  // namespace
