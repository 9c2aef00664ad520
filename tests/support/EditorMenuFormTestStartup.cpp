#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/editor/EditorRegistration.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  RegisterEditorClasses();
  // The application object is never destroyed: Qt's own exit handlers free the input devices
  // that QTest makes and need it still there.
  static int argc = 1;
  static char name[] = "taxaro_program_editormenuform_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
