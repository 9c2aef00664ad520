#include "services/banks/BankDataClasses.h"

#include "appraisal/sections/title/TitleBankBranches.h"
#include "services/banks/ckom/CkomTitlePage.h"
#include "services/banks/cmss/CmssAppraisalCheck.h"
#include "services/banks/cmss/CmssTitlePage.h"
#include "services/banks/common/BankAppraisalCheck.h"
#include "services/banks/exports/mail/EqAppraisalId.h"
#include "services/banks/ge/GeDataClasses.h"
#include "services/banks/hs/HsAppraisalCheck.h"
#include "services/banks/hs/HsEstimateRecord.h"
#include "services/banks/hs/LvTextOfPart.h"
#include "services/banks/lb/LbBranches.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/mortgage/HbBookCodes.h"
#include "services/banks/mortgage/HbPledgeValues.h"
#include "services/banks/mortgage/check/HbAppraisalCheck.h"
#include "services/banks/priceindex/PriceIndexSettings.h"
#include "services/banks/rb/RbAppraisalCheck.h"
#include "services/banks/rb/RbDataClasses.h"
#include "services/banks/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/titlepages/TitlePageClasses.h"
#include "services/banks/units/UnitAppraisalChecks.h"
#include "services/banks/units/UnitDataClasses.h"
#include "report/data/CredTitleClasses.h"

void RegisterBankDataClasses() {
  RegisterRbDataClasses();
  RegisterLbDataClasses();
  RegisterZaziDataClasses();
  RegisterCredTitleClasses();
  RegisterCkomDataClasses();
  RegisterGeDataClasses();
  RegisterSpzDataClasses();
  RegisterArtesaDataClasses();
  RegisterInvestownDataClasses();
  RegisterMbDataClasses();
  RegisterCmssDataClasses();
  RegisterSupervisionDataClasses();
  RegisterPriceIndexSettingsClass();
  RegisterObTitleClasses();
  RegisterUdTitleClass();
  RegisterPartnersTitleClasses();
  RegisterAirTitleClasses();
  RegisterEqTitleClasses();
  RegisterHsEstimateClass();
}

void InstallBankModules() {
  InstallBankAppraisalChecks();
  InstallUnitAppraisalChecks();
  InstallRbAppraisalCheck();
  InstallHbAppraisalCheck();
  InstallHbPledgeValues();
  InstallCmssAppraisalCheck();
  InstallEqBankHooks();
  InstallHsAppraisalCheck();
  InstallLvTextOfPart();
  InstallTitleBankBranches({HbBranchCodes, LbBranchItems});
}
