#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;
struct TKXDate;

// The names of the files Partners banka's deliveries write and mail (the parts as in
// mail/MailBankFileNames.h).

// A protocol's PDF: with inFolder the saved appraisal's folder, then P, "@", Y, "_AKT" and the
// protocol number.
AnsiString PartnersProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                                    bool inFolder);

// The appraisal's files without their suffix, beside the saved appraisal: "Jine_", today's
// year, "_", its month without a leading zero, "_", the town, "_", the street, " ", the house
// numbers, "_" and the appraisal file's own name without its extension. The address is that
// of the building (for a unit: the unit's building, with the unit's building number) of the
// first valued building of the current state.
AnsiString PartnersAppraisalBaseName(TKXReview& appraisal, const TKXDate& today);
