#include "TestStartup.h"

#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "market/ComparablesDatabaseClasses.h"
#include "market/MarketDataClasses.h"

#include <QApplication>

// The comparables database's windows are real widgets on the offscreen platform over a store in
// a temporary folder. The application object is never destroyed.
void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  static int argc = 1;
  static char name[] = "taxaro_market_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
