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

// Removes the copies the last Investown delivery handed to the mail route; the program calls
// it at start, when no mail client reads them any more.
void ClearInvestownAttachmentCopies();
