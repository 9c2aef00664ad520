#include "TestStartup.h"

#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "appraisal/title/TitleBankBranches.h"
#include "banks/lb/LbBranches.h"
#include "banks/mortgage/HbBookCodes.h"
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
#include "review/model/ReviewClasses.h"

#include <QApplication>

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  // The sections' frames work on the appraisal's own records.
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
  // The title page offers the banks' branches, which the banks install at start-up.
  InstallTitleBankBranches({HbBranchCodes, LbBranchItems});
  // Real windows on the offscreen platform; the application object is never destroyed, as
  // the controls' tests keep theirs.
  static int argc = 1;
  static char name[] = "taxaro_appraisal_forms_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
