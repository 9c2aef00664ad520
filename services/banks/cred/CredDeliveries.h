#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The Creditas deliveries (methodology group 105): a ZIP archive without a password beside the
// appraisal, its PDF and XML signed with the certificate the bank setting
// "zEvid.Nazev certifikatu" names (valid now), mailed to the bank's valuation mailbox. Each
// tells the user its failures itself; a run that fails leaves no archive behind.

// N.pos (the appraisal as a save would write it now), N.xml ("2.0.21"), N.xml.p7s, N.pdf and
// N.pdf.p7s.
void SendCredAppraisal(TKXReview& appraisal);

// The protocol's PDF and its signature.
void SendCredProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// The valuation mailbox the build names; empty when none.
AnsiString CredValuationMailbox();
