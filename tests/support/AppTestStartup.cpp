#include "TestStartup.h"

#include "services/banks/Banks.h"

// The program's tests register its classes themselves; the banks come first, as the program's
// modules register them.
void TestStartup() { RegisterBanks(); }
