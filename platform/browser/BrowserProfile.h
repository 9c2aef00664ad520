#pragma once

#include <QString>

#include <functional>

class QSslCertificate;
class QWebEngineProfile;
template <typename T>
class QList;

// The one browser profile of every browser form: cookies, consents and log-ins given in one
// form are known to the others and kept between runs. It lives in the user's private data
// folder ("CORVINA.TXAAC.WebView2" there, mode 0700), never in the shared temporary folder.
QWebEngineProfile* BrowserProfile();

// The profile's folder; made (mode 0700) by BrowserProfile.
QString BrowserProfileFolder();

// Whether the engine may accept a certificate chain it does not trust. Only tests install a
// hook (their loopback server's authority); without one nothing untrusted is accepted.
using TCertificateTrustHook = std::function<bool(const QList<QSslCertificate>& chain)>;
TCertificateTrustHook SetCertificateTrustHookForTests(TCertificateTrustHook hook);
bool TrustedByTestHook(const QList<QSslCertificate>& chain);
