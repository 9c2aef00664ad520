#pragma once

#include <curl/curl.h>

struct HttpsRequest;

// The request's proxy, keep-alive and event log on the transfer's handle; the request must
// outlive the transfer.
void ApplyCurlRequestExtras(CURL* handle, const HttpsRequest& request);
