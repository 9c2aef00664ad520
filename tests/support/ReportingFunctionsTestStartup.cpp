#include "TestStartup.h"

#include "program/ClassRegistration.h"

// The report functions read real appraisals: every class of the program is registered, the
// report's own records among them.
void TestStartup() { RegisterClasses(); }
