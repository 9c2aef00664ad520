#include "TestStartup.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"
#include "methods/cost/ThuItemClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterThuItemClasses();
  RegisterCostMethodRecords();
}
