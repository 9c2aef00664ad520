#include "TestStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "identification/records/TitleDeedClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
