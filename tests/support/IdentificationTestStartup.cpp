#include "TestStartup.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "identification/records/TitleDeedClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
