#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files Equa bank's deliveries write and mail (the parts as in
// mail/MailBankFileNames.h).

// A protocol's PDF: with inFolder the saved appraisal's folder and "EQ_", then P, "@", Y, "_",
// N, "AKT" and the protocol number.
AnsiString EqProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);

// The appraisal's file: with inFolderWithPrefix the saved appraisal's folder and "EQ_", then P,
// "@", Y, "_", N.
AnsiString EqAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix, bool inFolderWithPrefix);
