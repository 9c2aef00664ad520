#pragma once

// The approach frames and pages that the program's start installs with its modules
// (program/modules/ProgramModules.cpp) and the main window alone does not: the comparison, land
// and agricultural land frames and the pages of the rent analysis, the rent roll and the land
// overview, for the length of a test, so that a walk of the appraisal window sees them.
#include "program/AppraisalWindowHooks.h"
#include "appraisal/methods/comparison/forms/AnalyzaVynosu.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"
#include "appraisal/methods/comparison/forms/RentRoll.h"
#include "appraisal/methods/land/forms/AgriculturalLandFrames.h"
#include "appraisal/methods/land/forms/HSOceneniZemFrame.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <utility>
#include <vector>

class ProgramPageFrames {
 public:
  ProgramPageFrames() {
    InstallComparisonFrames();
    InstallLandFormFrames();
    InstallAgriculturalLandFrames();
    for (const auto& [page, routine] : kPages) previous_.emplace_back(page, SetAppraisalPageFrame(page, routine));
  }
  ~ProgramPageFrames() {
    for (const auto& [page, routine] : previous_) SetAppraisalPageFrame(page, routine);
    for (int kind = int(ValuationFrameKind::MarketYield); kind <= int(ValuationFrameKind::ZSOstatni); ++kind)
      if (ValuationFrameKind(kind) != ValuationFrameKind::CkomYield)
        InstallValuationFrameMaker(ValuationFrameKind(kind), nullptr);
    SetComparableWindowOpener(nullptr);
  }
  ProgramPageFrames(const ProgramPageFrames&) = delete;
  ProgramPageFrames& operator=(const ProgramPageFrames&) = delete;

 private:
  static constexpr std::pair<AppraisalPageFrame, TKXPageFrameRoutine> kPages[] = {
      {AppraisalPageFrame::RentAnalysis, CreateRentAnalysisFrame},
      {AppraisalPageFrame::RentRoll, CreateRentRollFrame},
      {AppraisalPageFrame::LandOverview, CreateHSLandFrame}};
  std::vector<std::pair<AppraisalPageFrame, TKXPageFrameRoutine>> previous_;
};
