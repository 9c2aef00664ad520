#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"

// The report functions read real appraisals: every class of the program is registered, the
// report's own records among them.
void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
}
