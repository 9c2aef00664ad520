/*
 * Connects the bank-specific code to the rest of the program. One function registers the banks'
 * data classes; the other fills the named report function slots and calls the installers of the
 * checks, title pages and other hooks. Both are plain sequences of calls without conditions, so
 * every bank is set up regardless of which one an appraisal belongs to.
 */
#include "banks/BankDataClasses.h"

#include "appraisal/title/TitleBankBranches.h"
#include "banks/bh/BhSupervision.h"
#include "banks/bh/BhTitlePage.h"
#include "banks/ckom/CkomTitlePage.h"
#include "banks/cmss/CmssAppraisalCheck.h"
#include "banks/cmss/CmssTitlePage.h"
#include "banks/common/BankAppraisalCheck.h"
#include "banks/cred/CredTitlePage.h"
#include "banks/exports/mail/EqAppraisalId.h"
#include "banks/ge/GeDataClasses.h"
#include "banks/ge/GeTitlePage.h"
#include "banks/hs/HsAppraisalCheck.h"
#include "banks/hs/HsEstimateRecord.h"
#include "banks/hs/LvTextOfPart.h"
#include "banks/lb/LbBranches.h"
#include "banks/lb/LbDataClasses.h"
#include "banks/lb/LbTitlePage.h"
#include "banks/lb/ZaziDataClasses.h"
#include "banks/mortgage/HbBookCodes.h"
#include "banks/mortgage/HbPledgeValues.h"
#include "banks/mortgage/HbReportFunctions.h"
#include "banks/mortgage/HbTitlePage.h"
#include "banks/mortgage/check/HbAppraisalCheck.h"
#include "banks/priceindex/PriceIndexSettings.h"
#include "banks/rb/RbAppraisalCheck.h"
#include "banks/rb/RbDataClasses.h"
#include "banks/rb/RbSupervision.h"
#include "banks/rb/RbTitlePage.h"
#include "banks/spz/SpzRecords.h"
#include "banks/supervision/SupervisionDataClasses.h"
#include "banks/titlepages/AirEqTitlePages.h"
#include "banks/titlepages/BankTitleFunctions.h"
#include "banks/titlepages/TitlePageClasses.h"
#include "banks/units/UnitAppraisalChecks.h"
#include "banks/units/UnitDataClasses.h"
#include "banks/units/UnitTitlePages.h"
#include "reporting/data/CredTitleClasses.h"
#include "reporting/functions/ReportFunctionSlots.h"

// Order can matter between registrations: the mortgage bank's supervision classes, for example,
// need DC_ADRESA registered first. Before moving a call, check which classes the called function
// refers to.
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
  // The functions are handed over here, not run. A slot is named by a plain string, so the
  // compiler cannot catch a misspelt name or a function paired with the wrong slot.
  FillFuncSlot("TitulniRB", RbTitleReportData);
  FillFuncSlot("SupervizeRB", RbSupervisionReportData);
  FillFuncSlot("TitulniHB", HbTitleReportData);
  FillFuncSlot("ProtokolHB", HbProtocolNumberReportData);
  FillFuncSlot("ProtokolHBIdentFce", HbProtocolIdentificationReportData);
  FillFuncSlot("SupervizeHB", HbSupervisionReportData);
  FillFuncSlot("TitulniLB", LbTitleReportData);
  FillFuncSlot("TitulniCRED", CredTitleReportData);
  FillFuncSlot("TitulniCKOM", CkomTitleReportData);
  FillFuncSlot("TitulniGE", GeTitleReportData);
  FillFuncSlot("BHSupervizeFce", BhSupervisionReportData);
  FillFuncSlot("TitulniBH", BhTitleReportData);
  FillFuncSlot("TitulniCMSS", CmssTitlePageData);
  // These installers take no slot name here; what they hook into is decided inside each of them.
  InstallBankAppraisalChecks();
  InstallUnitAppraisalChecks();
  InstallUnitTitlePages();
  InstallRbAppraisalCheck();
  InstallHbAppraisalCheck();
  InstallHbPledgeValues();
  InstallCmssAppraisalCheck();
  InstallEqBankHooks();
  FillFuncSlot("TitulniUD", TitulniUD);
  FillFuncSlot("TitulniPB", TitulniPB);
  FillFuncSlot("TitulniOB", TitulniOB);
  FillFuncSlot("TitulniEQ", TitulniEQ);
  FillFuncSlot("TitulniAir", TitulniAir);
  InstallHsAppraisalCheck();
  InstallLvTextOfPart();
  // The getters themselves are passed, not their rows, so this call does not need the code books
  // to be loaded yet. A reload through LoadBankCodeBooks is also seen by later calls of
  // HbBranchCodes, which gives null while its book is absent.
  InstallTitleBankBranches({HbBranchCodes, LbBranchItems});
}
