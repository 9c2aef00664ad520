#include "TestStartup.h"

#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/options/OptionGroups.h"
#include "framework/FrameworkRegistration.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  // The list of filings reaches iPodatelna at the address of the bank settings.
  RegisterOptionClasses();
  static int argc = 1;
  static char name[] = "taxaro_banks_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
