#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// Where the Valuo service is reached. The address belongs to the deployment, not to the
// program: it comes from "market/valuo.ini" among the shipped data; the account is the user's.
struct TValuoSettings {
  // "https://host[:port]" of the service, without a trailing "/".
  std::string serverUrl;
  // A bundle of trusted authorities in place of the system's (a test server's); empty: the
  // system's.
  std::string caFile;
};

// The settings of a file of that form (group "[Valuo]", keys "Server" and "CaFile"); a missing
// server is the service's own.
TValuoSettings ReadValuoSettings(const AnsiString& path);
// The file that TAXARO_VALUO_SETTINGS names (a trial against a test service), else the shipped
// file "market/valuo.ini" (beside the program, else in the source tree of a build).
TValuoSettings LoadValuoSettings();
