#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// Where the cadastre's remote-access service and the shared login are reached. These belong to
// the deployment, not to the program: the addresses come from "cadastre/wsdp.ini" among the
// shipped data, the accounts from the secret store.
struct TWsdpSettings {
  // "https://host[:port]" of the cadastre's service, without a trailing "/".
  std::string serverUrl;
  // The HTTPS address that hands out the shared login of the searches; empty: none, the stored
  // fallback login serves.
  std::string credentialsUrl;
  // A bundle of trusted authorities in place of the system's (a test server's); empty: the
  // system's.
  std::string caFile;
  // "https://host[:port]" of the registry's REST interface (the units' shares), without a
  // trailing "/".
  std::string restUrl;
};

// The secret-store keys of the account at the credential address.
inline constexpr const char* kWsdpCredentialsUserKey = "Cadastre/Credentials user";
inline constexpr const char* kWsdpCredentialsPasswordKey = "Cadastre/Credentials password";
// The options that name the user's own login and the key of the registry's REST interface
// (group "Browser"; the password and the key are kept in the keyring), and the Czech texts that
// a missing one gives.
inline constexpr const char* kKnRestApiKeyOption = "KN REST APIKey";
extern const char* const kWsdpLoginMissing;
extern const char* const kKnRestApiKeyMissing;

// The settings of a file of that form (group "[WSDP]", keys "Server", "Credentials", "RestApi",
// "CaFile"); missing keys stay empty, a missing server or REST address is the cadastre office's
// own.
TWsdpSettings ReadWsdpSettings(const AnsiString& path);
// The file that TAXARO_WSDP_SETTINGS names (a trial against a test service), else the shipped
// file "cadastre/wsdp.ini" (beside the program, else in the source tree of a build).
TWsdpSettings LoadWsdpSettings();
