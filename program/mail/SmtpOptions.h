#pragma once

#include "platform/mail/MimeMessage.h"
#include "platform/net/SmtpClient.h"

class TKXDataObject;

// The SMTP sending as the group "Komunikace" sets it up.

// Server, port, security ("SMTP zabezpeceni": 0 none, 1 TLS from the first byte, anything
// else STARTTLS, which never falls back to the clear) and, with "SMTP pouzit auth", the user
// and the password, both in UTF-8. The password is the item the keyring fills when the
// options are loaded; it is never read from a file.
SmtpSettings SmtpSettingsFromOptions(TKXDataObject& komunikace);

// A login that would cross the network in the clear: credentials without TLS to a server that
// is not on this machine's loopback.
bool IsClearTextLogin(const SmtpSettings& settings);
// Why such a login is refused, for the sending window's memo (code page 1250).
const char* ClearTextLoginRefusal();

// The sender's box and every recipient: To, Cc and the blind copy (the sender's own box with
// "SendMe", else "Adresa skryté kopie").
SmtpEnvelope SmtpEnvelopeFor(TKXDataObject& komunikace, const MailMessage& message);
