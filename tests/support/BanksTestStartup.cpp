#include "banks/BhDataClasses.h"
#include "banks/HbProtocolClasses.h"
#include "banks/HbSupervisionClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/records/CommonRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterIdentificationClasses();
  RegisterBhDataClasses();
  RegisterHbSupervisionClasses();
  RegisterHbProtocolClasses();
}
