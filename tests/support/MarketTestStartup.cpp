#include "core/classes/KXRegistration.h"
#include "market/MarketDataClasses.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterMarketDataClasses();
}
