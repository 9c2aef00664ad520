/*
 * Registers the class groups that the land method tests work on and creates no application object.
 * The banks come first and the core classes second. The rest covers the framework, the appraisal's
 * records, the market data, the land comparison, the options and the review.
 */
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/review/model/ReviewClasses.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

// The other start-up sources define this same function, so a test program can link just one of
// them; a class group its tests need has to be added to that one.
void TestStartup() {
  // The frames and methods follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterAttachmentDataClasses();
  RegisterCostMethodRecords();
  RegisterIdentificationClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
  RegisterAgriculturalLandClasses();
  RegisterOptionClasses();
  RegisterReviewDataClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
}
