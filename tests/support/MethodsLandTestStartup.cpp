#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "document/comparables/MarketDataClasses.h"
#include "methods/comparison/AgriculturalLandClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "review/model/ReviewClasses.h"
#include "TestStartup.h"

void TestStartup() {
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
