#include "TestStartup.h"
#include "core/KXRegistration.h"
#include "document/AttachmentRecords.h"
#include "document/CollateralSuitability.h"
#include "document/CommonRecords.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  // Registered before the suites that stand in for classes of higher layers by name.
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
}
