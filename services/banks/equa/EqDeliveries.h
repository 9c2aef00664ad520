#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// Equa bank's deliveries by e-mail (the frame in mail/MailBankDeliveries.h): the appraisal XML
// 2.0.20 and the report as PDF, after which the appraisal identifier is emptied once the mail left
// through the program's SMTP client; a protocol's PDF.
void SendEqAppraisal(TKXReview& appraisal);
void SendEqProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// Its mailboxes: an appraisal goes to the appraisal mailbox, a protocol to the protocol mailbox,
// either of them for non-mortgage credit ("Typ uveru" 2) to that credit's mailbox. The address is
// the one the build names (empty when none, so that the mail route asks the user).
enum class TEqMailbox : std::uint8_t { Appraisal, NonMortgage, Protocol };
TEqMailbox EqAppraisalMailboxOf(TKXDataObject& root);
TEqMailbox EqProtocolMailboxOf(TKXDataObject& root);
AnsiString EqMailboxAddress(TEqMailbox mailbox);

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kEqDeliveryFolder = "eq-delivery";
