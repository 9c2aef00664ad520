#include "core/classes/KXRegistration.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

void TestStartup() {
  // The methods and rules follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
