/*
 * Decides from the communication group's values which parts of its page are shown, reading the
 * values without touching a control.
 */
#include "program/options/CommunicationPanels.h"

#include "program/options/MailProviders.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/ProgramOptions.h"

CommunicationPanels CommunicationPanelsOf(TKXDataObject& komunikace) {
  CommunicationPanels panels{};
  panels.proxySwitch = !komunikace.GetBool("Use WinInet");
  panels.proxyDetails = komunikace.GetBool("Use Proxy");
  panels.proxyScheme = komunikace.GetBool("Proxy pouzit auth");
  const std::uint32_t scheme = komunikace.GetDword("Proxy auth schema");
  panels.proxyCredentials = panels.proxyScheme && scheme != 1;
  // Value initialisation made the flags false, so this early return leaves out everything about
  // the sender, server and account.
  if (komunikace.GetDword("EmailOptions") == eoSystemMailClient) return panels;
  panels.sender = true;
  const std::uint32_t domain = komunikace.GetDword("SMTP domain");
  if (domain != kOwnMailServer) {
    // For a provider accountUserName stays false, so the account panel asks only for the password.
    panels.account = true;
    const MailProvider* provider = FindMailProvider(domain);
    panels.providerHints = provider && provider->manual;
    return panels;
  }
  panels.smtpServer = true;
  panels.accountUserName = true;
  panels.account = komunikace.GetBool("SMTP pouzit auth");
  return panels;
}
