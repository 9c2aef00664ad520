/*
 * Renders a PDF page to a picture that fits the print area and stores it as a JPEG on a new photo
 * page. The resolution is chosen first, because rendering and shrinking must both use it.
 */
#include "report/attachments/PdfPictures.h"

#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "platform/image/PdfPages.h"
#include "platform/image/PictureTransforms.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/Stream.h"

#include <algorithm>

namespace {

constexpr int kPdfPictureMaxDpi = 200;
constexpr int kPdfPictureDefaultDpi = 150;
constexpr int kPdfPrintWidthCm = 17;
constexpr int kPdfPrintHeightCm = 26;

}  // namespace

int PdfPictureResolution(std::uint16_t optionDpi) {
  // Tested before the cap, since 0 would otherwise pass through min as the resolution. An option
  // of 72 stays 72, 300 becomes 200, and 0 becomes 150.
  if (is_NaN(optionDpi) || optionDpi == 0) return kPdfPictureDefaultDpi;
  return std::min<int>(optionDpi, kPdfPictureMaxDpi);
}

TPicture PdfPagePicture(const TPdfPages& pages, int index, int dpi) {
  TPicture picture = pages.RenderPage(index, dpi);
  // The centimetre limits become pixels only through the dpi: at 150 dpi, 17 cm is about 1004
  // pixels.
  if (!picture.Empty()) ShrinkPictureToFit(picture, kPdfPrintWidthCm, kPdfPrintHeightCm, dpi);
  return picture;
}

TKXDataObject& AddPdfPicturePage(TKXDataObject& attachment, const TPicture& picture) {
  TKXDataObject& page = AppendPage(attachment, attachmentkind::kPhotoOne);
  TMemoryStream bytes;
  const AnsiString jpeg = WritePicture(ToJpegPicture(picture));
  bytes.WriteBuffer(jpeg.data(), jpeg.size());
  TKXFile*& file = page.GetFile("Soubor1");
  if (!file) file = new TKXFile();
  file->SetStream(&bytes);
  file->ChangeName("PDFScan.jpg");
  return page;
}
