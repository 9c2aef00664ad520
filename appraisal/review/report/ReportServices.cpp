/*
 * Keeps one program-wide pointer to the installed section services, which it does not own, and
 * finds a bank's report computation by methodology code, giving null for codes of zero or below.
 */
#include "appraisal/review/report/ReportServices.h"

#include <utility>

namespace {

IAppraisalSectionServices* sectionServices = nullptr;

}  // namespace

IAppraisalSectionServices* SetAppraisalSectionServices(IAppraisalSectionServices* services) {
  return std::exchange(sectionServices, services);
}

IAppraisalSectionServices* AppraisalSectionServices() { return sectionServices; }

TBankReportValues BankReportValuesOf(std::int16_t methodologyCode) {
  // A negative code is no bank's.
  const TBankMethodology* entry = methodologyCode > 0 ? FindBankMethodology(std::uint32_t(methodologyCode)) : nullptr;
  return entry ? entry->reportValues : nullptr;
}
