#include "TestStartup.h"

// The platform layers register nothing.
void TestStartup() {}
