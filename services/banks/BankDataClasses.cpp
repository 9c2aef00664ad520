#include "services/banks/BankDataClasses.h"

#include "services/banks/Bank.h"
#include "services/banks/ckom/CkomTitlePage.h"
#include "services/banks/cmss/CmssTitlePage.h"
#include "services/banks/ge/GeDataClasses.h"
#include "services/banks/hs/HsEstimateRecord.h"
#include "services/banks/hs/LvTextOfPart.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/priceindex/PriceIndexSettings.h"
#include "services/banks/rb/RbDataClasses.h"
#include "services/banks/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/titlepages/TitlePageClasses.h"
#include "services/banks/units/UnitDataClasses.h"
#include "report/data/CredTitleClasses.h"
#include "report/functions/ReportFunctionSlots.h"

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
  for (const TBank* bank : Banks())
    for (const TBankReportFunction& function : bank->reportFunctions) FillFuncSlot(function.slot, function.function);
  InstallLvTextOfPart();
}
