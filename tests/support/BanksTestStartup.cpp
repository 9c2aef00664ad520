/*
 * Prepares a test program for the banks' code without opening windows: it registers the banks,
 * then the data classes of the appraisal, its methods and the banks, and finally sets up the XML
 * export and the test services. No Qt application object is made here. The work is a fixed
 * sequence of calls that return nothing to this function, so a new record class needs its
 * registration added to the list.
 */
#include "appraisal/sections/CostAssessmentClasses.h"
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/csob/mortgage/HbDataClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/BankDataClasses.h"
#include "services/banks/Banks.h"
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/review/model/ReviewClasses.h"
#include "ServicesFileForTests.h"
#include "TestStartup.h"

// The banks' title pages are made from a whole appraisal: its document, records and methods.
void TestStartup() {
  // The banks are registered ahead of the data classes, so their descriptions are there before any
  // record is declared.
  RegisterBanks();
  // The general classes precede the appraisal's records, and those precede the banks' records
  // further down.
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
  RegisterUnitComparisonYieldRecords();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  // Records of the comparison methods for land, market and agricultural land, needed when a test's
  // appraisal uses these methods.
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  RegisterAgriculturalLandClasses();
  RegisterBhDataClasses();
  RegisterHbDataClasses();
  // The general methodology's root record, into which older appraisals are converted.
  RegisterAllBankDataClasses();
  RegisterBankDataClasses();
  // The mortgage bank's filing XML, without code books until a test loads some.
  InitXsdRestrictions();
  // Runs between the restrictions and the export module; keep the three calls in this order.
  InitXsdDefinitions();
  InitHbExportModule();
  // Comes last, so a test's first use of the banks' services already meets the ones chosen for
  // tests.
  UseBankServicesForTests();
}
