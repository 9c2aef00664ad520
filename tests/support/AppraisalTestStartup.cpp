/*
 * Registers the data classes that the appraisal's tests work with, the core classes first and then
 * the records of the document, its options, attachments, rent roll, costs, easements and risks. It
 * makes no Qt application object, so nothing here prepares for widgets.
 */
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterAppraisalDataClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
}
