#include "TestStartup.h"
#include "core/classes/KXRegistration.h"

void TestStartup() { RegisterCoreClasses(); }
