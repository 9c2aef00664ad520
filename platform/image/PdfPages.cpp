/*
 * Loads a PDF through the separate module and renders its pages as pictures within fixed bounds on
 * bytes, pages and pixels. TPdfPages keeps the bytes together with the open document, which reads
 * from them. Page numbers are checked in PageSize, and PdfRenderResolution turns its result into a
 * usable resolution or 0, which stops the rendering.
 */
#include "platform/image/PdfPages.h"

#include "platform/image/PdfModule.h"
#include "platform/rtl/files/NativePath.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>

// PdfModule cannot be null here: a document exists only after the module was opened, and it then
// stays open.
void TPdfPages::DocumentCloser::operator()(void* document) const { PdfModule()->close(document); }

TPdfPages::TPdfPages() = default;
TPdfPages::~TPdfPages() = default;

bool TPdfPages::Load(const QByteArray& bytes) {
  // The old document is closed before its bytes go, since it still refers to them.
  document_.reset();
  bytes_.clear();
  if (bytes.isEmpty() || bytes.size() > kMaxPdfBytes) return false;
  const TPdfModuleFunctions* module = PdfModule();
  if (!module) return false;
  bytes_ = bytes;
  document_.reset(module->open(&bytes_));
  if (!document_) bytes_.clear();
  return document_ != nullptr;
}

bool TPdfPages::LoadFile(const AnsiString& path) {
  QFile file(QString::fromStdString(NativePath(path)));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPdfBytes) {
    document_.reset();
    return false;
  }
  return Load(file.readAll());
}

int TPdfPages::PageCount() const {
  return document_ ? std::min(PdfModule()->pageCount(document_.get()), kMaxPdfPages) : 0;
}

QSizeF TPdfPages::PageSize(int index) const {
  QSizeF size;
  if (index >= 0 && index < PageCount()) PdfModule()->pageSize(document_.get(), index, &size);
  return size;
}

double PdfRenderResolution(QSizeF pageSize, int dpi) {
  const double width = pageSize.width();
  const double height = pageSize.height();
  // Written as !(width > 0), the test also refuses NaN. The invalid size that PageSize leaves for
  // a page out of range ends here too.
  if (dpi <= 0 || !(width > 0) || !(height > 0) || width > kMaxPdfPageSidePoints || height > kMaxPdfPageSidePoints)
    return 0;
  double resolution = std::min(dpi, kMaxPdfResolution);
  const double inches = (width / 72.0) * (height / 72.0);
  // The pixel count is the area in square inches times the resolution squared. A page of 612 x 792
  // points has 8.5 x 11 = 93.5 square inches, so 300 dpi needs 8,415,000 pixels.
  const double fitting = std::sqrt(double(kMaxPdfPagePixels) / inches);
  // Rounding the sides up must not carry the picture over the bound.
  if (resolution > fitting) resolution = std::floor(fitting * 0.999);
  return resolution >= 1 ? resolution : 0;
}

TPicture TPdfPages::RenderPage(int index, int dpi) const {
  TPicture picture;
  const double resolution = PdfRenderResolution(PageSize(index), dpi);
  if (resolution <= 0) return picture;
  QImage image;
  PdfModule()->renderPage(document_.get(), index, resolution, &image);
  if (image.isNull()) return picture;
  // An inch is 0.0254 m, so 300 dpi gives 11811 dots per metre after rounding.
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
  // The caller's picture is replaced only on success.
  picture = std::move(first);
  return true;
}
