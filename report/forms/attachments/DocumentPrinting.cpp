/*
 * Takes a document to another program or onto paper. A PDF is rendered page by page and painted on
 * a QPrinter; an office document is first converted by a soffice child process and then printed as
 * a PDF, or opened for the user when soffice is not found. Two installable hooks stand in for
 * opening and for PDF printing, and converted documents pass through the printing hook as well.
 */
#include "report/forms/attachments/DocumentPrinting.h"

#include "appraisal/sections/forms/ExcelFrame.h"
#include "platform/image/PdfPages.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// A conversion that takes longer is given up.
constexpr int kOfficeConversionMs = 180'000;
// The cap bounds the page bitmaps: at 1200 dpi a page would have sixteen times the pixels it has
// at 300.
constexpr int kPrintMaxDpi = 300;

TAttachmentOpener& InstalledAttachmentOpener() {
  static TAttachmentOpener opener;
  return opener;
}

TAttachmentPdfPrinter& InstalledAttachmentPdfPrinter() {
  static TAttachmentPdfPrinter printer;
  return printer;
}

QString NativeOf(const AnsiString& path) { return QString::fromStdString(NativePath(path)); }

bool PrintOnDefaultPrinter(const AnsiString& pdfPath) {
  TPdfPages pages;
  if (!pages.LoadFile(pdfPath)) {
    ShowMessageBox("Dokument PDF se nepodařilo načíst."_cp, "Chyba", MB_OK | MB_ICONERROR);
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  // Without a system printer Qt offers a PDF file with no name, which prints nowhere.
  const bool native = printer.outputFormat() == QPrinter::NativeFormat;
  // A native printer is recognised by its name, PDF output by its file name; whichever applies
  // must be filled in.
  if (native ? printer.printerName().isEmpty() : printer.outputFileName().isEmpty()) {
    ShowMessageBox("Není nastavena žádná tiskárna."_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  printer.setDocName(QFileInfo(NativeOf(pdfPath)).fileName());
  return PrintPdfPages(pages, printer);
}

}  // namespace

TAttachmentOpener SetAttachmentOpener(TAttachmentOpener opener) {
  return std::exchange(InstalledAttachmentOpener(), std::move(opener));
}

bool OpenAttachmentCopy(const AnsiString& path) {
  if (InstalledAttachmentOpener()) return InstalledAttachmentOpener()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(NativeOf(path)));
}

TAttachmentPdfPrinter SetAttachmentPdfPrinter(TAttachmentPdfPrinter printer) {
  return std::exchange(InstalledAttachmentPdfPrinter(), std::move(printer));
}

bool PrintAttachmentPdf(const AnsiString& pdfPath) {
  if (InstalledAttachmentPdfPrinter()) return InstalledAttachmentPdfPrinter()(pdfPath);
  return PrintOnDefaultPrinter(pdfPath);
}

// Rendering resolution and size on paper are separate: on a 600 dpi printer a page is rendered at
// 300 and scaled up to the area measured in printer pixels. A 2400 by 3600 image in an area of
// 4800 by 6000 becomes 4000 by 6000, the height being the tighter limit.
bool PrintPdfPages(const TPdfPages& pages, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const int dpi = std::min(printer.resolution(), kPrintMaxDpi);
  for (int i = 0; i < pages.PageCount(); ++i) {
    // The sheet is advanced before rendering, so a page that cannot be rendered leaves a blank
    // sheet and later pages keep their places.
    if (i > 0) printer.newPage();
    const TPicture page = pages.RenderPage(i, dpi);
    if (page.Empty()) continue;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize fitted = page.Image.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), fitted), page.Image);
  }
  return painter.end();
}

AnsiString FindOfficeConverter() {
  return FromNativePath(QStandardPaths::findExecutable("soffice").toStdString());
}

AnsiString ConvertWordToPdf(const AnsiString& converter, const AnsiString& documentPath, const AnsiString& folder) {
  QProcess office;
  office.setProgram(NativeOf(converter));
  office.setArguments({"--headless", "--convert-to", "pdf", "--outdir", NativeOf(folder), NativeOf(documentPath)});
  office.start();
  // Also false when the program could not be started. The wait blocks the calling thread, and
  // after kill() the second wait lets the process end before the QProcess is destroyed.
  if (!office.waitForFinished(kOfficeConversionMs)) {
    office.kill();
    office.waitForFinished();
    return {};
  }
  if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) return {};
  // The converter names its output after the document, dropping only the last suffix: "a.b.docx"
  // gives "a.b.pdf". Hence completeBaseName(), as baseName() would give "a". The file is looked
  // for because a zero exit code alone does not prove it was written.
  const QString pdf = NativeOf(folder) + "/" + QFileInfo(NativeOf(documentPath)).completeBaseName() + ".pdf";
  return QFileInfo::exists(pdf) ? FromNativePath(pdf.toStdString()) : AnsiString();
}

void PrintOfficeDocument(const AnsiString& documentPath, const AnsiString& folder,
                         const std::function<bool(const AnsiString& path)>& open) {
  const AnsiString converter = FindOfficeConverter();
  if (converter.empty()) {
    if (open(documentPath))
      ShowMessageBox("Příloha je otevřena v přidruženém programu, vytiskněte ji prosím z něj."_cp, "Upozornění"_cp,
                     MB_OK | MB_ICONINFORMATION);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const AnsiString pdf = ConvertWordToPdf(converter, documentPath, folder);
  // Restored before either outcome is handled, so no message box appears under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (pdf.empty()) {
    ShowMessageBox("Dokument se nepodařilo převést do PDF pro tisk."_cp, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  PrintAttachmentPdf(pdf);
}

void InstallSpreadsheetPrinting() { SetSpreadsheetPrinter(PrintOfficeDocument); }
