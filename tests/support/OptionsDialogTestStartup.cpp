#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "services/banks/Banks.h"

#include <QApplication>

void TestStartup() {
  // The banks' settings and their page list the registered banks.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  // The dialog is a real window on the offscreen platform; the application object stays to
  // the end, as Qt's exit handlers need it.
  static int argc = 1;
  static char name[] = "taxaro_program_options_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
