#include "core/classes/KXRegistration.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

#include <QGuiApplication>

// The property is located from title deeds, whose classes are registered; the area maps draw
// text into pictures, which needs the fonts of a GUI application (the offscreen platform
// serves). The application object is never destroyed.
void TestStartup() {
  static int argc = 1;
  static char name[] = "taxaro_services_maps_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(argc, argv);
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
}
