/*
 * Registers the core classes alone, with neither banks nor appraisal records.
 */
#include "core/classes/KXRegistration.h"
#include "TestStartup.h"

void TestStartup() { RegisterCoreClasses(); }
