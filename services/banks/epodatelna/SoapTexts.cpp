/*
 * Turns code page 1250 values into the escaped UTF-8 texts of a signed SOAP request, and makes the
 * identifiers, time and Base64 that go with them. SentSoapValue gives the posted form and
 * CanonicalSoapValue the form the signature is computed over, so a change to the escaping or
 * dropping in one needs its match in the other. Both escape first and convert to UTF-8 last, which
 * lets the byte tests work on single-byte characters.
 */
#include "services/banks/epodatelna/SoapTexts.h"

#include <QDateTime>
#include <QUuid>
#include <cctype>

#include "core/codecs/Base64.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"

namespace {

// The bytes XSD::XmlEscape drops as well, so that both forms of a value agree.
bool IsDroppedSoapByte(unsigned char byte) {
  if (byte < 32) return byte != '\n' && byte != '\r';
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

}  // namespace

TKXString XmlEscape(const TKXString& text) { return TKXString(XSD::XmlEscape(text.c_str()).c_str()); }

std::string SentSoapValue(const char* text) {
  std::string escaped;
  for (const char c : XSD::XmlEscape(text)) {
    if (c == '\r')
      escaped += "&#xD;";
    else
      escaped += c;
  }
  return cp1250::ToUtf8(escaped);
}

std::string CanonicalSoapValue(const char* text) {
  std::string escaped;
  // A null text is read as an empty one.
  for (const char* at = text ? text : ""; *at; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (IsDroppedSoapByte(byte)) continue;
    switch (byte) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '\r':
        escaped += "&#xD;";
        break;
      default:
        escaped += char(byte);
        break;
    }
  }
  return cp1250::ToUtf8(escaped);
}

AnsiString NewMessageId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString(); }

AnsiString SoapTimestamp() { return QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString(); }

TSecurityTokenIds SecurityTokenIds(const AnsiString& serialHex) {
  std::string hex;
  for (const char c : serialHex) hex += char(std::toupper(static_cast<unsigned char>(c)));
  // An odd count of digits gets a leading zero so that the loop below takes whole bytes: "abc"
  // becomes "0ABC" and is written as "BC0A".
  if (hex.size() % 2) hex.insert(hex.begin(), '0');
  std::string reversed;
  for (std::size_t at = hex.size(); at >= 2; at -= 2) reversed += hex.substr(at - 2, 2);
  return {"X509-" + reversed, "KI-" + reversed, "STR-" + reversed};
}

std::string SoapBase64(const std::string& bytes, const char* lineBreak) {
  TMemoryStream input;
  input.WriteBuffer(bytes.data(), bytes.size());
  input.SetPosition(0);
  // The exact text "\n" selects LF, and any other break, even an empty one, gives CRLF.
  return EncodeBase64(&input, 80, std::string(lineBreak) == "\n" ? lbLF : lbCRLF);
}
