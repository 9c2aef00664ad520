/*
 * Lays a report out once and draws that layout for each copy. The copy number reaches the page
 * fields through the shared PrintCopyText, so it has to be set before the job is drawn.
 */
#include "ReportPrinting.h"

#include "PrintTexts.h"
#include "ReportOutputHost.h"

#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/text/WPRichText.h"

#include <string>

int PrintCopies(const TReportText& report, const TWPPrintParameters& parameters, int copies,
                const std::function<QPagedPaintDevice*(int copy)>& deviceForCopy) {
  if (!report.Text || copies <= 0) return 0;
  const TWPHeaderFooters none;
  // The page fields are filled in as each page is drawn, so one layout serves every copy.
  const TWPPaginator paginator(report.Text->Document(), report.HeaderFooters ? *report.HeaderFooters : none);
  const std::vector<int> pages = SelectPages(parameters, paginator.PageCount());
  int printed = 0;
  for (int copy = 1; copy <= copies; ++copy) {
    PrintCopyText = std::to_string(copy);
    QPagedPaintDevice* device = deviceForCopy(copy);
    // A missing device or a failed job ends the run and is not counted: a failure on copy 3 of 5
    // returns 2.
    if (!device || !PrintPages(paginator, *device, pages)) break;
    ++printed;
  }
  return printed;
}
