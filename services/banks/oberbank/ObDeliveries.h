#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Oberbank's deliveries by e-mail (the frame in mail/MailBankDeliveries.h): the appraisal as PDF
// and the appraisal XML 2.0.14, an appraisal never saved having them in the private folder; a
// protocol's PDF. Both go to its appraisal mailbox.
void SendObAppraisal(TKXReview& appraisal);
void SendObProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox the build names (empty when none, so that the mail route asks the user).
AnsiString ObAppraisalMailbox();

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kObDeliveryFolder = "ob-delivery";
