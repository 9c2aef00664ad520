/*
 * Connects the section services interface to the free functions that do the computing, through one
 * stateless object.
 */
#include "program/AppraisalSectionServices.h"

#include "appraisal/sections/cost/CostAssessment.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "appraisal/review/report/ReportServices.h"

namespace {

class TAppraisalSectionServices : public IAppraisalSectionServices {
 public:
  // The leading :: reaches the free function; without it the method would call itself.
  void PreparePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) override {
    ::PreparePosouzeniNakladu(review, assessment);
  }
  void CalculatePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) override {
    ::CalculatePosouzeniNakladu(review, assessment);
  }
  void RefreshPhysicalRiskLevels(TKXDataObject& risks) override { ::RefreshPhysicalRiskLevels(risks); }
};

}  // namespace

void InstallAppraisalSectionServices() {
  // Static, because the installed pointer is used after this function returns.
  static TAppraisalSectionServices services;
  SetAppraisalSectionServices(&services);
}
