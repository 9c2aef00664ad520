/*
 * Prepares a test program that drives the comparison methods' forms with real Qt controls. The
 * banks are registered first, then the class groups of the core, the framework, the appraisal
 * records and the methods. Only then is the Qt application created, from a made-up command line,
 * and the controls are started last.
 */
#include "services/banks/Banks.h"
#include "TestStartup.h"

#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/review/model/ReviewClasses.h"

#include <QApplication>

void TestStartup() {
  // The frames and methods follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterOptionClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterEasementDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  RegisterRentRollClasses();
  // Real controls on the offscreen platform; the application object is never destroyed.
  static int argc = 1;
  // The application keeps a reference to argc and the argv pointer, so these must outlive this
  // function; the array is writable because argv takes char*, not const char*.
  static char name[] = "taxaro_appraisal_methods_comparison_forms_tests";
  // argc counts the name alone: argv[0] is the name and argv[1] is the closing null, as in main.
  static char* argv[] = {name, nullptr};
  // Must come before the constructor below, which reads the variable; a run started with
  // QT_QPA_PLATFORM=xcb keeps xcb.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
