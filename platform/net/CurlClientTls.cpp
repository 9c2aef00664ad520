/*
 * Applies a request's client options to a libcurl handle and finds out whether the server asked
 * for a client certificate. The constructor registers a hook that libcurl runs on the SSL context;
 * the hook stores the address of certificateAsked_ there, and the OpenSSL callback sets the flag
 * through it. CheckOutcome reads the flag after the transfer. The object must therefore stay in
 * place until the transfer has ended.
 */
#include "platform/net/CurlClientTls.h"

#include "platform/net/HttpsClientTls.h"

#include <openssl/ssl.h>

namespace {

// The slot of an SSL context that points at its transfer's "certificate asked" flag.
int CertificateAskedSlot() {
  // Each call of the OpenSSL function hands out a new index. The static keeps one for the process,
  // so that writer and reader use the same slot.
  static const int slot = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return slot;
}

// OpenSSL calls this only when the server asks for a certificate and none was set; sending none
// lets the handshake go on, so that the server's refusal comes as its own failure.
int NoteCertificateAsked(SSL* ssl, X509**, EVP_PKEY**) {
  if (auto* asked = static_cast<bool*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), CertificateAskedSlot())))
    *asked = true;
  return 0;
}

CURLcode WatchCertificateRequest(CURL*, void* context, void* asked) {
  auto* ssl = static_cast<SSL_CTX*>(context);
  SSL_CTX_set_ex_data(ssl, CertificateAskedSlot(), asked);
  SSL_CTX_set_client_cert_cb(ssl, NoteCertificateAsked);
  // Any other result would make libcurl give up the connection.
  return CURLE_OK;
}

std::size_t PassHeaderLine(char* data, std::size_t size, std::size_t count, void* options) {
  // libcurl does not end the data with a null character, so the length must be passed. Returning
  // fewer bytes than it handed over would abort the transfer.
  static_cast<const HttpsClientOptions*>(options)->onHeaderLine(std::string(data, size * count));
  return size * count;
}

}  // namespace

CurlClientTls::CurlClientTls(CURL* handle, const HttpsRequest& request) : request_(request) {
  // Set before the early return below, so that a request without client options is watched too.
  curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, WatchCertificateRequest);
  curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &certificateAsked_);
  const HttpsClientOptions* options = request.client.get();
  if (!options) return;
  if (!options->pkcs12.empty()) {
    // The copy flag makes libcurl keep its own bytes, so the local blob may go out of scope before
    // the transfer.
    curl_blob certificate{const_cast<char*>(options->pkcs12.data()), options->pkcs12.size(), CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_SSLCERT_BLOB, &certificate);
    curl_easy_setopt(handle, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(handle, CURLOPT_KEYPASSWD, options->pkcs12Password.c_str());
  }
  if (options->onHeaderLine) {
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, PassHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, const_cast<HttpsClientOptions*>(options));
  }
  if (options->http10) curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
  // This and the stall time below replace values already on the handle, so the constructor must
  // run after the general defaults are set.
  if (options->connectTimeoutSeconds > 0) curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options->connectTimeoutSeconds);
  for (const std::string& mapping : options->connectTo) {
    curl_slist* appended = curl_slist_append(connectTo_.get(), mapping.c_str());
    // On failure the old list is untouched and still owned by connectTo_. On success the same head
    // usually comes back, so it is released first; a plain reset would free the list just
    // extended.
    if (!appended) throw ENetError("HTTPS: the transfer cannot be prepared");
    connectTo_.release();
    connectTo_.reset(appended);
  }
  // libcurl keeps only the pointer, which is why the list is a member and not a local.
  if (connectTo_) curl_easy_setopt(handle, CURLOPT_CONNECT_TO, connectTo_.get());
  if (options->stallTimeoutSeconds > 0) curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, options->stallTimeoutSeconds);
}

void CurlClientTls::CheckOutcome(CURLcode code, const char* errorText) const {
  // A server may ask for a certificate and still accept a client without one, so a successful
  // transfer raises nothing.
  if (code == CURLE_OK || !certificateAsked_) return;
  const HttpsClientOptions* options = request_.client.get();
  // A certificate was configured, so the failure has another cause and is left to the caller's own
  // handling.
  if (options && !options->pkcs12.empty()) return;
  throw ENetClientCertificateNeeded(std::string("HTTPS: the server asks for a client certificate (") + errorText + ")",
                                    CURLE_SSL_CLIENTCERT);
}
