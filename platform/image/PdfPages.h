#pragma once

#include "platform/image/Picture.h"
#include "platform/rtl/text/AnsiString.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>

// Pages of PDF files as pictures, rendered by poppler in the PDF module (PdfModule.h), which is
// opened by its path beside the program at the first document read, never by name.
// A PDF comes from outside: a document is taken only within the bounds below, and a page is
// rendered at a resolution low enough that its picture stays within the pixel bound.

// A document larger than this is not read.
inline constexpr qsizetype kMaxPdfBytes = 200 * 1024 * 1024;
// Only the first pages up to this count are offered.
inline constexpr int kMaxPdfPages = 1000;
// A page whose side is longer (in points, 1/72 inch; 200 inches, the format's own limit) or
// that has no area is not rendered.
inline constexpr double kMaxPdfPageSidePoints = 14400.0;
// The most pixels one rendered page may hold, and the highest resolution asked of poppler.
inline constexpr qint64 kMaxPdfPagePixels = 40'000'000;
inline constexpr int kMaxPdfResolution = 600;

class TPdfPages {
 public:
  TPdfPages();
  ~TPdfPages();
  TPdfPages(const TPdfPages&) = delete;
  TPdfPages& operator=(const TPdfPages&) = delete;

  // Takes the document's bytes; false (and no pages) when they are too many, are no PDF, or
  // the document is locked or has no page, or when the PDF module is missing.
  bool Load(const QByteArray& bytes);
  bool LoadFile(const AnsiString& path);

  // The pages offered: the document's, at most kMaxPdfPages.
  int PageCount() const;
  // The page's size in points; empty outside the pages.
  QSizeF PageSize(int index) const;
  // The page at the resolution (dots per inch, at most kMaxPdfResolution), lowered further
  // when the picture would exceed kMaxPdfPagePixels; a JPEG picture carrying the resolution it
  // was rendered at. Empty for a page outside the document, out of bounds or not rendered.
  TPicture RenderPage(int index, int dpi) const;

 private:
  struct DocumentCloser {
    void operator()(void* document) const;
  };

  QByteArray bytes_;
  // A document of the PDF module, which is open whenever this is set.
  std::unique_ptr<void, DocumentCloser> document_;
};

// The resolution at which a page of that size (points) is rendered when dpi is asked: dpi
// bounded by kMaxPdfResolution and lowered so that the picture holds at most kMaxPdfPagePixels;
// 0 when the page is out of bounds.
double PdfRenderResolution(QSizeF pageSize, int dpi);

// The first page of the PDF file at the resolution (dots per inch) as a JPEG picture; false
// when the file cannot be read as a PDF or has no page.
bool RenderPdfFirstPage(const AnsiString& pdfPath, int dpi, TPicture& picture);
