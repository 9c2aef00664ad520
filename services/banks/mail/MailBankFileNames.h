#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXReview;
struct TKXDate;

// The names of the files that the Oberbank, Partners banka, Air Bank, Equa bank and
// user-defined methodology deliveries write and mail. Y is the last four characters of
// "Datum vyhotoveni", N the appraisal number with "@", "/", "-" and "\" made "_", P the bank
// settings' personal number. Everything after the folder is the user's text: it is made a
// bare name, so that no part of it can name a folder or leave the one it is joined to. The
// suffix (".pdf", ".xml") ends the name as given.

// A protocol's PDF: with inFolder the saved appraisal's folder, then for Oberbank and the
// user-defined methodology "@", Y, "_AKT" and the protocol number; Partners banka puts its P
// first; Air Bank puts its P first and N after "_"; Equa bank as Air Bank after "EQ_".
AnsiString ObProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);
AnsiString UdProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);
AnsiString PartnersProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                                    bool inFolder);
AnsiString AirProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                               bool inFolder);
AnsiString EqProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);

// Air Bank's appraisal file: the saved appraisal's folder, P, "@", Y, "_", N.
AnsiString AirAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix);
// Equa bank's: with inFolderWithPrefix the saved appraisal's folder and "EQ_", then P, "@", Y,
// "_", N.
AnsiString EqAppraisalFileName(TKXReview& appraisal, const AnsiString& suffix, bool inFolderWithPrefix);

// Oberbank's appraisal files: the saved appraisal's folder (the given folder for an appraisal
// never saved), the appraisal file's own name without its extension, "_1" and the suffix.
AnsiString ObAppraisalFileName(TKXReview& appraisal, const AnsiString& unsavedFolder, const AnsiString& suffix);

// The user-defined methodology's report in the folder: the property type's abbreviation, " ",
// the orderer's company, else the orderer's surname, ".pdf".
AnsiString UdAppraisalPdfName(TKXReview& appraisal, const AnsiString& folder);

// Partners banka's files without their suffix, beside the saved appraisal: "Jine_", today's
// year, "_", its month without a leading zero, "_", the town, "_", the street, " ", the house
// numbers, "_" and the appraisal file's own name without its extension. The address is that
// of the building (for a unit: the unit's building, with the unit's building number) of the
// first valued building of the current state.
AnsiString PartnersAppraisalBaseName(TKXReview& appraisal, const TKXDate& today);

// The user-defined methodology's abbreviation of the property type's group ("RD", "BYT", ...);
// empty for the group 10 and any group it does not know.
const char* UdPropertyAbbreviation(std::uint16_t propertyType);
