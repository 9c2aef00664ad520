#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "market/ComparablesDatabaseClasses.h"
#include "market/MarketDataClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterAttachmentDataClasses();
  RegisterCostMethodRecords();
  RegisterIdentificationClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
}
