#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Partners banka's deliveries by e-mail (the frame in mail/MailBankDeliveries.h): the saved
// appraisal's report and simplified report as PDF and the appraisal XML 2.0.24; a protocol's PDF.
// Both go to its appraisal mailbox.
void SendPartnersAppraisal(TKXReview& appraisal);
void SendPartnersProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox the build names (empty when none, so that the mail route asks the user).
AnsiString PartnersAppraisalMailbox();

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kPartnersDeliveryFolder = "partners-delivery";
