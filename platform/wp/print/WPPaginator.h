#pragma once

#include "WPFieldText.h"
#include "WPHeaderFooters.h"

#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;
class QTextDocument;
class QImage;
class TWPDocument;
namespace wp {
class TParagraphFrames;
}

// A text laid out into the pages of its page setup: the body flows over the area inside the
// margins, each page gets the header and footer of its range with its page fields filled in.
// Lengths are in layout pixels (96 to the inch), the unit of the on-screen view.
class TWPPaginator {
 public:
  // Lays the text out at once; the paginator keeps no reference to the text or the headers.
  TWPPaginator(const TWPDocument& document, const TWPHeaderFooters& headerFooters,
               TWPFieldGetText fieldText = WPFieldGetText());
  ~TWPPaginator();
  TWPPaginator(const TWPPaginator&) = delete;
  TWPPaginator& operator=(const TWPPaginator&) = delete;

  // Draws every picture without transparency with the detail a JPEG of that quality (1 to
  // 100) keeps, so that a PDF of the pages stores its photos in fewer bytes.
  void SetPictureQuality(int jpegQuality);

  int PageCount() const;
  // The whole page and the body's area on it.
  QSizeF PageSize() const { return pageSize_; }
  QRectF BodyRect() const { return body_; }
  // The page's plain text as drawn: header, body part and footer, joined by line feeds.
  QString PageText(int pageIndex) const;
  // The body part of the page's text alone, however many lines its header and footer take.
  QString PageBodyText(int pageIndex) const;

  // Draws a page (counted from 0) with its top left corner at the painter's origin, in layout
  // pixels; the caller scales the painter to its device.
  void PaintPage(QPainter& painter, int pageIndex) const;

 private:
  // The header or footer of a page as laid out for drawing; null when the page has none.
  std::unique_ptr<QTextDocument> Decoration(TWPHeaderFooterKind kind, int pageIndex) const;
  std::unique_ptr<QTextDocument> NewView() const;

  // The layouts measure on this 96 dots-per-inch image, whatever the screen.
  std::unique_ptr<QImage> layoutDevice_;
  std::unique_ptr<QTextDocument> bodyView_;
  // The body's paragraph borders and shading, page by page.
  std::unique_ptr<wp::TParagraphFrames> frames_;
  QSizeF pageSize_;
  QRectF body_;
  double headerTop_ = 0;
  double footerBottom_ = 0;
  // The JPEG quality of the pictures, 0 for the pictures as they are.
  int pictureQuality_ = 0;
  TWPHeaderFooters headerFooters_;
  TWPFieldGetText fieldText_;
};
