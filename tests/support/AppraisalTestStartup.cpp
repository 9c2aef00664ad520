#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/records/CommonRecords.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
}
