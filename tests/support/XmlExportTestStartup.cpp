#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "xmlexport/appraisal/AppraisalXsdVersions.h"
#include "TestStartup.h"

void TestStartup() {
  RegisterCoreClasses();
  InitXsdRestrictions();
  InitXsdDefinitions();
  InitAppraisalXsdTables();
}
