/*
 * Registers the core classes first, then the common data and the option classes.
 */
#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
}
