#include "services/cadastre/forms/BrowserProxy.h"

#include "appraisal/document/options/CommunicationProxy.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Qt.h"

QNetworkProxy ViewerProxyFromOptions(TKXDataObject* communication) {
  if (!communication || !communication->GetBool("Use Proxy")) return QNetworkProxy(QNetworkProxy::NoProxy);
  QNetworkProxy proxy(QNetworkProxy::HttpProxy);
  proxy.setHostName(AnsiToQString(communication->GetString("Proxy server").c_str()));
  proxy.setPort(communication->GetWord("Proxy port"));
  if (communication->GetBool("Proxy pouzit auth")) {
    const QString user = AnsiToQString(communication->GetString("Proxy uzivatelske jmeno").c_str());
    const QString password = AnsiToQString(communication->GetString("Proxy heslo").c_str());
    if (!user.isEmpty()) proxy.setUser(user);
    if (!password.isEmpty()) proxy.setPassword(password);
  }
  return proxy;
}

void ApplyViewerProxy(TKXDataObject* communication) {
  QNetworkProxy::setApplicationProxy(ViewerProxyFromOptions(communication));
  ApplyCommunicationProxy(communication);
}
