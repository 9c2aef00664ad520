/*
 * Draws report pages on a Qt printer, either as numbered copies or inside Qt's preview dialog.
 * Printing gives PrintCopies the same printer for every copy. The preview lays the report out
 * once, when constructed, and draws from that layout at each paint request.
 */
#include "program/reportoutput/forms/ReportPreview.h"

#include "program/reportoutput/ReportOutputHost.h"
#include "program/reportoutput/ReportPrinting.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/text/WPRichText.h"

#include <QPrinter>

#include <numeric>

namespace {

// A report without text or headers gets a paginator too, so the paint handler needs no null check.
std::unique_ptr<TWPPaginator> PaginatorOf(const TReportText& report) {
  static const TWPHeaderFooters kNone;
  TWPDocument empty;
  return std::make_unique<TWPPaginator>(report.Text ? report.Text->Document() : empty,
                                        report.HeaderFooters ? *report.HeaderFooters : kNone);
}

}  // namespace

int PrintReportOnPrinter(const TReportText& report, const TWPPrintParameters& parameters, int copies, QPrinter& printer) {
  // The pages carry their own margins; the printer draws from the paper's edge.
  printer.setFullPage(true);
  return PrintCopies(report, parameters, copies, [&printer](int) { return &printer; });
}

TReportPreview::TReportPreview(const TReportText& report, QWidget* parent)
    : QPrintPreviewDialog(parent), paginator_(PaginatorOf(report)) {
  // The preview needs the same setting as the print, or its pages would be offset by the printer's
  // margins.
  printer()->setFullPage(true);
  setObjectName("ReportPreview");
  setWindowTitle(AnsiToQString("Náhled tisku"_cp));
  connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
    std::vector<int> pages(std::size_t(paginator_->PageCount()));
    // Page numbers count from 0: three pages give 0, 1, 2.
    std::iota(pages.begin(), pages.end(), 0);
    PrintPages(*paginator_, *target, pages);
  });
}

// Defined here because the unique_ptr needs the complete TWPPaginator to delete it.
TReportPreview::~TReportPreview() = default;

void PreviewReport(const TReportText& report, QWidget* parent) { TReportPreview(report, parent).exec(); }
