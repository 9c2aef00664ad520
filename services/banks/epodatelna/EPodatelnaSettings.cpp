#include "services/banks/epodatelna/EPodatelnaSettings.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"

namespace {

AnsiString CmssDefaultServiceUrl() {
  const AnsiString host = ServiceAddress(TServiceId::CmssEPodatelnaHost);
  if (host.empty()) return {};
  return "https://" + host + "/ElectronicRegistryServiceWeb_v01/ElectronicRegistryServiceService";
}

HttpsProxy::Auth EPodatelnaProxyAuth(std::uint32_t scheme) {
  switch (scheme & 0xFF) {
    case 2:
      return HttpsProxy::Auth::Basic;
    case 3:
      return HttpsProxy::Auth::Digest;
    case 4:
      return HttpsProxy::Auth::Ntlm;
    default:
      return HttpsProxy::Auth::None;
  }
}

}  // namespace

std::optional<HttpsProxy> EPodatelnaProxy(TKXDataObject* communication) {
  if (!communication || communication->GetBool("Use WinInet") || !communication->GetBool("Use Proxy"))
    return std::nullopt;
  HttpsProxy proxy;
  proxy.host = communication->GetString("Proxy server").c_str();
  proxy.port = communication->GetWord("Proxy port");
  if (communication->GetBool("Proxy pouzit auth")) {
    proxy.auth = EPodatelnaProxyAuth(communication->GetDword("Proxy auth schema"));
    proxy.user = communication->GetString("Proxy uzivatelske jmeno").c_str();
    proxy.password = communication->GetString("Proxy heslo").c_str();
  }
  return proxy;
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
  settings.helpMailbox = ServiceAddress(TServiceId::CmssHelpMailbox);
  settings.proxy = EPodatelnaProxy(OptionGroup(ogKomunikace));
  return settings;
}

AnsiString EPodatelnaAppraisalId(const AnsiString& personalNumber, const AnsiString& date, const AnsiString& number) {
  const AnsiString year = date.size() < 2 ? date : date.substr(date.size() - 2);
  return personalNumber + "/" + year + "/" + number;
}
