#include "TestStartup.h"
#include "core/KXRegistration.h"

void TestStartup() { RegisterCoreClasses(); }
