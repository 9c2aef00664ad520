#include "TestStartup.h"

#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/records/CommonRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  // The windows are real ones on the offscreen platform; the application object stays to the
  // end, as Qt's exit handlers need it.
  static int argc = 1;
  static char name[] = "taxaro_identification_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
