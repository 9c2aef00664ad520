#include "TestStartup.h"

#include "core/KXRegistration.h"
#include "document/AppraisalRecords.h"
#include "document/AttachmentRecords.h"
#include "document/CollateralSuitability.h"
#include "document/CommonRecords.h"
#include "document/FamilyHouseOverview.h"
#include "document/ObjectPartRecords.h"
#include "document/OptionGroups.h"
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
