#include "banks/BankDataClasses.h"

#include "banks/common/BankAppraisalCheck.h"
#include "banks/rb/RbAppraisalCheck.h"
#include "banks/rb/RbDataClasses.h"
#include "banks/rb/RbSupervision.h"
#include "banks/rb/RbTitlePage.h"
#include "reporting/functions/ReportFunctionSlots.h"

void RegisterBankDataClasses() { RegisterRbDataClasses(); }

void InstallBankModules() {
  FillFuncSlot("TitulniRB", RbTitleReportData);
  FillFuncSlot("SupervizeRB", RbSupervisionReportData);
  InstallBankAppraisalChecks();
  InstallRbAppraisalCheck();
}
