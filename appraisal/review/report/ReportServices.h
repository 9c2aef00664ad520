#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// What the preparation of an appraisal's report data takes from subsystems that join the
// program later: the cost assessment and the climate-hazard levels of the appraisal window's
// sections, which they install at start-up (without them the step is left out and the data stay
// as they are), and the report values of the banks that register a computation of their own.

// The appraisal window's computations over the appraisal's own records.
class IAppraisalSectionServices {
 public:
  virtual ~IAppraisalSectionServices() = default;
  // Fills the cost assessment ("Posouzeni nakladu") from the appraisal when it is not yet
  // initialised, and marks it initialised.
  virtual void PreparePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) = 0;
  // Recomputes the client's, the appraiser's and the recommended costs of the assessment.
  virtual void CalculatePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) = 0;
  // Refreshes the level names of the climate hazards of the risk record ("Rizika").
  virtual void RefreshPhysicalRiskLevels(TKXDataObject& risks) = 0;
};

// Installs the services (null removes them); returns the ones they replace.
IAppraisalSectionServices* SetAppraisalSectionServices(IAppraisalSectionServices* services);
IAppraisalSectionServices* AppraisalSectionServices();

// The computation the methodology code's bank entry names (BankRegistry.h): the mortgage bank's
// supervision pledge values, the EQ bank's appraisal identifier; null when none is named.
TBankReportValues BankReportValuesOf(std::int16_t methodologyCode);
