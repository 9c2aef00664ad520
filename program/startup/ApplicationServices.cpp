/*
 * Finds the valuation year and keeps one replaceable routine for clearing the main reporter.
 */
#include "program/startup/ApplicationServices.h"

#include "core/time/KXDateTime.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// A static inside the function exists from its first use, whatever the order in which files are
// initialised.
std::function<void()>& ReporterClear() {
  static std::function<void()> clear;
  return clear;
}

}  // namespace

std::uint16_t ValuationYearOf(TKXReview* review) {
  return ValuationYearOfDate(review ? review->GetRootData().GetString("Titulni strana.Datum zapocteni") : TKXString());
}

std::uint16_t ValuationYearOfDate(const TKXString& text) {
  TKXDateTime date;
  if (!date.DateFromString(text, edfAny)) date = Today();
  return date.DecodeDate().year;
}

void ClearMainReporter() {
  // Calling an empty std::function would throw, hence the test.
  if (ReporterClear()) ReporterClear()();
}

std::function<void()> SetMainReporterClear(std::function<void()> clear) {
  std::function<void()> previous = std::move(ReporterClear());
  ReporterClear() = std::move(clear);
  return previous;
}
