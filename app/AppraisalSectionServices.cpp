#include "app/AppraisalSectionServices.h"

#include "appraisal/cost/CostAssessment.h"
#include "review/report/ReportServices.h"

namespace {

class TAppraisalSectionServices : public IAppraisalSectionServices {
 public:
  void PreparePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) override {
    ::PreparePosouzeniNakladu(review, assessment);
  }
  void CalculatePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) override {
    ::CalculatePosouzeniNakladu(review, assessment);
  }
  // The level names come with the climate-risk import, which is not part of the program yet.
  void RefreshPhysicalRiskLevels(TKXDataObject&) override {}
};

}  // namespace

void InstallAppraisalSectionServices() {
  static TAppraisalSectionServices services;
  SetAppraisalSectionServices(&services);
}
