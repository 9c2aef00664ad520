#include "TestStartup.h"

#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "review/model/ReviewClasses.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  // Real frames on the offscreen platform; the application object is never destroyed.
  static int argc = 1;
  static char name[] = "taxaro_methods_comparison_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
