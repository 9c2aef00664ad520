#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "review/model/ReviewClasses.h"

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
  static char name[] = "taxaro_shell_tests";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}
