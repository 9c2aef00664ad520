#include "TestStartup.h"

#include "core/KXRegistration.h"
#include "document/AppraisalRecords.h"
#include "document/AttachmentRecords.h"
#include "document/CollateralSuitability.h"
#include "document/CommonRecords.h"
#include "document/FamilyHouseOverview.h"
#include "document/ObjectPartRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "review/model/ReviewClasses.h"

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
}
