#include "webdesk/ExportGuard.h"
#include "webdesk/FileDialogHook.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/convert/PdfPageJpegs.h"
#include "webdesk/convert/forms/PDFViewer.h"

extern "C" {
webdesk_abi::PDF2JPG PDF2JPG;
webdesk_abi::PDF2JPGEx PDF2JPGEx;
}

namespace {

void ConvertPdfPages(TJPGItem*** out, std::int32_t mode) {
  if (!PDFViewer) PDFViewer = new TPDFViewer();
  PDFViewer->Clear();
  const std::optional<QString> path =
      ChooseFileToOpen({QStringLiteral("Open PDF file"), QStringLiteral("Soubor PDF (*.pdf)")});
  if (!path) return;
  PDFViewer->LoadPdf(*path);
  if (PdfPickerShown(mode, PDFViewer->PageCount()) && !PDFViewer->Pick()) return;
  const std::vector<int> checked = PDFViewer->CheckedPages();
  if (checked.empty()) return;
  std::vector<QByteArray> jpegs;
  for (int page : checked) jpegs.push_back(PdfPageJpeg(PDFViewer->Pages(), page));
  *out = HandOverJpegs(jpegs);
}

}  // namespace

// The pages the user checks in the picker (mode 1: a one-page document without it, mode 2:
// every page without it) as JPEG pictures. The caller's list pointer is set to null first, so
// that a cancelled choice never leaves it pointing at an earlier, released list.
std::int32_t PDF2JPGEx(TJPGItem*** out, std::int32_t mode) {
  if (!out) return 0;
  *out = nullptr;
  return GuardExport(0, [&] {
    ConvertPdfPages(out, mode);
    return 0;
  });
}

std::int32_t PDF2JPG(TJPGItem*** out) { return PDF2JPGEx(out, 0); }
