#include "TestStartup.h"

#include "core/KXRegistration.h"
#include "document/CommonRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
}
