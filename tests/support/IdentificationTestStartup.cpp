#include "core/classes/KXRegistration.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
