/*
 * Registers the class groups that the comparison method tests work on. The banks come first and
 * the core classes next, followed by the records, the market data and the comparison classes. The
 * framework, review and rent-roll classes close the list, for tests that take over or import a
 * rent roll.
 */
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/review/model/ReviewClasses.h"

// A test that needs a widget cannot rely on this start-up: it neither constructs a QApplication
// nor calls StartControls.
void TestStartup() {
  // The frames and methods follow the registered banks' traits.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterAttachmentDataClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterIdentificationClasses();
  // The yield methods read the appraisal's title page.
  RegisterSuitabilityClasses();
  RegisterAppraisalDataClasses();
  RegisterEasementDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  // The start-up of the comparison forms tests leaves this group out, so a test moved there would
  // have to add it.
  RegisterAgriculturalLandClasses();
  // The rent-roll take-over walks the objects of an appraisal.
  RegisterFrameworkClasses();
  RegisterReviewDataClasses();
  RegisterReviewClasses();
  // The rent-roll imports fill the appraisal's rent roll.
  RegisterRentRollClasses();
}
