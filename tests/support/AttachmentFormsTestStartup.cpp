/*
 * Prepares a test program that opens attachment windows over a whole appraisal. It registers the
 * banks and the data classes first, then chooses the Qt platform, makes the application object and
 * starts the controls. The last three steps depend on their order, since Qt reads the platform
 * when the application is constructed.
 */
#include "TestStartup.h"

#include "appraisal/sections/CostAssessmentClasses.h"
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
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
#include "appraisal/review/model/ReviewClasses.h"
#include "report/attachments/MapPages.h"
#include "services/banks/Banks.h"

#include <QApplication>

void TestStartup() {
  // The pages follow the rules of the registered banks' methodologies.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  // The sections' frames work on the appraisal's own records.
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  // The map pages' request is a class of its own, declared with the report's attachments and not
  // among the appraisal's records.
  RegisterMapRequestClass();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterUnitOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  // Real windows on the offscreen platform; the application object is never destroyed, as
  // the controls' tests keep theirs.
  static int argc = 1;
  static char name[] = "taxaro_report_forms_attachments_tests";
  // QApplication keeps references to argc and argv, so they are static and outlive this function;
  // the null pointer ends the list as in main.
  static char* argv[] = {name, nullptr};
  // A platform already set in the environment wins, so the tests can still be watched on a real
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
