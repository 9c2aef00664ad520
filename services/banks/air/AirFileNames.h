#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files Air Bank's deliveries write and mail (the parts as in
// mail/MailBankFileNames.h).

// A protocol's PDF: with inFolder the saved appraisal's folder, then P, "@", Y, "_", N, "AKT" and
// the protocol number.
AnsiString AirProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                               bool inFolder);

// The appraisal's file: the saved appraisal's folder, P, "@", Y, "_", N.
AnsiString AirAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix);
