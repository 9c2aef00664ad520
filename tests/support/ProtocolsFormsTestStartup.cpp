/*
 * Prepares a test program for the protocols' windows. It registers the class groups of the core,
 * the framework and the appraisal, with the journal's classes last. Then it creates the Qt
 * application from a made-up command line and starts the controls.
 */
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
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
#include "protocols/journal/JournalClasses.h"
#include "review/model/ReviewClasses.h"
#include "TestStartup.h"

#include "controls/ControlsStartup.h"

#include <QApplication>

// The protocols' windows over the records of their appraisal, on the offscreen platform; the
// application object is never destroyed, as the controls' tests keep theirs.
void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterUnitOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  RegisterJournalDataClasses();
  static int argc = 1;
  // Qt takes argc by reference and keeps using argv, so the name, the array and the count must
  // live as long as the application.
  static char name[] = "taxaro_protocols_forms_tests";
  static char* argv[] = {name, nullptr};
  // Has to precede the constructor, where Qt chooses the platform; a value set by whoever starts
  // the tests is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The pointer need not be kept, as Qt itself gives the object out through qApp.
  new QApplication(argc, argv);
  StartControls();
}
