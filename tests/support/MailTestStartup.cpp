#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "document/options/OptionGroups.h"
#include "document/records/CommonRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
}
