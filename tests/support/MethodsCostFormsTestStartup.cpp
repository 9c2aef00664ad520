/*
 * Prepares a test program for the cost method's forms. The banks and the class groups are
 * registered while no application object exists yet; the Qt application and the controls follow.
 * Beside the shared appraisal records, the list holds the cost method's own item, catalogue and
 * record classes.
 */
#include "services/banks/Banks.h"
#include "TestStartup.h"

#include "framework/controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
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
  RegisterThuItemClasses();
  RegisterEditorVybaveniClasses();
  RegisterCostMethodRecords();
  // Real controls on the offscreen platform; the application object is never destroyed.
  static int argc = 1;
  // Static, as Qt goes on using argc and argv after this function has returned.
  static char name[] = "taxaro_appraisal_methods_cost_forms_tests";
  static char* argv[] = {name, nullptr};
  // An empty variable counts as unset, so both cases end up offscreen; the choice has no effect
  // once the application is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  // Comes last because Qt widgets can be created only once the application object exists.
  StartControls();
}
