#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The Artesa (methodology 1071, protocols of group 107) and Investown (1061, group 106)
// deliveries: the appraisal's PDF report and its common XML ("2.0.29") written beside the
// appraisal's file and mailed to the bank's appraisal mailbox, Investown's with copies of the
// appraisal's contracts and plans (documents of the kinds 20 to 23); a protocol's PDF mailed
// the same way. Each tells the user its failures itself.
void SendArtesaAppraisal(TKXReview& appraisal);
void SendArtesaProtocol(TKXReview& appraisal, TKXDataObject& protocol);
void SendInvestownAppraisal(TKXReview& appraisal);
void SendInvestownProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailboxes the build names; empty when none, so that the mail route asks the
// user for the recipient.
AnsiString ArtesaAppraisalMailbox();
AnsiString InvestownAppraisalMailbox();

// Removes the copies the last Investown delivery handed to the mail route; the program calls
// it at start, when no mail client reads them any more.
void ClearInvestownAttachmentCopies();
