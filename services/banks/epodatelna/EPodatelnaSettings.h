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

// The proxy "Komunikace" names with "Use Proxy" (CommunicationProxy), unless "Use WinInet" asks
// for the system's proxy; nothing then, and without "Use Proxy": the program's proxy stands for
// the system's.
std::optional<HttpsProxy> EPodatelnaProxy(TKXDataObject* communication);

// The identifier the building society knows an appraisal by: the personal number, "/", the last
// two characters of the date it was made, "/" and its number ("1234/24/17").
AnsiString EPodatelnaAppraisalId(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number);
