/*
 * Readies a form test program: registers the data classes, then creates the QApplication,
 * offscreen unless QT_QPA_PLATFORM is already set, and only then starts the controls.
 */
#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  // QApplication keeps a reference to argc, so these must outlive the call.
  static int argc = 1;
  static char name[] = "taxaro_program_userdata_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
