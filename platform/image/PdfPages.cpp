#include "platform/image/PdfPages.h"

#include "platform/rtl/files/NativePath.h"

#include <poppler-qt6.h>

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Damaged documents are common and refused anyway; poppler's notes about them only fill the log.
void IgnorePdfNote(const QString&, const QVariant&) {}

}  // namespace

TPdfPages::TPdfPages() { Poppler::setDebugErrorFunction(IgnorePdfNote, QVariant()); }
TPdfPages::~TPdfPages() = default;

bool TPdfPages::Load(const QByteArray& bytes) {
  document_.reset();
  bytes_.clear();
  if (bytes.isEmpty() || bytes.size() > kMaxPdfBytes) return false;
  bytes_ = bytes;
  std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes_);
  if (!document || document->isLocked() || document->numPages() < 1) {
    bytes_.clear();
    return false;
  }
  document->setRenderHint(Poppler::Document::Antialiasing);
  document->setRenderHint(Poppler::Document::TextAntialiasing);
  document_ = std::move(document);
  return true;
}

bool TPdfPages::LoadFile(const AnsiString& path) {
  QFile file(QString::fromStdString(NativePath(path)));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPdfBytes) {
    document_.reset();
    return false;
  }
  return Load(file.readAll());
}

int TPdfPages::PageCount() const { return document_ ? std::min(document_->numPages(), kMaxPdfPages) : 0; }

QSizeF TPdfPages::PageSize(int index) const {
  if (index < 0 || index >= PageCount()) return {};
  const std::unique_ptr<Poppler::Page> page = document_->page(index);
  return page ? page->pageSizeF() : QSizeF();
}

double PdfRenderResolution(QSizeF pageSize, int dpi) {
  const double width = pageSize.width();
  const double height = pageSize.height();
  if (dpi <= 0 || !(width > 0) || !(height > 0) || width > kMaxPdfPageSidePoints || height > kMaxPdfPageSidePoints)
    return 0;
  double resolution = std::min(dpi, kMaxPdfResolution);
  const double inches = (width / 72.0) * (height / 72.0);
  const double fitting = std::sqrt(double(kMaxPdfPagePixels) / inches);
  // Rounding the sides up must not carry the picture over the bound.
  if (resolution > fitting) resolution = std::floor(fitting * 0.999);
  return resolution >= 1 ? resolution : 0;
}

TPicture TPdfPages::RenderPage(int index, int dpi) const {
  TPicture picture;
  if (index < 0 || index >= PageCount()) return picture;
  const std::unique_ptr<Poppler::Page> page = document_->page(index);
  if (!page) return picture;
  const double resolution = PdfRenderResolution(page->pageSizeF(), dpi);
  if (resolution <= 0) return picture;
  QImage image = page->renderToImage(resolution, resolution);
  if (image.isNull()) return picture;
  const int dotsPerMeter = int(resolution / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  picture.Image = image.convertToFormat(QImage::Format_RGB32);
  picture.Kind = TPictureKind::pkJpeg;
  return picture;
}

bool RenderPdfFirstPage(const AnsiString& pdfPath, int dpi, TPicture& picture) {
  TPdfPages pages;
  if (!pages.LoadFile(pdfPath)) return false;
  TPicture first = pages.RenderPage(0, dpi);
  if (first.Empty()) return false;
  picture = std::move(first);
  return true;
}
