#include "core/classes/KXRegistration.h"
#include "document/overview/CollateralSuitability.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  // Registered before the suites that stand in for classes of higher layers by name.
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
}
