#pragma once

#include <QPrintPreviewDialog>

#include <memory>

class QPrinter;
class QWidget;
class TWPPaginator;
struct TReportText;
struct TWPPrintParameters;

// Prints the report's copies on the printer, each a job of its own (see PrintCopies); answers
// the jobs printed.
int PrintReportOnPrinter(const TReportText& report, const TWPPrintParameters& parameters, int copies, QPrinter& printer);

// The print preview of a report's pages, from which the user may also print them.
class TReportPreview : public QPrintPreviewDialog {
  Q_OBJECT

 public:
  TReportPreview(const TReportText& report, QWidget* parent = nullptr);
  ~TReportPreview() override;

 private:
  std::unique_ptr<TWPPaginator> paginator_;
};

// Shows the preview modally.
void PreviewReport(const TReportText& report, QWidget* parent);
