/*
 * Joins class registration, the element limits and the code book binding into one repeatable
 * start-up call, and pairs it with a shut-down that takes back only the registration.
 */
#include "services/banks/csob/mortgage/xml/HbExportModule.h"

#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbSharedXsd.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

bool LoadHbCodeBooks() {
  BuildProductList(BankCodeBookFolder());
  return true;
}

void InitHbExportModule() {
  RegisterHbExportClasses();
  // The flag outlives DoneHbExportModule, so a later start registers the classes again without
  // adding the limits to the same static trees twice.
  static bool built = false;
  if (!built) {
    built = true;
    LimitHbSharedTree();
    LimitHbPersonTree();
    LimitHbParcelTree();
    LimitHbUnitTree();
    LimitHbBuildingTree();
    LimitHbListTrees();
    LimitHbOtherStructureTree();
    LimitHbProtocolTree();
    LimitHbRisksPricesTree();
    LimitHbPodaniTree();
  }
  BindHbCodeBooks();
}

void DoneHbExportModule() { UnregisterHbExportClasses(); }
