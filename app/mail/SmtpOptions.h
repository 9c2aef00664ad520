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

// The sender's box and every recipient: To, Cc and the blind copy (the sender's own box with
// "SendMe", else "Adresa skryté kopie").
SmtpEnvelope SmtpEnvelopeFor(TKXDataObject& komunikace, const MailMessage& message);
