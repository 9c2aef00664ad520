/*
 * Carries out HTTPS requests with libcurl and holds the transport the process uses. Exchange sets
 * up a fresh handle, runs the transfer on the calling thread and turns a failure into ENetError;
 * Get builds on it and accepts 2xx alone. While the transfer runs, libcurl calls back into Collect
 * and TransferProgress, which share one Transfer on Exchange's stack. Https and SetHttpsTransport
 * hand out and swap the process's transport under a mutex.
 */
#include "HttpsClient.h"
#include "platform/net/CurlClientTls.h"
#include "platform/net/CurlGlobal.h"
#include "platform/net/CurlRequestExtras.h"

#include <curl/curl.h>

#include <mutex>

namespace {

// The state the callbacks work on. Its pointers own nothing, so the request must live until the
// transfer has ended.
struct Transfer {
  const HttpsRequest* request;
  std::string body;
  bool tooLarge = false;
  const CurlClientTls* tls = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* userData) {
  auto& transfer = *static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  // Tested before the bytes are stored, so the body never exceeds maxBytes; an answer of exactly
  // that size passes. Returning 0 makes libcurl fail with a general write error, and tooLarge
  // keeps the real reason.
  if (transfer.body.size() + bytes > transfer.request->maxBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

int TransferProgress(void* userData, curl_off_t total, curl_off_t received, curl_off_t sendTotal, curl_off_t sent) {
  auto& transfer = *static_cast<Transfer*>(userData);
  const HttpsRequest& request = *transfer.request;
  // A result other than 0 makes libcurl abort the transfer, which Exchange then reports like any
  // other failure.
  if (request.cancel && request.cancel->load()) return 1;
  if (request.onProgress) request.onProgress(std::uint64_t(received), std::uint64_t(total));
  if (request.onUploadProgress) request.onUploadProgress(std::uint64_t(sent), std::uint64_t(sendTotal));
  return 0;
}

using CurlHeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void AppendHeaderLine(CurlHeaderList& headers, const std::string& line) {
  curl_slist* appended = curl_slist_append(headers.get(), line.c_str());
  if (!appended) throw ENetError("HTTPS: the transfer cannot be prepared");
  // curl_slist_append returns the head of the extended list, often the pointer already held.
  // Without the release, reset would free the list it is about to keep; after a failed append the
  // old list stays owned.
  headers.release();
  headers.reset(appended);
}

class CurlTransport : public HttpsTransport {
 public:
  // The global set-up has to come before the first handle is made.
  explicit CurlTransport(std::string caFile) : caFile_(std::move(caFile)) { EnsureCurlGlobalInit(); }

  std::string Get(const HttpsRequest& request) override {
    HttpsAnswer answer = Exchange(request);
    // With redirects switched off, a 3xx answer ends here as an error as well. The libcurl code is
    // set by hand, because the transfer itself succeeded.
    if (answer.status < 200 || answer.status > 299)
      throw ENetError("HTTPS: the server answered " + std::to_string(answer.status), CURLE_HTTP_RETURNED_ERROR);
    return std::move(answer.body);
  }

  HttpsAnswer Exchange(const HttpsRequest& request) override {
    // A handle must not be used by two threads at once; one for each exchange lets several run
    // side by side. The unique_ptr frees it on every throw below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw ENetError("HTTPS: the transfer cannot be prepared");
    Transfer transfer{&request, {}};
    char error[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    // The sixth redirect in a row makes the transfer fail, which ends redirect loops.
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate match the host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // This sets the lowest version allowed; a newer one may still be agreed.
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!caFile_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caFile_.c_str());
    CurlHeaderList headers(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers) AppendHeaderLine(headers, header);
    if (request.postBody) {
      curl_easy_setopt(handle, CURLOPT_POST, 1L);
      // libcurl does not copy these bytes but reads them from the request during the transfer. The
      // size is given explicitly, so a body with zero bytes goes out whole.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.postBody->data());
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.postBody->size()));
      // The body goes at once: no "Expect: 100-continue" round trip that a server may not answer.
      AppendHeaderLine(headers, "Expect:");
    }
    if (!request.user.empty()) {
      curl_easy_setopt(handle, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
      curl_easy_setopt(handle, CURLOPT_USERNAME, request.user.c_str());
      curl_easy_setopt(handle, CURLOPT_PASSWORD, request.password.c_str());
    }
    if (request.timeoutSeconds > 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT, request.timeoutSeconds);
    // Fetched once and kept: the error below then names the proxy really used, even if another
    // thread changes the program's proxy meanwhile.
    const std::optional<HttpsProxy> proxy = EffectiveProxy(request);
    ApplyCurlRequestExtras(handle, request, proxy);
    // Set after the last append, "Expect:" included. The list is not copied, so headers must live
    // until the transfer is over.
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled server must not hold a worker thread for ever: under 1 byte/s for a minute ends it.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    // Keeps libcurl from using signals for its timeouts, which would be dangerous in a program
    // with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, TransferProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line neither the progress functions nor
    // cancel would work.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // Comes after the time limits above, because the request's client options may replace the 30
    // and 60 seconds with their own.
    const CurlClientTls tls(handle, request);
    transfer.tls = &tls;
    const CURLcode code = curl_easy_perform(handle);
    // The error buffer stays empty when libcurl has nothing specific to say; its general text for
    // the code then steps in.
    tls.CheckOutcome(code, error[0] ? error : curl_easy_strerror(code));
    // Has to precede the general check, which would report the refusal by Collect as a mere write
    // error.
    if (transfer.tooLarge) throw ENetError("HTTPS: the answer is too large", CURLE_FILESIZE_EXCEEDED);
    if (code != CURLE_OK) {
      // A proxy that refuses the tunnel answers its own status; the server was never reached.
      long tunnel = 0;
      curl_easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &tunnel);
      // A proxy that answers CONNECT with 407, for example, turns the failure into CURLE_PROXY.
      // Without such an answer tunnel stays 0 and libcurl's code is kept, as it is when the proxy
      // came from the environment.
      const CURLcode failure = proxy && tunnel >= 300 ? CURLE_PROXY : code;
      throw ENetError(std::string("HTTPS: ") + (error[0] ? error : curl_easy_strerror(code)), failure,
                      proxy ? ProxyName(*proxy) : std::string());
    }
    HttpsAnswer answer;
    // After redirects this is the status of the last answer.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
    answer.body = std::move(transfer.body);
    return answer;
  }

 private:
  std::string caFile_;
};

std::mutex transportMutex;
// Callers must hold transportMutex while they use the reference.
std::shared_ptr<HttpsTransport>& Installed() {
  static std::shared_ptr<HttpsTransport> transport;
  return transport;
}

}  // namespace

std::unique_ptr<HttpsTransport> MakeCurlTransport(std::string caFile) {
  return std::make_unique<CurlTransport>(std::move(caFile));
}

std::shared_ptr<HttpsTransport> Https() {
  std::lock_guard lock(transportMutex);
  std::shared_ptr<HttpsTransport>& transport = Installed();
  // The default is made on first use. The caller gets a share of the ownership, so a transport
  // replaced during a transfer lives on until that caller lets go.
  if (!transport) transport = MakeCurlTransport();
  return transport;
}

std::shared_ptr<HttpsTransport> SetHttpsTransport(std::shared_ptr<HttpsTransport> transport) {
  std::lock_guard lock(transportMutex);
  // This is null if no transport was in use yet. Passing it back later is still right, since null
  // makes the next Https call build the default.
  std::shared_ptr<HttpsTransport> previous = std::move(Installed());
  Installed() = std::move(transport);
  return previous;
}
