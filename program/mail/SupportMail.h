#pragma once

#include "platform/rtl/text/AnsiString.h"

// The e-mail to the program's support from the main window. The open appraisal holds the
// client's personal data: it is attached only when the user agrees, after being told so;
// the user may also send without it or not at all.

// The address of the program's support.
AnsiString SupportMailAddress();

// Sends through the chosen route; documentPath is the open document's file, or empty.
// Returns the route's result, or 2 (cancelled) when the user chose not to send.
int SendMailToSupport(const AnsiString& documentPath);
