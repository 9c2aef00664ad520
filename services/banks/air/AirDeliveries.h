#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Air Bank's deliveries by e-mail (the frame in mail/MailBankDeliveries.h): the appraisal XML
// 2.0.26 and the report as PDF, after which the appraisal identifier is emptied once the mail left
// through the program's SMTP client; a protocol's PDF. Both go to its appraisal mailbox.
void SendAirAppraisal(TKXReview& appraisal);
void SendAirProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox the build names (empty when none, so that the mail route asks the user).
AnsiString AirAppraisalMailbox();

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kAirDeliveryFolder = "air-delivery";
