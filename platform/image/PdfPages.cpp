#include "platform/image/PdfPages.h"

#include <poppler-qt6.h>

#include <QString>

#include <memory>

bool RenderPdfFirstPage(const AnsiString& pdfPath, int dpi, TPicture& picture) {
  const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(QString::fromStdString(pdfPath));
  if (!document || document->isLocked() || document->numPages() < 1) return false;
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  const std::unique_ptr<Poppler::Page> page = document->page(0);
  if (!page) return false;
  QImage image = page->renderToImage(dpi, dpi);
  if (image.isNull()) return false;
  const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  picture.Image = image.convertToFormat(QImage::Format_RGB32);
  picture.Kind = TPictureKind::pkJpeg;
  return true;
}
