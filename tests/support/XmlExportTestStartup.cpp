#include "appraisal/CostAssessmentClasses.h"
#include "appraisal/RentRollClasses.h"
#include "appraisal/risks/EasementClasses.h"
#include "appraisal/risks/RiskDataClasses.h"
#include "core/classes/KXRegistration.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "document/cost/CostMethodRecords.h"
#include "document/options/OptionGroups.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "review/model/ReviewClasses.h"
#include "xmlexport/appraisal/AppraisalExportClasses.h"
#include "xmlexport/appraisal/AppraisalXsdVersions.h"
#include "xmlexport/protocol/ProtocolExportClasses.h"
#include "xmlexport/protocol/ProtocolXsdVersions.h"
#include "TestStartup.h"

// The export reads a whole appraisal, its document and records, and writes its own classes
// along the trees.
void TestStartup() {
  RegisterCoreClasses();
  InitXsdRestrictions();
  InitXsdDefinitions();
  InitAppraisalXsdTables();
  InitProtocolXsdTables();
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
  RegisterYieldDataClasses();
  RegisterAppraisalExportDataClasses();
  RegisterProtocolExportDataClasses();
}
