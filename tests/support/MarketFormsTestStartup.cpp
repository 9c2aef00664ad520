#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "framework/controls/ControlsStartup.h"

#include <QApplication>

// The comparables database's windows are real widgets on the offscreen platform over a store in
// a temporary folder; the attachment pages' cards show the comparables of the methods, whose
// classes the program registers. The application object is never destroyed.
void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
  static int argc = 1;
  static char name[] = "taxaro_services_market_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
