/*
 * Fills the class registries, from the core and framework classes up to the appraisal's own, and
 * then makes the application object. It must run once per process, before a test uses a registered
 * class or the event loop: Qt allows a single application object at a time.
 */
#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/review/model/ReviewClasses.h"

#include <QCoreApplication>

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
  // The hand-over and the refresh timer run on the application's event loop. Never
  // destroyed, as the controls' tests keep theirs.
  static int argc = 1;
  // QCoreApplication keeps referring to argc and argv after its constructor returns, so these are
  // static, not locals of this call.
  static char name[] = "taxaro_program_startup_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}
