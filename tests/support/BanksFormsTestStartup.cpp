/*
 * Prepares a test program whose windows work on a whole appraisal together with the banks' own
 * data. The data classes are registered first, then the XML definitions and the export module are
 * set up and the test services are put in use. The Qt application and the controls come last, so
 * the windows find the classes and services in place.
 */
#include "ServicesFileForTests.h"
#include "TestStartup.h"

#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "banks/BhDataClasses.h"
#include "banks/mortgage/HbDataClasses.h"
#include "banks/mortgage/xml/HbExportModule.h"
#include "banks/BankDataClasses.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/records/AllBankRecords.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "methods/comparison/AgriculturalLandClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"
#include "review/model/ReviewClasses.h"

#include "controls/ControlsStartup.h"
#include "core/classes/KXRegistration.h"
#include "document/options/OptionGroups.h"
#include "framework/FrameworkRegistration.h"

#include <QApplication>

// The windows of the ePodatelna's sendings take a whole appraisal, as the banks' tests make it.
void TestStartup() {
  // The core and framework classes go first, before the records of the appraisal and the banks.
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
  // The comparison methods have records of their own, which a whole appraisal can contain beside
  // the sections' data.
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
  // The XML set-up keeps one order: restrictions, then definitions, then the export module.
  InitXsdDefinitions();
  InitHbExportModule();
  // Called before the application and the controls exist, so no window can come up ahead of the
  // test services.
  UseBankServicesForTests();
  static int argc = 1;
  static char name[] = "taxaro_banks_forms_tests";
  // The application object refers to this array for as long as it lives, which is past the end of
  // this function; hence the statics.
  static char* argv[] = {name, nullptr};
  // Has to come before the constructor below, which reads the variable; a value set from outside
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  StartControls();
}
