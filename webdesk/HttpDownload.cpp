#include "webdesk/HttpDownload.h"

#include "platform/net/HttpsClient.h"
#include "platform/net/WinInetErrors.h"

namespace {

// A failure that libcurl did not report (a transport without it) still has to read as one.
constexpr int kCurlFailureWithoutCode = 2;  // CURLE_FAILED_INIT

}  // namespace

bool HttpGetToStream(const AnsiString& address, TMemoryStream& stream, std::uint32_t* errorCode) {
  HttpsRequest request;
  request.url = address;
  // The sites have always seen this agent; nothing that passes a cache may answer.
  request.headers = {"User-Agent: imaged", "Cache-Control: no-cache", "Pragma: no-cache"};
  request.maxBytes = kHttpDownloadLimit;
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
