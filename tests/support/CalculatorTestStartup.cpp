/*
 * Registers the core classes, common records and options for calculator tests without windows.
 */
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
}
