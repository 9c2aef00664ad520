#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The user-defined methodology's deliveries by e-mail (the frame in mail/MailBankDeliveries.h):
// its report as PDF in the private folder; a protocol's PDF. Both go to the address of its
// options page.
void SendUdAppraisal(TKXReview& appraisal);
void SendUdProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The recipient: "Metodiky.#0.Email" of the user's methodologies.
AnsiString UdMailbox();

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kUdDeliveryFolder = "ud-delivery";
