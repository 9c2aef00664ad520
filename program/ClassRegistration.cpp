#include "program/ClassRegistration.h"

#include "program/AllBankReview.h"
#include "program/AppraisalSectionServices.h"
#include "program/PendingMethodEntries.h"
#include "program/reportoutput/PrintSettings.h"
#include "appraisal/sections/CostAssessmentClasses.h"
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "services/banks/BankDataClasses.h"
#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/csob/mortgage/HbDataClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/IdentKnTree.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionXsdTree.h"
#include "services/banks/legacy/LegacyConversion.h"
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "appraisal/document/records/PriceCorrectionRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "framework/editor/EditorRegistration.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandMethods.h"
#include "appraisal/methods/comparison/land/LandComparisonMethod.h"
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/catalogues/BuildingTypeCatalogue.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "services/protocols/journal/JournalClasses.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/attachments/MapPages.h"
#include "report/texts/TextStackItemClass.h"
#include "appraisal/review/model/ReviewClasses.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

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
