/*
 * Defines TestStartup as one fixed sequence of set-up calls: the banks, the core classes, the XSD
 * tables, the framework, the appraisal's data classes and finally the export's classes. It keeps
 * no state of its own and looks at no result; what it prepares lives behind the functions it
 * calls.
 */
#include "appraisal/sections/CostAssessmentClasses.h"
#include "appraisal/sections/RentRollClasses.h"
#include "appraisal/sections/risks/EasementClasses.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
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
#include "appraisal/review/model/ReviewClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"
#include "services/banks/Banks.h"
#include "TestStartup.h"

// The export reads a whole appraisal, its document and records, and writes its own classes
// along the trees.
void TestStartup() {
  // The risks and the title page follow the registered banks' descriptions.
  RegisterBanks();
  RegisterCoreClasses();
  // The XSD set-up runs as one block, the restrictions and definitions ahead of the appraisal and
  // protocol tables, and is finished before the export classes are registered.
  InitXsdRestrictions();
  InitXsdDefinitions();
  InitAppraisalXsdTables();
  InitProtocolXsdTables();
  // From here to the yield classes come the framework and the document's records, which the export
  // reads.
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
  // Needs the banks registered at the top, since the risks follow their descriptions; moving it
  // ahead of RegisterBanks would break that.
  RegisterRiskDataClasses();
  RegisterYieldDataClasses();
  // The classes that the export itself writes come last, after those of the document and records
  // it reads.
  RegisterAppraisalExportDataClasses();
  RegisterProtocolExportDataClasses();
}
