#include "TestStartup.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"
#include "identification/TitleDeedClasses.h"
#include "methods/comparison/LandComparisonClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterIdentificationClasses();
  RegisterLandComparisonClasses();
}
