#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>

// The context phrase editor is a real window on the offscreen platform; the application
// object is never destroyed, as Qt's exit handlers expect.
void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  static int argc = 1;
  static char name[] = "taxaro_report_forms_contexts_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
