#include "TestStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "document/cost/CostMethodRecords.h"
#include "methods/cost/ThuItemClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterThuItemClasses();
  RegisterCostMethodRecords();
}
