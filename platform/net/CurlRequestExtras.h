#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

struct HttpsProxy;
struct HttpsRequest;

// The proxy the request goes through: its own, else the program's; none leaves it to the
// environment.
std::optional<HttpsProxy> EffectiveProxy(const HttpsRequest& request);

// "host:port" as a failure names the proxy.
std::string ProxyName(const HttpsProxy& proxy);

// The proxy, keep-alive and event log on the transfer's handle; the request must outlive the
// transfer.
void ApplyCurlRequestExtras(CURL* handle, const HttpsRequest& request, const std::optional<HttpsProxy>& proxy);
