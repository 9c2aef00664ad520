#pragma once

#include <string>

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

// The texts the ePodatelna requests are made of, apart from the operations' own lines.

// The value as XML text: the five markup characters as entities, control bytes other than CR
// and LF dropped (TAB too).
TKXString XmlEscape(const TKXString& text);

// A value of code page 1250 as UTF-8 element content of the posted Body: XmlEscape, and CR
// written as a character reference, since a parser would read a bare CR as LF and the receiver's
// canonical text would no longer be the one signed.
std::string SentSoapValue(const char* text);
// The same value as exclusive canonicalisation writes the content the receiver reads: "&", "<"
// and ">" as entities, quotation marks as they are, CR as "&#xD;", the same bytes dropped.
std::string CanonicalSoapValue(const char* text);

// A fresh UUID, 36 lower-case characters in groups of 8, 4, 4, 4 and 12.
AnsiString NewMessageId();
// The local time now as "2015-03-07T09:05:02.045".
AnsiString SoapTimestamp();

// The three identifiers of the security token, from the serial number as upper-case
// hexadecimal, most significant byte first: the bytes are written least significant first.
struct TSecurityTokenIds {
  std::string token;      // "X509-" + the bytes
  std::string keyInfo;    // "KI-" + the bytes
  std::string reference;  // "STR-" + the bytes
};
TSecurityTokenIds SecurityTokenIds(const AnsiString& serialHex);

// Base64 of the bytes in lines of 80 characters, each full line ended by the break.
std::string SoapBase64(const std::string& bytes, const char* lineBreak);
