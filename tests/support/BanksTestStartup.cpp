#include "TestStartup.h"
#include "banks/BhDataClasses.h"
#include "banks/HbProtocolClasses.h"
#include "banks/HbSupervisionClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "document/cost/CostMethodRecords.h"
#include "identification/records/TitleDeedClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterIdentificationClasses();
  RegisterBhDataClasses();
  RegisterHbSupervisionClasses();
  RegisterHbProtocolClasses();
}
