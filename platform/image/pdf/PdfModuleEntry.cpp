// The PDF module "libtaxaro_pdf.so": poppler behind the functions of platform/image/PdfModule.h,
// which the program opens when it first reads a PDF.
#include "platform/image/PdfModule.h"

#include <poppler-qt6.h>

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

namespace {

// Damaged documents are common and refused anyway; poppler's notes about them only fill the log.
void IgnorePdfModuleNote(const QString&, const QVariant&) {}

const Poppler::Document& PdfModuleDocument(const void* document) {
  return *static_cast<const Poppler::Document*>(document);
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void* TaxaroPdfOpen(const QByteArray* bytes) {
  Poppler::setDebugErrorFunction(IgnorePdfModuleNote, QVariant());
  std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(*bytes);
  if (!document || document->isLocked() || document->numPages() < 1) return nullptr;
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  return document.release();
}

[[gnu::visibility("default")]] void TaxaroPdfClose(void* document) {
  delete static_cast<Poppler::Document*>(document);
}

[[gnu::visibility("default")]] int TaxaroPdfPageCount(const void* document) {
  return PdfModuleDocument(document).numPages();
}

[[gnu::visibility("default")]] void TaxaroPdfPageSize(const void* document, int index, QSizeF* size) {
  const std::unique_ptr<Poppler::Page> page = PdfModuleDocument(document).page(index);
  *size = page ? page->pageSizeF() : QSizeF();
}

[[gnu::visibility("default")]] void TaxaroPdfRenderPage(const void* document, int index, double resolution,
                                                        QImage* image) {
  const std::unique_ptr<Poppler::Page> page = PdfModuleDocument(document).page(index);
  *image = page ? page->renderToImage(resolution, resolution) : QImage();
}
}
