#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  // The forms and controls under test are real widgets on the offscreen platform. The
  // application object is never destroyed: the input devices that QTest makes are freed by
  // Qt's own exit handlers, which need it still there.
  static int argc = 1;
  static char name[] = "taxaro_framework_controls_tests";
  static char* argv[] = {name, nullptr};
  // Without a display (CI, test discovery) the tests still run on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
