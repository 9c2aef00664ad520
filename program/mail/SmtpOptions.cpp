/*
 * Turns the stored mail options into what an SMTP session needs: connection settings, a check on
 * the login and the envelope addresses. The settings come first, since IsClearTextLogin judges the
 * host, security and user found in them. The envelope is worked out separately from the message
 * and the blind-copy options, and the message itself is not changed.
 */
#include "SmtpOptions.h"

#include "core/data/KXDataObject.h"
#include "platform/mail/MailAddress.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>

namespace {

void Append(std::vector<std::string>& boxes, const AnsiString& field) {
  for (const AnsiString& box : MailAddressList(field)) boxes.push_back(box);
}

// "localhost", an IPv4 loopback address (127.0.0.0/8) or "::1", in brackets or not.
bool IsLoopbackSmtpHost(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  if (host.rfind("127.", 0) != 0) return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isdigit(c) || c == '.'; });
}

}  // namespace

SmtpSettings SmtpSettingsFromOptions(TKXDataObject& komunikace) {
  SmtpSettings settings;
  settings.host = TrimMailText(komunikace.GetString("SMTP server"));
  settings.port = komunikace.GetWord("SMTP port");
  switch (komunikace.GetDword("SMTP zabezpeceni")) {
    case 0: settings.security = SmtpSecurity::None; break;
    case 1: settings.security = SmtpSecurity::Implicit; break;
    // An unexpected stored value ends up with encryption, not without it.
    default: settings.security = SmtpSecurity::StartTls; break;
  }
  if (komunikace.GetBool("SMTP pouzit auth")) {
    // Servers take the credentials in UTF-8 (RFC 4616).
    settings.user = cp1250::ToUtf8(AnsiString(komunikace.GetString("SMTP uzivatelske jmeno")));
    settings.password = cp1250::ToUtf8(AnsiString(komunikace.GetString("SMTP heslo")));
  }
  return settings;
}

bool IsClearTextLogin(const SmtpSettings& settings) {
  // The user name alone tells whether there is a login; it is filled only when authentication is
  // switched on.
  return !settings.user.empty() && settings.security == SmtpSecurity::None && !IsLoopbackSmtpHost(settings.host);
}

const char* ClearTextLoginRefusal() {
  return "Přihlašovací jméno a heslo k SMTP serveru nelze odeslat nezabezpečeným spojením. Na stránce "
         "Komunikace zvolte zabezpečení SSL nebo TLS/STARTTLS protokolem."_cp;
}

SmtpEnvelope SmtpEnvelopeFor(TKXDataObject& komunikace, const MailMessage& message) {
  SmtpEnvelope envelope;
  const std::vector<AnsiString> sender = MailAddressList(message.from);
  // An envelope has a single sender, so only the first box of the From field is used.
  if (!sender.empty()) envelope.from = sender.front();
  Append(envelope.recipients, message.to);
  Append(envelope.recipients, message.cc);
  // The blind copy goes into the envelope only, so the message's own fields do not reveal it to
  // the other recipients.
  if (komunikace.GetBool("SendMe"))
    Append(envelope.recipients, message.from);
  else
    Append(envelope.recipients, komunikace.GetString("Adresa skryté kopie"_cp));
  return envelope;
}
