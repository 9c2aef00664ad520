#pragma once

#include <optional>

#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What a sending to the ePodatelna takes from the settings: "Banky" (the personal number, the
// certificate's subject and the service's address) and "Komunikace" (the proxy), with the
// building society's values that the build sets (empty unless configured).
struct TEPodatelnaSettings {
  AnsiString personalNumber;
  AnsiString certificateName;
  // The address of the settings, else the build's default; empty when neither is known.
  AnsiString serviceUrl;
  AnsiString namespaceHost;
  AnsiString helpMailbox;
  std::optional<HttpsProxy> proxy;
};

TEPodatelnaSettings ReadEPodatelnaSettings();

// The proxy "Komunikace" names with "Use Proxy" (its account with "Proxy pouzit auth", the
// scheme 2 Basic, 3 Digest, 4 NTLM); nothing otherwise: the system's proxy ("Use WinInet" or
// automatic detection).
std::optional<HttpsProxy> EPodatelnaProxy(TKXDataObject* communication);

// The identifier the building society knows an appraisal by: the personal number, "/", the last
// two characters of the date it was made, "/" and its number ("1234/24/17").
AnsiString EPodatelnaAppraisalId(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number);
