#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

// The parcel service's messages to the user.
namespace ruiantext {

inline const char* const kNotSetUp = "Služba RUIAN není v této instalaci nastavena."_cp;
inline const char* const kNoCadastreParcel = "Na listech vlastnictví není žádná parcela s identifikátorem katastru."_cp;

}  // namespace ruiantext
