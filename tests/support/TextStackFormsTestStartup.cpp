#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/EditorRegistration.h"
#include "framework/document/FrameworkRegistration.h"
#include "report/texts/TextStackItemClass.h"

#include <QApplication>

// The text-stack dialogs are real windows on the offscreen platform; the application object
// is never destroyed, as Qt's exit handlers expect.
void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterOptionClasses();
  RegisterEditorClasses();
  RegisterTextStackItemClass();
  static int argc = 1;
  static char name[] = "taxaro_report_forms_texts_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
