#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files Artesa's senders write, by the bank's personal number of the appraiser
// "Artesa.Osobni cislo" (see UnitFileName).
AnsiString ArtesaAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString ArtesaProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder);
