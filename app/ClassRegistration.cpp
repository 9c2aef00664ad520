#include "app/ClassRegistration.h"

#include "app/AllBankReview.h"
#include "app/AppraisalSectionServices.h"
#include "app/PendingMethodEntries.h"
#include "app/reportoutput/PrintSettings.h"
#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "banks/BankDataClasses.h"
#include "banks/BhDataClasses.h"
#include "banks/mortgage/HbDataClasses.h"
#include "banks/mortgage/xml/HbExportModule.h"
#include "banks/mortgage/xml/IdentKnTree.h"
#include "banks/spz/SpzRecords.h"
#include "banks/supervision/SupervisionXsdTree.h"
#include "banks/legacy/LegacyConversion.h"
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "document/cost/CostMethodRecords.h"
#include "document/methodology/MethodologyRegistry.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/records/AllBankRecords.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "document/records/PriceCorrectionRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "editor/EditorRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "document/comparables/ComparablesDatabaseClasses.h"
#include "document/comparables/MarketDataClasses.h"
#include "methods/comparison/AgriculturalLandClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"
#include "methods/comparison/agricultural/AgriculturalLandMethods.h"
#include "methods/comparison/land/LandComparisonMethod.h"
#include "methods/comparison/market/MarketComparisonMethod.h"
#include "methods/cost/ThuItemClasses.h"
#include "methods/cost/catalogues/BuildingTypeCatalogue.h"
#include "methods/cost/catalogues/EditorVybaveniClasses.h"
#include "methods/cost/catalogues/PriceCatalogueServices.h"
#include "protocols/journal/JournalClasses.h"
#include "reporting/functions/ReportPrepClasses.h"
#include "reporting/attachments/MapPages.h"
#include "reporting/texts/TextStackItemClass.h"
#include "review/model/ReviewClasses.h"
#include "review/valuation/MethodDetailRecord.h"
#include "xmlexport/appraisal/AppraisalExportClasses.h"
#include "xmlexport/protocol/ProtocolExportClasses.h"
#include "xmlexport/protocol/ProtocolXsdVersions.h"

// The appraisal's records bind the classes of higher libraries by name, so they come after
// them; the root record of the general methodology comes last, when every class it holds is
// there, and the methodology itself after it, with the method entries of the modules that have
// theirs, once the prototypes of its records can be made. The price catalogue's items come before the cost method that lists them.
void RegisterClasses() {
  RegisterCoreClasses();
  // Before any element table of the XML exports takes its facets from the prototypes.
  InitXsdRestrictions();
  InitXsdDefinitions();
  InitProtocolXsdTables();
  InitIdentKnTree();
  InitSupervisionXsdTables();
  RegisterFrameworkClasses();
  RegisterEditorClasses();
  RegisterCommonDataClasses();
  RegisterPriceCorrectionClasses();
  RegisterThuItemClasses();
  RegisterEditorVybaveniClasses();
  RegisterCostMethodRecords();
  // Every computation of the cost method, from the first appraisal opened or batch run on,
  // takes its building types and unit prices from here.
  InstallBuildingTypeCatalogue();
  InstallPriceCatalogues();
  RegisterUnitComparisonYieldRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterMapRequestClass();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
  RegisterMethodDetailClass();
  RegisterRentRollClasses();
  RegisterCostAssessmentClasses();
  RegisterEasementDataClasses();
  RegisterRiskDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  RegisterAgriculturalLandClasses();
  RegisterBhDataClasses();
  RegisterHbDataClasses();
  RegisterAllBankDataClasses();
  RegisterPrintSettingsClass();
  RegisterTextStackItemClass();
  RegisterReportPrepClasses();
  RegisterBankDataClasses();
  RegisterJournalDataClasses();
  // The appraisal XML's export object holds copies of the appraisal's records, so its classes
  // come after theirs; the protocol XML's holds the appraisal export's parties as well.
  RegisterAppraisalExportDataClasses();
  RegisterProtocolExportDataClasses();
  SetMethodEntryFunction(PendingMethod::PozemkyPM, GetPozemkyPMMethod);
  SetMethodEntryFunction(PendingMethod::PorovnavaciTrh, GetPorovnavaciTrhMethod);
  SetMethodEntryFunction(PendingMethod::ZSPorov, GetZSPorovMethod);
  SetMethodEntryFunction(PendingMethod::ZSHrre, GetZSHrreMethod);
  SetMethodEntryFunction(PendingMethod::ZSTravaHrre, GetZSTravaHrreMethod);
  SetMethodEntryFunction(PendingMethod::ZSViniceVynos, GetZSViniceVynosMethod);
  SetMethodEntryFunction(PendingMethod::ZSChmelnice, GetZSChmelniceMethod);
  SetMethodEntryFunction(PendingMethod::ZSSad, GetZSSadMethod);
  SetMethodEntryFunction(PendingMethod::ZSLes, GetZSLesMethod);
  SetMethodEntryFunction(PendingMethod::ZSOstatni, GetZSOstatniMethod);
  BuildAllBankReview();
  // Appraisals of the older program generation open as appraisals of that methodology.
  InstallLegacyConverter();
  // Every report and export, with or without the appraisal window, gets the computed cost
  // assessment.
  InstallAppraisalSectionServices();
}

void FreeClasses() {
  DoneHbExportModule();
  UnregisterProtocolExportDataClasses();
  UnregisterAppraisalExportDataClasses();
  UnregisterJournalDataClasses();
  FreeSpzDataClasses();
  TKXRegReviewHierarchy::Clear();
}
