#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "core/classes/KXRegistration.h"
#include "document/cost/CostMethodRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "document/comparables/MarketDataClasses.h"
#include "methods/comparison/AgriculturalLandClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"
#include "TestStartup.h"

#include "document/records/ObjectPartRecords.h"
#include "framework/FrameworkRegistration.h"
#include "review/model/ReviewClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterAttachmentDataClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterIdentificationClasses();
  RegisterEasementDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  RegisterAgriculturalLandClasses();
  // The rent-roll take-over walks the objects of an appraisal.
  RegisterFrameworkClasses();
  RegisterReviewDataClasses();
  RegisterReviewClasses();
  // The rent-roll imports fill the appraisal's rent roll.
  RegisterRentRollClasses();
}
