#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// WSPK (methodology 14 of the Horácká spořitelna group) takes appraisals and inspection
// protocols by e-mail: the PDF and the common XML sent by the user's mail route to the bank's
// appraisal mailbox. Each tells the user its failures itself; a file that could not be written
// is never mailed.

// The report and the XML ("2.0.26") written into the private delivery folder under the
// appraisal file's name with "_1", and copies of the appraisal's documents of the kinds 20 to 23.
void SendWspkAppraisal(TKXReview& appraisal);
// The protocol's PDF and XML ("2.0.5") beside the appraisal's file; protocol is a record of the
// appraisal's "Protokoly".
void SendWspkProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The bank's appraisal mailbox that the build names; empty when none, so that the mail route
// asks the user for the recipient.
AnsiString WspkAppraisalMailbox();

// The appraisal mail's subject: the full name of the property type (left out for a type
// without one), ", " and the client.
AnsiString WspkAppraisalSubject(TKXDataObject& root);

// The private folder in which the appraisal mail hands its copies to the mail route.
inline constexpr const char* kWspkCopiesFolder = "wspk-delivery";
