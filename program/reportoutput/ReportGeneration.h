#pragma once

#include "ReportOutputHost.h"

#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"

#include <memory>

class TKXConsistList;
class TKXDataObject;
class TKXMethod;
class TKXReporter;
class TKXReview;
class TMemoryStream;
struct TStatusSummary;

// Copies the number signs of the print options into a report engine.
using TApplyNumberSymbols = void (*)(TKXReporter& engine);

// The reports of the program, made by the report engine from the templates of the profile
// chosen in the print options, without any window: the appraisal's report with the page set-up,
// headers and footers of the page options, the computation report of one valued object, and the
// text of one named template. The main window's commands and the bank exports use it alike.
// Each run works on the appraisal it is handed, never on whatever the user has open.
class TReportGenerator {
 public:
  TReportGenerator(TKXReporter& engine, TApplyNumberSymbols applyNumberSymbols);
  ~TReportGenerator();
  TReportGenerator(const TReportGenerator&) = delete;
  TReportGenerator& operator=(const TReportGenerator&) = delete;

  // The appraisal's report from the template its methodology names: a null text when the user
  // stops at the question about missing values, when the templates give nothing, or when a
  // template is damaged (which is reported). The text stays here until the next report.
  TReportText GenerateReviewReport(TKXReview& review);

  // The findings of the method's variant check, which decide whether its report may be made.
  TKXConsistList CheckObject(TKXMethod& method);
  // Computes the method into a result record of its own, its figures into the summary, and
  // fills the template its variant names; a null text when the template gives nothing. The
  // report has no headers or footers.
  TReportText ObjectReport(TKXMethod& method, TStatusSummary& summary);

  // The named template filled for the appraisal, a text of its own without page set-up;
  // null when the template gives nothing.
  std::unique_ptr<TWPRichText> ProcessTemplate(TKXReview& review, const char* name);

  // The printable card of one comparable of the market comparison: the named template filled
  // over the appraisal, the print options, the comparable's record and the methodology's report
  // data, on an A4 page with the margins of the page options; null when the template gives
  // nothing. The text stays here until the next report.
  TReportText ComparableCard(TKXReview& review, const char* templateName, TKXDataObject& record);
  // The printable card of the comparables database ("DPNKarta"): the template filled over the
  // print options and the card alone, on an A4 page with the margins of the page options.
  TReportText DatabaseCard(TKXDataObject& card);

  void ApplyNumberSymbols() { applyNumberSymbols_(engine_); }
  TKXReporter& Engine() { return engine_; }

 private:
  // Selects the profile of the print options; the engine warns when it has no such profile.
  void SelectPrintProfile();
  // The engine's report of the template, data pushed before; a damaged template is reported
  // and gives nothing.
  std::unique_ptr<TMemoryStream> Run(const char* name);
  void LoadReport(TMemoryStream& stream);

  TKXReporter& engine_;
  TApplyNumberSymbols applyNumberSymbols_;
  TWPRichText report_;
  TWPHeaderFooters headerFooters_;
};

// Whether the report of an appraisal whose check found errors is to be made all the same: asks
// the user with the list of the findings; true without errors.
bool AcceptIncompleteReview(const TKXConsistList& findings);
