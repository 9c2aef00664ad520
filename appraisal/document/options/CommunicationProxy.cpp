/*
 * Translates the communication options into the proxy description of the HTTPS client.
 * CommunicationProxy reads the group afresh on each call and keeps nothing, so changed options
 * take effect only once ApplyCommunicationProxy is called again.
 */
#include "appraisal/document/options/CommunicationProxy.h"

#include "core/data/KXDataObject.h"

namespace {

constexpr std::uint16_t kEmptyProxyPort = 0xFFFF;

HttpsProxy::Auth ProxyAuthOfScheme(std::uint32_t scheme) {
  // Only the low byte selects the scheme: 0x0102 counts as 2 and gives Basic.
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

std::optional<HttpsProxy> CommunicationProxy(TKXDataObject* communication) {
  if (!communication || !communication->GetBool("Use Proxy")) return std::nullopt;
  HttpsProxy proxy;
  proxy.host = communication->GetString("Proxy server").c_str();
  // A port left empty (the word's empty value) leaves the port to the address or the default.
  const std::uint16_t port = communication->GetWord("Proxy port");
  proxy.port = port == kEmptyProxyPort ? 0 : port;
  if (communication->GetBool("Proxy pouzit auth")) {
    proxy.auth = ProxyAuthOfScheme(communication->GetDword("Proxy auth schema"));
    proxy.user = communication->GetString("Proxy uzivatelske jmeno").c_str();
    proxy.password = communication->GetString("Proxy heslo").c_str();
  }
  return proxy;
}

// An empty result is passed on as well, so switching the proxy off also reaches SetProgramProxy.
void ApplyCommunicationProxy(TKXDataObject* communication) { SetProgramProxy(CommunicationProxy(communication)); }
