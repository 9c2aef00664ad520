#pragma once

#include "platform/rtl/system/Exception.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QString;

// Downloads over HTTPS. Every transfer verifies the server's certificate and host name, and
// only "https" addresses are followed (redirects included); a request without a proxy of its own
// goes through the program's proxy (SetProgramProxy), else through the environment's. Transfers
// are made by the transport installed for the whole process, which tests replace.

class ENetError : public Exception {
 public:
  explicit ENetError(AnsiString message) : Exception(std::move(message)) {}
  ENetError(AnsiString message, int curlResult, std::string proxy = {})
      : Exception(std::move(message)), curlResult_(curlResult), proxy_(std::move(proxy)) {}

  // The libcurl result (a CURLcode) that ended the transfer; 0 when the failure had none.
  int CurlResult() const { return curlResult_; }
  // The proxy the transfer went through, "host:port"; empty when it went straight to the server
  // (or through the environment's proxy, which the transport's own words name).
  const std::string& Proxy() const { return proxy_; }

 private:
  int curlResult_ = 0;
  std::string proxy_;
};

// A proxy the user names in the settings, with the scheme by which it asks for the account.
struct HttpsProxy {
  // Any: whichever scheme the proxy asks for, for an account whose scheme is not known.
  enum class Auth { None, Basic, Digest, Ntlm, Any };
  std::string host;
  // 0: the port the host names ("proxy:3128"), else libcurl's default.
  int port = 80;
  Auth auth = Auth::None;
  std::string user;
  std::string password;
};

struct HttpsClientOptions;

struct HttpsRequest {
  std::string url;
  // Extra request header lines, "Name: value" each.
  std::vector<std::string> headers;
  // Off: a redirection fails like any other answer outside 2xx, so that only the address
  // asked for is fetched.
  bool followRedirects = true;
  // Called with the bytes received so far and the total when the server told it (else 0).
  std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
  // A transfer stops with ENetError as soon as this turns true.
  const std::atomic<bool>* cancel = nullptr;
  // Answers larger than this fail, so that a server cannot fill the memory or the disk.
  std::uint64_t maxBytes = 512ull * 1024 * 1024;
  // Set: the request is a POST carrying these bytes; unset: a GET.
  std::optional<std::string> postBody;
  // HTTP basic authentication with this account when the user name is not empty.
  std::string user;
  std::string password;
  // The whole exchange ends with ENetError after this many seconds; 0 leaves it unlimited.
  long timeoutSeconds = 0;
  // Set: the request goes through this proxy; unset: through the program's (ProgramProxy), and
  // without one through the environment's.
  std::optional<HttpsProxy> proxy;
  // Off: the connection is closed after the answer instead of being kept for the next request.
  bool keepAlive = true;
  // Called with the bytes of the posted body sent so far and their total.
  std::function<void(std::uint64_t sent, std::uint64_t total)> onUploadProgress;
  // Called with a line for a log: what the transfer tells of its connection, and the request's
  // and the answer's header lines, without cookies and credentials.
  std::function<void(const std::string& line)> onEvent;
  // A client certificate, the protocol version, the service's own time limits and the upload's
  // progress (HttpsClientTls.h); none for a plain request.
  std::shared_ptr<const HttpsClientOptions> client;
};

// What the server answered, whatever its status.
struct HttpsAnswer {
  long status = 0;
  std::string body;
};

class HttpsTransport {
 public:
  virtual ~HttpsTransport() = default;
  // The body of a successful (2xx) answer; anything else raises ENetError.
  virtual std::string Get(const HttpsRequest& request) = 0;
  // The status and body of any answer, also outside 2xx (a SOAP fault comes with 500); raises
  // ENetError only when no answer came in whole. A transport that can only fetch answers a GET
  // through Get and refuses a POST.
  virtual HttpsAnswer Exchange(const HttpsRequest& request);
};

// Makes the exchange on a worker thread while the calling thread keeps handling its events (a
// window keeps painting); returns or raises what the transport did.
HttpsAnswer ExchangeOnWorker(HttpsTransport& transport, const HttpsRequest& request);
// The same while the user's input is handled too, so that a progress window's cancel button
// works during the exchange; the caller keeps its own state safe from what the user starts
// meanwhile.
HttpsAnswer ExchangeOnWorkerTakingInput(HttpsTransport& transport, const HttpsRequest& request);
// What a wait for the request's answer tells a close of the program that waits for it: the
// server, and that the answer or the time limit ends the wait, not the user.
QString ServerWaitText(const HttpsRequest& request);

// The transport over libcurl. caFile names a bundle of trusted certificates in place of the
// system's; empty uses the system's.
std::unique_ptr<HttpsTransport> MakeCurlTransport(std::string caFile = {});

// The process's transport (libcurl with the system's certificates until another is set).
// Set returns the one it replaces; a null transport restores the default.
std::shared_ptr<HttpsTransport> Https();
std::shared_ptr<HttpsTransport> SetHttpsTransport(std::shared_ptr<HttpsTransport> transport);

// The proxy that stands for the system's proxy settings, which the services use: the one the
// user sets in the program's options, for every request of the process that names none of its
// own. Unset, such requests go through the environment's proxy (http_proxy, https_proxy,
// no_proxy), or straight to the server.
void SetProgramProxy(std::optional<HttpsProxy> proxy);
std::optional<HttpsProxy> ProgramProxy();

// The host and port a transfer reaches the proxy at, by the one rule every client of the
// program's proxy follows: the proxy's port; without one (0), the port the host names
// ("proxy:3128"); else libcurl's default for a proxy, 1080.
struct ProxyEndpoint {
  std::string host;
  int port = 0;
};
ProxyEndpoint ProxyEndpointOf(const HttpsProxy& proxy);
