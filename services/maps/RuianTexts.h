#pragma once

#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The parcel service's messages to the user.
namespace ruiantext {

// The parcel service has no address: the message names the option to fill.
inline AnsiString NotSetUpText() { return ServiceNotSetMessage(TServiceId::ParcelService); }
inline const char* const kNoCadastreParcel = "Na listech vlastnictví není žádná parcela s identifikátorem katastru."_cp;

}  // namespace ruiantext
