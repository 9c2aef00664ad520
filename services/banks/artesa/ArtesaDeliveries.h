#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Artesa's deliveries (methodology 1071, protocols of group 107): the appraisal's PDF report and
// its common XML mailed to the bank's appraisal mailbox, a protocol's PDF mailed the same way.
void SendArtesaAppraisal(TKXReview& appraisal);
void SendArtesaProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal mailbox the build names; empty when none, so that the mail route asks the user
// for the recipient.
AnsiString ArtesaAppraisalMailbox();
