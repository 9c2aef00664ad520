#include "TestStartup.h"
#include "core/KXRegistration.h"
#include "market/MarketDataClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterMarketDataClasses();
}
