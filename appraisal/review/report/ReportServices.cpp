#include "appraisal/review/report/ReportServices.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

IAppraisalSectionServices* sectionServices = nullptr;
std::array<IBankReportValues*, std::size_t(BankReportValues::Count)> bankValues{};

}  // namespace

IAppraisalSectionServices* SetAppraisalSectionServices(IAppraisalSectionServices* services) {
  return std::exchange(sectionServices, services);
}

IAppraisalSectionServices* AppraisalSectionServices() { return sectionServices; }

IBankReportValues* SetBankReportValues(BankReportValues bank, IBankReportValues* values) {
  return std::exchange(bankValues.at(std::size_t(bank)), values);
}

IBankReportValues* BankReportValuesOf(std::int16_t methodologyCode) {
  // A negative code is no bank's.
  const TBankMethodology* entry = methodologyCode > 0 ? FindBankMethodology(std::uint32_t(methodologyCode)) : nullptr;
  if (!entry || entry->reportValues == BankReportValues::Count) return nullptr;
  return bankValues[std::size_t(entry->reportValues)];
}
