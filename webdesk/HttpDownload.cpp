#include "webdesk/HttpDownload.h"

#include "platform/net/HttpsClient.h"
#include "platform/net/WinInetErrors.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QNetworkProxy>

#include <optional>

namespace {

// A failure that libcurl did not report (a transport without it) still has to read as one.
constexpr int kCurlFailureWithoutCode = 2;  // CURLE_FAILED_INIT

// The session's proxy: the one the program sets for its whole process from its options (Qt's
// application proxy), which this library's own copy of the network layer does not see otherwise.
std::optional<HttpsProxy> SessionProxy() {
  const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
  if (proxy.type() != QNetworkProxy::HttpProxy || proxy.hostName().isEmpty()) return std::nullopt;
  HttpsProxy session;
  session.host = QStringToAnsi(proxy.hostName());
  session.port = proxy.port();
  if (!proxy.user().isEmpty()) {
    session.auth = HttpsProxy::Auth::Any;
    session.user = QStringToAnsi(proxy.user());
    session.password = QStringToAnsi(proxy.password());
  }
  return session;
}

}  // namespace

bool HttpGetToStream(const AnsiString& address, TMemoryStream& stream, std::uint32_t* errorCode) {
  HttpsRequest request;
  request.url = address;
  // The sites have always seen this agent; nothing that passes a cache may answer.
  request.headers = {"User-Agent: imaged", "Cache-Control: no-cache", "Pragma: no-cache"};
  request.maxBytes = kHttpDownloadLimit;
  request.proxy = SessionProxy();
  std::string body;
  try {
    body = Https()->Get(request);
  } catch (const ENetError& error) {
    const int curlResult = error.CurlResult() != 0 ? error.CurlResult() : kCurlFailureWithoutCode;
    if (errorCode) *errorCode = WinInetErrorFromCurl(curlResult);
    return false;
  }
  stream.Seek(0, soEnd);
  stream.WriteBuffer(body.data(), body.size());
  return true;
}
