#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files zEvid's senders write, by the bank's personal number of the appraiser
// "zEvid.Osobni cislo" (see UnitFileName).
AnsiString MbAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString MbProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder);
