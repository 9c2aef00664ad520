#include "TestStartup.h"
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
}
