#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/records/CommonRecords.h"
#include "methods/cost/ThuItemClasses.h"
#include "methods/cost/catalogues/EditorVybaveniClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterThuItemClasses();
  RegisterEditorVybaveniClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
}
