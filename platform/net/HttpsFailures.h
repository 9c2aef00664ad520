#pragma once

#include "platform/net/HttpsClient.h"

// Whether the transfer ended because its time (HttpsRequest::timeoutSeconds) ran out, which a
// caller may answer by trying again, unlike a refused connection or a broken certificate.
bool IsHttpsTimeout(const ENetError& error);

// A failure as the user reads it: a Czech sentence that says what happened, and the transport's
// own English words (those of the HTTPS or the SMTP client) in brackets after it. A failure whose
// text is Czech already stays as it is.
AnsiString CzechNetFailureText(const std::exception& error);
// The Czech sentence alone, for a caller that brackets the transport's words in a form of its
// own (the Windows Internet functions' text, an address with its key blotted out); empty for a
// failure whose text is Czech already.
AnsiString CzechNetFailureLead(const std::exception& error);
// The failure of a server's answer with an HTTP error status, in the same form.
AnsiString CzechHttpStatusText(int status);
