#include "TestStartup.h"
#include "core/classes/KXRegistration.h"
#include "market/MarketDataClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterMarketDataClasses();
}
