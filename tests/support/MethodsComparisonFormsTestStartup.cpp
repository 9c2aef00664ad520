#include "TestStartup.h"

#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "document/comparables/MarketDataClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"
#include "review/model/ReviewClasses.h"

#include <QApplication>

void TestStartup() {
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
  static char name[] = "taxaro_methods_comparison_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
