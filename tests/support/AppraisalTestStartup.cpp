#include "TestStartup.h"
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/EasementClasses.h"
#include "appraisal/RentRollClasses.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
}
