#pragma once

#include <curl/curl.h>

#include <memory>

struct HttpsRequest;

// The client-certificate side of one libcurl transfer: sets the request's client options on the
// handle and watches the handshake for the server's request of a certificate.
class CurlClientTls {
 public:
  CurlClientTls(CURL* handle, const HttpsRequest& request);
  CurlClientTls(const CurlClientTls&) = delete;
  CurlClientTls& operator=(const CurlClientTls&) = delete;

  // Raises ENetClientCertificateNeeded when the transfer failed after the server had asked for
  // a certificate that the request did not carry; otherwise does nothing.
  void CheckOutcome(CURLcode code, const char* errorText) const;

 private:
  const HttpsRequest& request_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> connectTo_{nullptr, curl_slist_free_all};
  bool certificateAsked_ = false;
};
