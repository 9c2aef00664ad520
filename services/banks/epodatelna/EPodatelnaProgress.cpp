/*
 * Turns a transfer's byte counts and event lines into the texts and bar position of the progress
 * window. Take sorts each line by its two-character prefix and passes connection lines to
 * ConnectionLine, which remembers the server certificate across calls. One log object must
 * therefore get the lines of a connection in their order.
 */
#include "services/banks/epodatelna/EPodatelnaProgress.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool EPodatelnaStartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "HTTP/1.1 200 OK" as "Status: HTTP/1.1 - [200]: OK".
std::string EPodatelnaStatusLine(const std::string& text) {
  const std::size_t version = text.find(' ');
  if (version == std::string::npos) return "Status: " + text;
  const std::size_t code = text.find(' ', version + 1);
  // In "HTTP/1.1 200 OK" the spaces are at 8 and 12, so the number is the 12 - 8 - 1 = 3
  // characters from 9. Without a second space the number runs to the end and the reason stays
  // empty.
  const std::string number = text.substr(version + 1, code == std::string::npos ? std::string::npos : code - version - 1);
  const std::string reason = code == std::string::npos ? std::string() : text.substr(code + 1);
  return "Status: " + text.substr(0, version) + " - [" + number + "]: " + reason;
}

// A secure-channel message: the TLS handshake's steps and the negotiated channel.
bool IsEPodatelnaSecureText(const std::string& text) {
  return EPodatelnaStartsWith(text, "TLSv") || EPodatelnaStartsWith(text, "SSL connection") || EPodatelnaStartsWith(text, "ALPN");
}

}  // namespace

AnsiString EPodatelnaTransferText(bool sent, std::uint64_t bytes, std::uint64_t totalBytes) {
  return AnsiString(sent ? "Data (odeslaná / celkem): "_cp : "Data (přijatá / celkem): "_cp) +
         std::to_string(bytes / 1024) + " kB / " + std::to_string(totalBytes / 1024) + " kB";
}

int EPodatelnaBarPosition(std::uint64_t bytes, std::uint64_t totalBytes, int base, int span) {
  if (totalBytes == 0) return base;
  // 64 bits for the product: a 100 MB upload times a span of 70 would overflow 32.
  const std::uint64_t done = std::min(bytes, totalBytes);
  // With base 20 and span 70, 50 of 100 bytes give 20 + 50 * 70 / 100 = 55. Bytes beyond the total
  // count as the total, and a negative span counts as 0.
  return base + int(done * std::uint64_t(std::max(span, 0)) / totalBytes);
}

TEPodatelnaEvent TEPodatelnaEventLog::ConnectionLine(const std::string& text) {
  TEPodatelnaEvent event;
  const auto log = [&event](const std::string& line) { event.logLines.push_back(cp1250::FromUtf8(line)); };
  if (inCertificate_) {
    if (EPodatelnaStartsWith(text, " subject: ")) subject_ = text.substr(10);
    if (EPodatelnaStartsWith(text, " issuer: ")) issuer_ = text.substr(9);
    if (EPodatelnaStartsWith(text, " SSL certificate verify")) {
      inCertificate_ = false;
      // The transfer names the certificate, it does not hand it over: its encoded form stays empty.
      log("SSLServer Authentication: CertEncoded=; CertSubject=" + subject_ + "; CertIssuer=" + issuer_ +
          "; Status=" + text.substr(1));
    }
    // Indented lines belong to the certificate block. Those not gathered, such as its dates, are
    // dropped, and the check's line leaves here with its log entry.
    if (EPodatelnaStartsWith(text, " ")) return event;
    // A line without indentation ends the block even if no check came, and is then handled below
    // like any other.
    inCertificate_ = false;
  }
  if (EPodatelnaStartsWith(text, "Server certificate:")) {
    inCertificate_ = true;
    subject_.clear();
    issuer_.clear();
  } else if (EPodatelnaStartsWith(text, "Connected to ")) {
    log("Connected: [0]: " + text);
  } else if (EPodatelnaStartsWith(text, "Closing connection")) {
    log("Disconnected: [0]: " + text);
  } else if (IsEPodatelnaSecureText(text)) {
    log("SSLStatus: " + text);
    event.secureState = cp1250::FromUtf8(text);
  } else {
    log("Connection status: " + text);
  }
  return event;
}

TEPodatelnaEvent TEPodatelnaEventLog::Take(const std::string& line) {
  // A shorter line would make substr(2) throw; exactly two characters give an empty text.
  if (line.size() < 2) return {};
  const std::string text = line.substr(2);
  if (EPodatelnaStartsWith(line, "* ")) return ConnectionLine(text);
  if (!EPodatelnaStartsWith(line, "< ")) return {};
  TEPodatelnaEvent event;
  const auto log = [&event](const std::string& entry) { event.logLines.push_back(cp1250::FromUtf8(entry)); };
  if (EPodatelnaStartsWith(text, "HTTP/")) {
    log(EPodatelnaStatusLine(text));
    return event;
  }
  log("Header: " + text);
  const std::size_t colon = text.find(':');
  std::string name = text.substr(0, colon);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // For "Location: /a" the colon is at 8 and the value starts at 10. The min keeps a header that
  // ends at its colon from starting past the end, which would throw.
  const std::string value = colon == std::string::npos ? std::string() : text.substr(std::min(colon + 2, text.size()));
  if (name == "location") log("Redirect: " + value);
  // The transfer hides a cookie whole: its name stays unknown too.
  if (name == "set-cookie") log("Set cookie: " + value);
  return event;
}

AnsiString EPodatelnaTransferMark(bool start, bool sent) {
  return AnsiString(start ? "Start transfer: [" : "End transfer: [") + (sent ? "0" : "1") + "]";
}

AnsiString EPodatelnaErrorLine(std::uint32_t code, const AnsiString& text) {
  return "Error: [" + std::to_string(code) + "]: " + text;
}
