#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <QApplication>

// The cadastre's windows are real widgets on the offscreen platform; the service's exchanges
// wait in the application's event loop. The application object is never destroyed.
void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  static int argc = 1;
  static char name[] = "taxaro_services_cadastre_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
