#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDateTime>

class TKXDataObject;
class TKXReview;

// The BH bank's deliveries (methodology group 4): the appraisal or an inspection protocol with
// its PDF, both signed with the appraiser's certificate, packed into an XDE package beside the
// appraisal and mailed to the bank's appraisal mailbox. Each tells the user its failures itself.

// The appraisal file as a save would write it now, its ".p7s", the report PDF and its ".p7s",
// signed with the certificate the bank setting "GE.Nazev certifikatu" names (valid now).
void ExportXdeBhOdhad(TKXReview& appraisal);

// The protocol after its check: its PDF and the appraisal file, each signed with a certificate
// the user takes in the signing prompt.
void ExportXdeBhProtokol(TKXReview& appraisal, TKXDataObject& protocol);

// The mailbox the packages go to at that local time: the BH bank's own before 2021, MONETA's
// from then on.
enum class TBhMailbox { Bh, Moneta };
TBhMailbox BhMailboxAt(const QDateTime& when);
// The address the build gives the mailbox; empty when it names none.
AnsiString BhMailboxAddress(TBhMailbox mailbox);

// "client - contract - XDE soubor", the contract with "/" and "-" made "_" ("X" when empty).
AnsiString BhAppraisalSubject(TKXDataObject& root);
// "client - Dohlídka - XDE soubor".
AnsiString BhProtocolSubject(TKXDataObject& root);
