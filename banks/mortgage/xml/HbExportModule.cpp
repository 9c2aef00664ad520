/*
 * Registers the export classes, limits the XSD trees once per run and binds the code books anew on
 * each initialisation.
 */
#include "banks/mortgage/xml/HbExportModule.h"

#include "banks/mortgage/HbBookCodes.h"
#include "banks/mortgage/xml/HbExportClasses.h"
#include "banks/mortgage/xml/HbSharedXsd.h"
#include "banks/mortgage/xml/HbXsdTrees.h"

bool LoadHbCodeBooks() {
  BuildProductList(BankCodeBookFolder());
  return true;
}

void InitHbExportModule() {
  RegisterHbExportClasses();
  // After DoneHbExportModule a second call registers and binds again but skips the limits, since
  // the flag stays set.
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
