#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// The names under which the RB bank's deliveries file and mail an appraisal or a protocol.

// The property group's suffixes: "_RD" and "-RD" for houses, "_B" and "-BJ" for flats ...;
// empty for a group without one.
struct TRbPropertySuffix {
  const char* underscore;
  const char* hyphen;
};
TRbPropertySuffix RbPropertySuffix(std::uint32_t propertyGroup);

// The orderer's company, or the surname when the company is empty.
AnsiString RbClientName(TKXDataObject& root);

// The base name of the delivered PDF and XML: the appraisal number with "-" for "_", "_N",
// the last four characters of the appraiser's "Os cislo", the underscore suffix, "_" and the
// cadastral-area code, every "/" then made "-".
AnsiString RbDeliveryName(TKXDataObject& root);
// The subject for the bank: its branch, "-", the client name and the hyphen suffix.
AnsiString RbSubject(TKXDataObject& root);
// The protocol's name and subject: the appraisal number, "_", the client name, the hyphen
// suffix, " protokol č. " and the protocol number.
AnsiString RbProtocolName(TKXDataObject& root, TKXDataObject& protocol);
// The protocol's PDF: its name with ".pdf", every "/" and "-" made "_".
AnsiString RbProtocolFileName(TKXDataObject& root, TKXDataObject& protocol);
