/*
 * Registers the core, common, market data and comparables database classes for a test program; no
 * application object is created here.
 */
#include "core/classes/KXRegistration.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
}
