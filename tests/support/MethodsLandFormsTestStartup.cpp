#include "TestStartup.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "framework/controls/ControlsStartup.h"

#include <QApplication>

// The land valuation's frame, dialog and manager are real widgets on the offscreen platform
// over appraisals of the general methodology. The application object is never destroyed.
void TestStartup() {
  // As the program's modules do before its classes.
  RegisterBanks();
  RegisterClasses();
  static int argc = 1;
  static char name[] = "taxaro_appraisal_methods_land_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
