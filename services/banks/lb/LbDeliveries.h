#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// Max banka's deliveries of methodology group 5, through the installed bank services: the
// appraisal's report, its ZAZI document and attachments, and an inspection protocol, each
// mailed to the bank's central appraisal mailbox. Each tells the user its outcome itself.

// The report as PDF, the ZAZI XML and the attached documents of kinds 20 to 23, written to
// the deliveries' private folder and mailed together. Nothing is mailed unless the report and
// the ZAZI document were both written by this delivery.
void SendLbAppraisal(TKXReview& appraisal);

// The protocol's document as a PDF beside the saved appraisal, mailed alone.
void SendLbProtocol(TKXReview& appraisal, TKXDataObject& protocol);

// A protocol's file: with the prefix, the appraisal's folder and "ZAZI_"; then the bank
// settings' "ZAZI.Osobni cislo", "@", the last four characters of "Datum vyhotoveni" (its
// year), "_AKT", the protocol number and the extension. The name after the folder cannot
// leave it.
AnsiString LbProtocolPdfName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& extension,
                             bool withPrefix);

// The base of the appraisal's files (without folder and extension): the personal number, the
// property type's file code and the client company, else the client's last name, each
// after one blank; made fit to stand alone in a folder.
AnsiString LbAppraisalBaseName(TKXDataObject& root);

// The appraisal's subject: the personal number, the property type's short name and the
// client company, else the client's first and last name, joined by ", ".
AnsiString LbAppraisalSubject(TKXDataObject& root);

// The bank's central appraisal mailbox; empty when the build names none.
AnsiString LbAppraisalMailbox();

// The private folder in which its deliveries hand their copies to the mail route.
inline constexpr const char* kLbDeliveryFolder = "lb-delivery";
