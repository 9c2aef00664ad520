#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TBankServices;
struct TBankMail;

// A subject made of client names stays on one line: carriage returns and line feeds are
// dropped.
AnsiString OneLineSubject(const AnsiString& subject);

// Sends the mail through the services; a failure the route reports back is told to the user
// ("Odeslání e-mailové zprávy se nezdařilo ..."). True when the route took it.
bool SendBankMail(TBankServices& services, const TBankMail& mail);
// The same with the failure's own first line in front of "Nastala chyba: ".
bool SendBankMail(TBankServices& services, const TBankMail& mail, const AnsiString& failureLead);
// The shorter first line of the appraisal senders that say nothing of the system's limits.
AnsiString PlainMailFailureLead();

// Runs a delivery or a protocol's sending. One that needs a service's address that is not set
// (a bank's mailbox) ends there, with the message that names the option to fill.
void RunBankDelivery(const std::function<void()>& delivery);

// Opens the folder in the file manager; a desktop that cannot is told to the user.
void OpenDeliveryFolder(TBankServices& services, const AnsiString& folder);
