#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "document/comparables/MarketDataClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
}
