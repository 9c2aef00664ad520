/*
 * Registers the classes that the cadastre's tests need and makes an application object without
 * widgets.
 */
#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "TestStartup.h"

#include <QCoreApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  // The service's exchanges wait in an event loop of the application.
  static int argc = 1;
  static char name[] = "taxaro_services_cadastre_tests";
  static char* argv[] = {name, nullptr};
  // Static, so it lives until the program exits; it keeps references to argc and argv, which are
  // therefore static too.
  static QCoreApplication application(argc, argv);
}
