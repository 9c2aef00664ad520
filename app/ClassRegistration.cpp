#include "app/ClassRegistration.h"

#include "core/KXRegistration.h"
#include "document/AppraisalRecords.h"
#include "document/AttachmentRecords.h"
#include "document/CollateralSuitability.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"
#include "document/FamilyHouseOverview.h"
#include "document/ObjectPartRecords.h"
#include "document/OptionGroups.h"
#include "document/PriceCorrectionRecords.h"
#include "document/UnitComparisonYieldRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/TitleDeedClasses.h"

// The appraisal's records bind the identification's classes by name, so they come after it.
void RegisterClasses() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterPriceCorrectionClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterAppraisalDataClasses();
}
