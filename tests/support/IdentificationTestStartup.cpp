#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
