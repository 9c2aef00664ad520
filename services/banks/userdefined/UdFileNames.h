#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXReview;

// The names of the files the user-defined methodology's deliveries write and mail (the parts as
// in mail/MailBankFileNames.h).

// A protocol's PDF: with inFolder the saved appraisal's folder, then "@", Y, "_AKT" and the
// protocol number.
AnsiString UdProtocolFileName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& suffix,
                              bool inFolder);

// The report in the folder: the property type's abbreviation, " ", the orderer's company, else
// the orderer's surname, ".pdf".
AnsiString UdAppraisalPdfName(TKXReview& appraisal, const AnsiString& folder);

// The abbreviation of the property type's group ("RD", "BYT", ...); empty for the group 10 and
// any group it does not know.
const char* UdPropertyAbbreviation(std::uint16_t propertyType);
