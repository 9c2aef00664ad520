#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The deliveries by mail of the banks that take a simplified appraisal by e-mail: the
// appraisal's PDF report and its common XML ("2.0.29") written beside the appraisal's file and
// mailed to the bank's appraisal mailbox, with copies of the appraisal's contracts and plans
// (documents of the kinds 20 to 23) where the bank wants them; a protocol's PDF mailed the same
// way. Each tells the user its failures itself.

// What tells one bank's delivery from another's.
struct TUnitMailDelivery {
  AnsiString (*appraisalFileName)(TKXReview& review, const AnsiString& extension, bool inFolder);
  AnsiString (*protocolFileName)(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                                 bool inFolder);
  AnsiString (*mailbox)();
  // The folder under the user's cache that the copies of the mailed documents go to; null when
  // the bank takes none.
  const char* copiesFolder;
};

void SendUnitAppraisal(const TUnitMailDelivery& unit, TKXReview& appraisal);
void SendUnitProtocol(const TUnitMailDelivery& unit, TKXReview& appraisal, TKXDataObject& protocol);
