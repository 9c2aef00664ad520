#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>
#include <utility>
#include <vector>

// The namespaces of the cadastre's remote-access service.
inline constexpr const char* kWsdpSearchNamespace = "urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1";
inline constexpr const char* kWsdpReportNamespace = "urn:cz:gov:cuzk:iskn:types:wsdp:sestavy:3.1";

// A login of the service's WS-Security header (code page 1250).
struct TWsdpLogin {
  AnsiString user;
  AnsiString password;
};

// One request: its element in the namespace, and its parameters in order, each named with the
// prefix "m:" as the service documents them ("m:katastrUzemiKod"); values in code page 1250.
struct TWsdpRequest {
  std::string methodNamespace;
  std::string element;
  std::vector<std::pair<std::string, AnsiString>> parameters;
};

// The request as a SOAP 1.1 envelope (prefix "SOAP-ENV") in UTF-8: the header carries the
// user-name token of the login in plain text ("PasswordText", no nonce, no creation time) and
// the body the request element with its parameters. Everything is built as nodes, so a "<" or
// "&" in a value or in the login stays text.
std::string BuildWsdpEnvelope(const TWsdpRequest& request, const TWsdpLogin& login);
