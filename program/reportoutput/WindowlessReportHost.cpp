/*
 * Passes report generation and number symbols on to the generator, which has to outlive the host.
 */
#include "WindowlessReportHost.h"

#include "ReportGeneration.h"

TReportText TWindowlessReportHost::GenerateReviewReport(TKXReview& review) {
  return generator_.GenerateReviewReport(review);
}

void TWindowlessReportHost::ApplyNumberSymbols(TKXReview&) { generator_.ApplyNumberSymbols(); }
