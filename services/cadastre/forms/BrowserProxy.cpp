/*
 * Turns the communication options into the proxy of Qt's network classes. ApplyViewerProxy sets it
 * for the whole application and then passes the same options to ApplyCommunicationProxy for the
 * other transfers.
 */
#include "services/cadastre/forms/BrowserProxy.h"

#include "appraisal/document/options/CommunicationProxy.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Qt.h"

QNetworkProxy ViewerProxyFromOptions(TKXDataObject* communication) {
  const std::optional<HttpsProxy> options = CommunicationProxy(communication);
  // NoProxy asks for a direct connection; a default-constructed QNetworkProxy would leave the
  // choice to Qt's settings.
  if (!options) return QNetworkProxy(QNetworkProxy::NoProxy);
  // The same host and port as the program's other transfers: an empty port is none.
  const ProxyEndpoint endpoint = ProxyEndpointOf(*options);
  QNetworkProxy proxy(QNetworkProxy::HttpProxy);
  proxy.setHostName(AnsiToQString(endpoint.host.c_str()));
  proxy.setPort(quint16(endpoint.port));
  if (communication->GetBool("Proxy pouzit auth")) {
    const QString user = AnsiToQString(communication->GetString("Proxy uzivatelske jmeno").c_str());
    const QString password = AnsiToQString(communication->GetString("Proxy heslo").c_str());
    // An empty name or password is not set, so the proxy object keeps its own empty value.
    if (!user.isEmpty()) proxy.setUser(user);
    if (!password.isEmpty()) proxy.setPassword(password);
  }
  return proxy;
}

void ApplyViewerProxy(TKXDataObject* communication) {
  QNetworkProxy::setApplicationProxy(ViewerProxyFromOptions(communication));
  ApplyCommunicationProxy(communication);
}
