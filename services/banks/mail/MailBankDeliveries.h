#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXReview;

// The frame of the deliveries by e-mail of the banks that take a full appraisal by mail, through
// the installed bank services; each bank's folder gives its files, XML version, messages,
// recipient, subject and private folder. Each delivery tells the user its outcome itself.

enum class TMailBankFileKind : std::uint8_t { Pdf, SimplifiedPdf, Xml };

// One file of a delivery, with the line the progress window shows while it is made (none:
// the line before stays).
struct TMailBankFile {
  TMailBankFileKind kind;
  AnsiString path;
  const char* progress;
};

// What tells one bank's appraisal delivery from another's.
struct TMailBankAppraisal {
  const char* folder;
  // The files in the bank's order; the private folder is the delivery's own.
  std::vector<TMailBankFile> (*files)(TKXReview& appraisal, const AnsiString& privateFolder);
  const char* xmlVersion;
  // The message of an XML not written; null when the writer's own messages say enough.
  const char* xmlFailure;
  bool needsSavedAppraisal;
  // The appraisal identifier is renewed after a mail the program's SMTP client sent.
  bool renewsIdentifier;
  AnsiString (*recipient)(TKXDataObject& root);
  AnsiString (*subject)(TKXDataObject& root);
};

// The progress window's lines while the PDF and the XML are made.
const char* MailBankPdfProgress();
const char* MailBankXmlProgress();

// The appraisal: the bank's files in its order (its report as PDF, the common appraisal XML in the
// bank's version, a simplified report), and copies of the appraisal's documents of the kinds 20
// to 23 in the delivery's private folder, mailed together to the bank's recipient. Nothing is
// mailed unless every file was written. A bank that renews its identifier empties it once this
// mail went out through the program's own SMTP client, so that the next report builds a new one.
void SendMailBankAppraisal(const TMailBankAppraisal& bank, TKXReview& appraisal);

// An inspection protocol: its document as a PDF beside the saved appraisal under the bank's name
// for it, mailed alone to the bank's recipient, after the layout flags of its attachments were set.
using TMailBankProtocolName = AnsiString (*)(TKXReview& appraisal, const AnsiString& protocolNumber,
                                             const AnsiString& suffix, bool inFolder);
void SendMailBankProtocol(TMailBankProtocolName name, AnsiString (*recipient)(TKXDataObject& root),
                          TKXReview& appraisal, TKXDataObject& protocol);

// The appraisal's subject most of these banks use: the property type's name in its choice list,
// ", " and the orderer (the company, else the first name and surname).
AnsiString MailBankAppraisalSubject(TKXDataObject& root);
