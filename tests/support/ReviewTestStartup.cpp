/*
 * Defines the TestStartup of the review tests: banks, core and framework classes, then the
 * document's records and the review classes. The cost method, rent roll, easement and risk groups
 * are not registered, so a test that comes to need one must add its call here.
 */
#include "services/banks/Banks.h"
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

void TestStartup() {
  // The checks and the report's preparation follow the registered banks' traits.
  RegisterBanks();
  // Past the banks, the sequence is the one the attachment tests use, without their map request
  // class.
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  // The valuation of the methods reads the print options.
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
}
