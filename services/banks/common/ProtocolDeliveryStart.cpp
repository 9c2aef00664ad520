/*
 * Prepares an appraisal and its protocol for sending and tells whether delivery can go on. The
 * data and attachment marks are made before the folder is checked, so they remain even when the
 * answer is false.
 */
#include "services/banks/common/ProtocolDeliveryStart.h"

#include "appraisal/review/report/AttachmentKinds.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"

bool StartProtocolDelivery(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                           TKXDataObject& protocol) {
  services.PrepareReviewData(appraisal);
  MarkAttachmentKinds(protocol, "Prilohy");
  if (!AppraisalFolder(appraisal).empty()) return true;
  progress.Hide();
  ShowMessageBox("Vytvoření dohlídky se nezdařilo, protože odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
  return false;
}
