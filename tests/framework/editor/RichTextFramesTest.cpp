#include "RichTextTesting.h"
#include "Shots.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

// How many pixels of the picture have the colour.
int PixelsOf(const QImage& picture, QRgb color) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((picture.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++count;
  return count;
}

// The colours met along a row of pixels, each run once: 'W' white, 'B' black, 'G' the shade
// (204, 204, 204), '.' anything else.
std::string RowRuns(const QImage& picture, int y, int fromX, int toX) {
  std::string runs;
  for (int x = fromX; x < toX; ++x) {
    const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
    const char kind = pixel == 0xFFFFFF ? 'W' : pixel == 0 ? 'B' : pixel == 0xCCCCCC ? 'G' : '.';
    if (runs.empty() || runs.back() != kind) runs += kind;
  }
  return runs;
}

TEST(RichTextFrames, TheEditorShowsAParagraphsBorderAndShading) {
  RichTextFixture f;
  TKXRichText* editor = f.Make("Text");
  f.Show();
  const std::string framed = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}"
                             "{\\colortbl;\\red0\\green0\\blue0;}"
                             "\\pard\\li300\\ri300\\box\\brdrdb\\brdrw30\\brsp80\\cbpat1\\shading2000\\f0\\fs24 R\\'e1me\\'e8ek\\par"
                             "\\pard\\f0\\fs24 Pod n\\'edm\\par}";
  editor->SetRtfText(framed);
  QApplication::processEvents();
  const QImage picture = editor->Internal()->viewport()->grab().toImage();
  SaveShot(picture, "taxaro_editor_paragraph_frame.png");
  EXPECT_GT(PixelsOf(picture, qRgb(204, 204, 204)), 100) << "the shading at 20 per cent of black";
  // Through the box's spacing left of the text: the double line, then the shade.
  const QImage page = picture.convertToFormat(QImage::Format_RGB32);
  int row = -1;
  for (int y = 0; y < page.height() && row < 0; ++y)
    if (RowRuns(page, y, 0, 20) == "WBWBG") row = y;
  EXPECT_GE(row, 0) << "a row across the left side's two lines into the shade";
}

}  // namespace
