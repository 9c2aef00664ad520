#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files Investown's senders write, by the bank's personal number of the appraiser
// "Investown.Osobni cislo" (see UnitFileName).
AnsiString InvestownAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString InvestownProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder);
