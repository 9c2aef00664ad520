/*
 * Passes the appraisal sections' calls for the cost assessment and the physical risk levels on to
 * the free functions that do the work.
 */
#include "app/AppraisalSectionServices.h"

#include "appraisal/cost/CostAssessment.h"
#include "appraisal/risks/PhysicalRiskLevels.h"
#include "review/report/ReportServices.h"

namespace {

class TAppraisalSectionServices : public IAppraisalSectionServices {
 public:
  // The leading :: is needed in each override: without it the name would find the method itself
  // and recurse.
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
  // Static, so the registered pointer stays valid after the return.
  static TAppraisalSectionServices services;
  SetAppraisalSectionServices(&services);
}
