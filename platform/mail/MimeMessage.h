#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>
#include <vector>

// A plain-text message with attachments in the form it travels over SMTP (RFC 5322 with MIME,
// lines ended by CR LF). Texts are code page 1250 and go out in ISO 8859-2: the names in the
// addresses, the subject and the attachments' names as encoded words, the body in Base64.
struct MailAttachment {
  AnsiString name;    // the file name without folder
  std::string bytes;  // the file's content
};

struct MailMessage {
  AnsiString from;  // "Name <box>" or a bare box
  AnsiString to;    // one or more addresses joined by ";"
  AnsiString cc;    // may be empty
  AnsiString subject;
  AnsiString body;
  std::vector<MailAttachment> attachments;
};

// The whole message, dated by the program's clock. Blind copies are an affair of the
// envelope and never appear here. Control characters in header texts become blanks, so
// that no text can end a header and start another.
std::string BuildMimeMessage(const MailMessage& message);
