#pragma once

#include "platform/rtl/text/AnsiString.h"

// One e-mail that a command of the program wants sent, as every sender hands it over.
struct TMailRequest {
  AnsiString recipient;
  AnsiString copy;  // may be empty
  AnsiString subject;
  // Full paths separated by ";" (a final ";" may be left out); empty for none.
  AnsiString attachments;
  AnsiString body;  // plain text
};
