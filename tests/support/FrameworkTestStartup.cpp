#include "TestStartup.h"

#include "core/KXRegistration.h"
#include "framework/FrameworkRegistration.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
}
