#pragma once

#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/AnsiString.h"

#include <optional>
#include <string>

// What the program knows of one certificate: read once from its DER form, so that callers
// compare, show and store it without touching the library below.
struct TCertificateData {
  std::string der;          // the certificate as DER bytes
  AnsiString thumbprint;    // SHA-1 of the DER, 40 upper-case hexadecimal digits
  AnsiString serial;        // serial number, upper-case hexadecimal
  AnsiString subject;       // X.500 text of the subject (CertificateNameText), code page 1250
  AnsiString issuer;        // X.500 text of the issuer
  AnsiString displayName;   // the subject's simple display name
  AnsiString issuerDisplayName;
  rtl_clock::TimePoint notBefore;
  rtl_clock::TimePoint notAfter;
  bool hasPrivateKey = false;
};

// The data of a DER certificate; nothing when the bytes are no certificate.
std::optional<TCertificateData> ReadCertificateData(const std::string& der);

// Valid at the time when NotBefore < time < NotAfter, both strict.
bool CertificateValidAt(const TCertificateData& certificate, rtl_clock::TimePoint time);

// Bytes as upper-case hexadecimal, two digits a byte, high half first.
AnsiString CertificateThumbprintHex(const unsigned char* bytes, std::size_t count);
