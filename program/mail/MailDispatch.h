#pragma once

#include "MailRequest.h"

#include <functional>

// The routes of the option "Komunikace"."EmailOptions".
inline constexpr unsigned kMailRouteDesktopClient = 2;
inline constexpr unsigned kMailRouteOwnClient = 8;

// The program's own composer: shows the request modally and returns its modal result (1 sent,
// 2 cancelled). The composer's window installs itself at start-up.
using MailComposer = std::function<int(const TMailRequest& request)>;
MailComposer SetMailComposer(MailComposer composer);

// Sends the request by the user's choice of route: the program's composer (SMTP), the user's
// own mail program, or for any other value a notice that the old route is gone (result 0).
// Results: the composer's modal result, or the mail program's code (0 handed over).
int SendMailByOption(const TMailRequest& request);

// "Odeslání e-mailu se nezdařilo. " and the reason of a mail-program result code.
AnsiString MailClientFailureText(int code);
