/*
 * Registers the core classes, then sets up the XSD restrictions and definitions.
 */
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  InitXsdRestrictions();
  InitXsdDefinitions();
}
