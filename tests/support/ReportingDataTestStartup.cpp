/*
 * Defines the TestStartup with the longest list of class groups among those that name them one by
 * one. The banks come first, then the core and framework classes, the document's records, the
 * sections and finally the comparison methods. A record type that report data newly read has to be
 * registered here as well, because the program's RegisterClasses is not used.
 */
#include "appraisal/sections/CostAssessmentClasses.h"
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "core/classes/KXRegistration.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "services/banks/cred/CredTitleClasses.h"
#include "appraisal/review/model/ReviewClasses.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

// The report data are made from a whole appraisal: its document, records and methods.
void TestStartup() {
  // The risks and the title page follow the registered banks' descriptions.
  RegisterBanks();
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterUnitOverviewClasses();
  // The yield records stand with the other document records, ahead of the appraisal data.
  RegisterUnitComparisonYieldRecords();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  // These last three groups appear in no other startup that lists its groups: the two land
  // comparison methods and the title classes from the banks' services.
  RegisterLandComparisonClasses();
  RegisterAgriculturalLandClasses();
  RegisterCredTitleClasses();
}
