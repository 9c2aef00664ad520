#include "services/banks/BankDataClasses.h"

#include "services/banks/ckom/CkomTitlePage.h"
#include "services/banks/cmss/CmssTitlePage.h"
#include "services/banks/ge/GeDataClasses.h"
#include "services/banks/hs/HsEstimateRecord.h"
#include "services/banks/hs/LvTextOfPart.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/priceindex/PriceIndexSettings.h"
#include "services/banks/rb/RbDataClasses.h"
#include "services/banks/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/air/AirTitleClasses.h"
#include "services/banks/equa/EqTitleClasses.h"
#include "services/banks/oberbank/ObTitleClasses.h"
#include "services/banks/partners/PartnersTitleClasses.h"
#include "services/banks/userdefined/UdTitleClasses.h"
#include "services/banks/artesa/ArtesaDataClasses.h"
#include "services/banks/investown/InvestownDataClasses.h"
#include "services/banks/zevid/MbDataClasses.h"
#include "services/banks/cred/CredTitleClasses.h"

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
  InstallLvTextOfPart();
}
