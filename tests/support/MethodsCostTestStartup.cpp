/*
 * Registers the banks, the core and common classes, the cost method's item and record classes and
 * the option groups, with neither an application object nor controls for tests that need widgets.
 */
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

void TestStartup() {
  // The frames and methods follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterThuItemClasses();
  RegisterEditorVybaveniClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
}
