// PDF documents that the user attaches, as the attachment window turns their pages into
// pictures: the document is taken only within its bounds, no more pages are offered than the
// bound allows, and no page is rendered with more pixels than the bound allows. The first byte
// chooses the resolution asked for.
#include "FuzzInput.h"

#include "platform/image/PdfPages.h"

#include <QByteArray>

#include <algorithm>

namespace pdfpagesfuzz {

TAXARO_FUZZ_ENTRY(pdf_pages) {
  std::string_view bytes = BytesOf(data, size);
  const int dpi = TakeSelector(bytes) % 2 == 0 ? 10 : 72;
  TPdfPages pages;
  if (!pages.Load(QByteArray(bytes.data(), qsizetype(bytes.size())))) {
    if (pages.PageCount() != 0) Broken("a refused document offers pages");
    return 0;
  }
  if (pages.PageCount() < 1 || pages.PageCount() > kMaxPdfPages) Broken("a document offers no or too many pages");
  for (int i = 0; i < std::min(pages.PageCount(), 3); ++i) {
    const TPicture picture = pages.RenderPage(i, dpi);
    if (qint64(picture.Width()) * picture.Height() > kMaxPdfPagePixels) Broken("a page rendered above its pixels");
  }
  return 0;
}

}  // namespace pdfpagesfuzz
