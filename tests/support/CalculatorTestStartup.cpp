#include "core/classes/KXRegistration.h"
#include "document/options/OptionGroups.h"
#include "document/records/CommonRecords.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
}
