#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "market/ComparablesDatabaseClasses.h"
#include "market/MarketDataClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
}
