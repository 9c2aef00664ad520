#include "TestStartup.h"
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/EasementClasses.h"
#include "appraisal/RentRollClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "document/cost/CostMethodRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
}
