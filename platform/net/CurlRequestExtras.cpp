/*
 * Chooses the proxy of a request and sets it, the connection reuse and the event log on a libcurl
 * handle. A request's own proxy wins over the program's, which is shared by all threads behind a
 * mutex and handed out as a copy. With neither, the handle's proxy options stay unset and libcurl
 * looks at the environment. For the log, libcurl's debug data is cut into lines, and the values of
 * credential headers and account names are masked before onEvent sees them.
 */
#include "platform/net/CurlRequestExtras.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include "platform/net/HttpsClient.h"

namespace {

// Guards programProxy; the lock is held just for the copy or the move, never during a transfer.
std::mutex programProxyMutex;
std::optional<HttpsProxy> programProxy;

long CurlProxyAuth(HttpsProxy::Auth auth) {
  switch (auth) {
    case HttpsProxy::Auth::Basic:
      return long(CURLAUTH_BASIC);
    case HttpsProxy::Auth::Digest:
      return long(CURLAUTH_DIGEST);
    case HttpsProxy::Auth::Ntlm:
      return long(CURLAUTH_NTLM);
    case HttpsProxy::Auth::Any:
      return long(CURLAUTH_ANY);
    case HttpsProxy::Auth::None:
      break;
  }
  return long(CURLAUTH_NONE);
}

// Header lines that carry credentials or a session: a log names them without their value.
bool IsSecretHeaderLine(std::string_view line) {
  // Header names are case-insensitive, so the comparison uses lower case. A line without ":" is
  // compared whole.
  std::string name(line.substr(0, line.find(':')));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name == "authorization" || name == "proxy-authorization" || name == "cookie" || name == "set-cookie";
}

void ReportCurlEvent(const HttpsRequest& request, curl_infotype type, std::string_view data) {
  const char* direction = type == CURLINFO_HEADER_OUT ? "> " : type == CURLINFO_HEADER_IN ? "< " : "* ";
  // One call may bring several lines, such as the whole head of the request. Blank lines are
  // dropped, and a last line without a line break is still reported.
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      // libcurl names the account it authenticates with ("... with user 'name'").
      const std::size_t account = type == CURLINFO_TEXT ? line.find(" with user ") : std::string_view::npos;
      // "Authorization: Basic abc" in the request is logged as "> Authorization: ***". libcurl's
      // own remarks are no header lines and are checked for the account name instead.
      if (IsSecretHeaderLine(line) && type != CURLINFO_TEXT)
        request.onEvent(direction + std::string(line.substr(0, line.find(':'))) + ": ***");
      else if (account != std::string_view::npos)
        request.onEvent(direction + std::string(line.substr(0, account)) + " with user ***");
      else
        request.onEvent(direction + std::string(line));
    }
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
}

int CurlEventCallback(CURL*, curl_infotype type, char* data, std::size_t size, void* userData) {
  // The other types carry bodies and raw TLS bytes, which do not belong in a log.
  if (type == CURLINFO_TEXT || type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT)
    ReportCurlEvent(*static_cast<const HttpsRequest*>(userData), type, std::string_view(data, size));
  return 0;
}

}  // namespace

std::optional<HttpsProxy> EffectiveProxy(const HttpsRequest& request) {
  return request.proxy ? request.proxy : ProgramProxy();
}

ProxyEndpoint ProxyEndpointOf(const HttpsProxy& proxy) {
  // With a port of its own the host is taken as it stands, even if it contains a colon.
  if (proxy.port > 0) return {proxy.host, proxy.port};
  const std::size_t colon = proxy.host.rfind(':');
  const std::string digits = colon == std::string::npos ? std::string() : proxy.host.substr(colon + 1);
  // The order of the tests matters: at most five characters, all digits, and only then stoi, which
  // so can neither throw nor overflow. "proxy:3128" gives "proxy" and 3128; "proxy:70000" is out
  // of range and keeps its whole text with 1080; in "[::1]" the last colon belongs to the address,
  // as the "]" after it shows.
  const bool named = !digits.empty() && digits.size() <= 5 && proxy.host.find(']', colon) == std::string::npos &&
                     digits.find_first_not_of("0123456789") == std::string::npos && std::stoi(digits) > 0 &&
                     std::stoi(digits) <= 65535;
  if (named) return {proxy.host.substr(0, colon), std::stoi(digits)};
  return {proxy.host, 1080};
}

std::string ProxyName(const HttpsProxy& proxy) {
  // With port 0 the host may already name the port, so nothing is added: "proxy:3128" stays as it
  // is.
  return proxy.port > 0 ? proxy.host + ":" + std::to_string(proxy.port) : proxy.host;
}

void ApplyCurlRequestExtras(CURL* handle, const HttpsRequest& request, const std::optional<HttpsProxy>& effective) {
  if (effective) {
    const HttpsProxy& proxy = *effective;
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.host.c_str());
    // Port 0 leaves the option unset, so that a port written in the host text takes effect.
    if (proxy.port > 0) curl_easy_setopt(handle, CURLOPT_PROXYPORT, long(proxy.port));
    // A proxy the user names holds for every server: the environment's bypass list does not.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    if (proxy.auth != HttpsProxy::Auth::None) {
      curl_easy_setopt(handle, CURLOPT_PROXYAUTH, CurlProxyAuth(proxy.auth));
      curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
      curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
  }
  if (!request.keepAlive) {
    // The first option closes the connection after use, the second keeps the transfer from taking
    // one that is already open.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
  }
  if (request.onEvent) {
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, CurlEventCallback);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &request);
    // libcurl calls the debug function only in verbose mode. The request goes in by address, so a
    // temporary copy must not be passed.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
  }
}

// An empty value removes the program's proxy. Transfers already set up are not affected, since
// they work with their own copy.
void SetProgramProxy(std::optional<HttpsProxy> proxy) {
  std::lock_guard lock(programProxyMutex);
  programProxy = std::move(proxy);
}

std::optional<HttpsProxy> ProgramProxy() {
  std::lock_guard lock(programProxyMutex);
  return programProxy;
}
