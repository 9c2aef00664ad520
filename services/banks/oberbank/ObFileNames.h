#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files Oberbank's deliveries write and mail (the parts as in
// mail/MailBankFileNames.h).

// A protocol's PDF: with inFolder the saved appraisal's folder, then "@", Y, "_AKT" and the
// protocol number.
AnsiString ObProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);

// The appraisal's files: the saved appraisal's folder (the given folder for an appraisal never
// saved), the appraisal file's own name without its extension, "_1" and the suffix.
AnsiString ObAppraisalFileName(TKXReview& appraisal, const AnsiString& unsavedFolder, const AnsiString& suffix);
