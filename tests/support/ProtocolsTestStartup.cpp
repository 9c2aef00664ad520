/*
 * Defines the TestStartup of the protocol tests, one straight run of registration calls with no
 * branches and no result. It registers the banks first, then the core and framework classes, then
 * the records of an appraisal's document, and last the section and journal classes. It names each
 * group itself instead of calling the program's RegisterClasses, so a class outside these groups
 * is not registered by this function.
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
#include "services/protocols/journal/JournalClasses.h"
#include "appraisal/review/model/ReviewClasses.h"
#include "TestStartup.h"
#include "services/banks/Banks.h"

// The protocols are computed from an appraisal: its document, its records and the cost
// assessment's.
void TestStartup() {
  // The journal names an appraisal's methodology as the banks' registry lists it.
  RegisterBanks();
  // From here the calls go from general to particular, an order the other startups that list their
  // groups share; a new group is best placed where they have it.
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
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  // Of the startups that list their groups, this alone adds the journal's classes.
  RegisterJournalDataClasses();
}
