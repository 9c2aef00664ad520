#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Investown's deliveries (methodology 1061, protocols of group 106): the appraisal's PDF report
// and its common XML mailed to the bank's appraisal mailbox with copies of the appraisal's
// contracts and plans, a protocol's PDF mailed the same way.
void SendInvestownAppraisal(TKXReview& appraisal);
void SendInvestownProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox the build names; empty when none, so that the mail route asks the user
// for the recipient.
AnsiString InvestownAppraisalMailbox();

// The private folder in which the delivery hands its copies to the mail route.
inline constexpr const char* kInvestownCopiesFolder = "investown-delivery";
