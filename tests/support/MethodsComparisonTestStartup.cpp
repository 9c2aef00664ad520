#include "TestStartup.h"
#include "appraisal/EasementClasses.h"
#include "core/KXRegistration.h"
#include "document/CommonRecords.h"
#include "document/CostMethodRecords.h"
#include "document/UnitComparisonYieldRecords.h"
#include "identification/records/TitleDeedClasses.h"
#include "methods/comparison/AgriculturalLandClasses.h"
#include "methods/comparison/LandComparisonClasses.h"
#include "methods/comparison/MarketComparisonClasses.h"

void TestStartup() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
  RegisterIdentificationClasses();
  RegisterEasementDataClasses();
  RegisterLandComparisonClasses();
  RegisterMarketComparisonClasses();
  RegisterAgriculturalLandClasses();
}
