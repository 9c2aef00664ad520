#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/text/AnsiString.h"

// What the ePodatelna's progress window shows of a transfer, without the window.

// "Data (odeslaná / celkem): 12 kB / 40 kB", or "přijatá" for received data; whole kB cut down.
AnsiString EPodatelnaTransferText(bool sent, std::uint64_t bytes, std::uint64_t totalBytes);

// The bar's position while the current upload has sent bytes of its total: the upload's share
// of the bar (span, in percent) in proportion, from its base; the base alone without a total.
int EPodatelnaBarPosition(std::uint64_t bytes, std::uint64_t totalBytes, int base, int span);

// What one event line of a transfer (its own wording, cookies and credentials already hidden:
// "* " connection, "< " answer, "> " request) gives the window: the log's lines in the
// window's forms ("Connected: [0]: ...", "Status: HTTP/1.1 - [200]: OK", "Header: ...",
// "Redirect: ...", "Set cookie: ...", "SSLServer Authentication: ...", "SSLStatus: ...") and,
// for the secure channel's state, the text of the transfer line. The request's own header
// lines give nothing. The server certificate's lines are gathered until its check ends them.
struct TEPodatelnaEvent {
  std::vector<AnsiString> logLines;
  std::optional<AnsiString> secureState;
};

class TEPodatelnaEventLog {
 public:
  TEPodatelnaEvent Take(const std::string& line);

 private:
  TEPodatelnaEvent ConnectionLine(const std::string& text);
  bool inCertificate_ = false;
  std::string subject_;
  std::string issuer_;
};

// The log's line of a transfer's start or end: "Start transfer: [0]" for data sent, "[1]" for
// data received.
AnsiString EPodatelnaTransferMark(bool start, bool sent);
// The log's line of a failed transfer: "Error: [code]: text".
AnsiString EPodatelnaErrorLine(std::uint32_t code, const AnsiString& text);
