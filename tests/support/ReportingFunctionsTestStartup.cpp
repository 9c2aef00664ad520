#include "TestStartup.h"

#include "app/ClassRegistration.h"

// The report functions read real appraisals: every class of the program is registered, the
// report's own records among them.
void TestStartup() { RegisterClasses(); }
