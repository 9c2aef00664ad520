/*
 * Gathers the values for a sending from two option groups and the build's service addresses. A
 * blank service address in the bank group falls back to one made from the configured host. A
 * missing group is no error: its values stay empty and the fallback still applies.
 */
#include "services/banks/epodatelna/EPodatelnaSettings.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/CommunicationProxy.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "services/banks/epodatelna/EPodatelnaMailboxes.h"

namespace {

AnsiString CmssDefaultServiceUrl() {
  const AnsiString host = ServiceAddress(TServiceId::CmssEPodatelnaHost);
  // Without this check an unconfigured host would give an address that is not empty yet names no
  // server.
  if (host.empty()) return {};
  return "https://" + host + "/ElectronicRegistryServiceWeb_v01/ElectronicRegistryServiceService";
}

}  // namespace

std::optional<HttpsProxy> EPodatelnaProxy(TKXDataObject* communication) {
  if (!communication || communication->GetBool("Use WinInet")) return std::nullopt;
  return CommunicationProxy(communication);
}

TEPodatelnaSettings ReadEPodatelnaSettings() {
  TEPodatelnaSettings settings;
  if (TKXDataObject* banks = OptionGroup(ogBanky)) {
    settings.personalNumber = banks->GetString("CMSS.Osobni cislo").c_str();
    settings.certificateName = banks->GetString("CMSS.Nazev certifikatu").c_str();
    settings.serviceUrl = banks->GetString("CMSS.Adresa webove sluzby").c_str();
  }
  if (settings.serviceUrl.empty()) settings.serviceUrl = CmssDefaultServiceUrl();
  settings.namespaceHost = ServiceAddress(TServiceId::CmssNamespaceHost);
  settings.helpMailbox = ServiceAddress(kCmssHelpMailbox.key);
  settings.proxy = EPodatelnaProxy(OptionGroup(ogKomunikace));
  return settings;
}

AnsiString EPodatelnaAppraisalId(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number) {
  // A date ending in "2024" gives "24"; one shorter than two characters is taken whole, as the
  // subtraction would wrap below zero.
  const AnsiString year = date.size() < 2 ? date : date.substr(date.size() - 2);
  return personalNumber + "/" + year + "/" + number;
}
