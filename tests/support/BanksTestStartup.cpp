#include "TestStartup.h"
#include "banks/BhDataClasses.h"
#include "banks/HbProtocolClasses.h"
#include "banks/HbSupervisionClasses.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"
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
