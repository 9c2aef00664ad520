#include "core/classes/KXRegistration.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

void TestStartup() {
  // The methods and rules follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  // Registered before the suites that stand in for classes of higher layers by name.
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
}
