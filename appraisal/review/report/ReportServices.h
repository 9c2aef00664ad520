#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// What the preparation of an appraisal's report data takes from subsystems that join the
// program later: the cost assessment and the climate-hazard levels of the appraisal window's
// sections, and the report values of two banks. Each subsystem installs its part at start-up;
// without an installed part its step is left out and the data stay as they are.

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

// A bank's own report values, computed last; its answer replaces the preparation's result.
class IBankReportValues {
 public:
  virtual ~IBankReportValues() = default;
  virtual double Compute(TKXReview& review, TKXDataObject& report, double result) = 0;
};

// The mortgage bank's supervision pledge values and the appraisal identifier of the EQ bank, each
// asked for by the methodologies whose bank entries name it (BankRegistry.h).

// Installs the bank's computation (null removes it); returns the one it replaces.
IBankReportValues* SetBankReportValues(BankReportValues bank, IBankReportValues* values);
// The computation the methodology code's bank entry asks for; null when none is asked for or
// installed.
IBankReportValues* BankReportValuesOf(std::int16_t methodologyCode);
