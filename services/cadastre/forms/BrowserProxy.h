#pragma once

#include <QNetworkProxy>

class TKXDataObject;

// The proxy of the options "Komunikace" for the program's own downloads and browsers: "Proxy
// server" and "Proxy port" at the host and port the program's other transfers use
// (ProxyEndpointOf: an empty port is none), and with "Proxy pouzit auth" the
// user name and password (each only when not empty; the password comes from the secret store
// through the options and is never written anywhere). Without "Use Proxy": direct access.
QNetworkProxy ViewerProxyFromOptions(TKXDataObject* communication);

// Makes it the proxy of the whole program: of its browsers and downloads, and of every request
// of its services that uses the system's proxy settings (ApplyCommunicationProxy). The
// platform's browser-emulation switch that went with this setting has no counterpart here: the
// program's browser is always current.
void ApplyViewerProxy(TKXDataObject* communication);
