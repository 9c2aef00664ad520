/*
 * Prepares a test program that shows real Qt controls: the classes are registered first, then the
 * application is created, then the controls are started.
 */
#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  RegisterAttachmentDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  // The search window and the cards on the offscreen platform; the application is never
  // destroyed.
  static int argc = 1;
  // Qt refers to argc and argv for the application's whole life, so all of this is static.
  static char name[] = "taxaro_services_market_valuo_forms_tests";
  static char* argv[] = {name, nullptr};
  // Qt picks its platform while the application is constructed; a value already set wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
