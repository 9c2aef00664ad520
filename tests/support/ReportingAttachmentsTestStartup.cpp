/*
 * Defines a TestStartup that registers the core and framework classes and then the records of an
 * appraisal's document, its attachments and its review. The map request class is added straight
 * after the attachment data. No banks are registered here, and neither are the cost, rent roll or
 * risk classes.
 */
#include "TestStartup.h"

#include "core/classes/KXRegistration.h"
#include "document/overview/CollateralSuitability.h"
#include "document/overview/FamilyHouseOverview.h"
#include "document/options/OptionGroups.h"
#include "document/records/AppraisalRecords.h"
#include "document/records/AttachmentRecords.h"
#include "document/records/CommonRecords.h"
#include "document/records/ObjectPartRecords.h"
#include "framework/FrameworkRegistration.h"
#include "identification/records/TitleDeedClasses.h"
#include "reporting/attachments/MapPages.h"
#include "review/model/ReviewClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  RegisterIdentificationClasses();
  RegisterReviewDataClasses();
  RegisterAttachmentDataClasses();
  RegisterMapRequestClass();
  RegisterSuitabilityClasses();
  RegisterHouseOverviewClasses();
  RegisterAppraisalDataClasses();
  RegisterReviewClasses();
}
