#pragma once

#include "platform/net/HttpsClient.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a request to a service that knows its clients by their certificates takes beyond a
// plain one: the certificate, the protocol version and the service's own time limits, and the
// bytes sent so far.
struct HttpsClientOptions {
  // The client certificate with its key as PKCS#12 bytes, handed to the TLS library in memory
  // (the key never touches the disk); empty: no certificate.
  std::string pkcs12;
  std::string pkcs12Password;
  // The request goes as HTTP/1.0.
  bool http10 = false;
  // Seconds to establish the connection; 0 keeps the transport's own.
  long connectTimeoutSeconds = 0;
  // Seconds the exchange may pass without a byte moving (a server that works long on a large
  // request before it answers); 0 keeps the transport's own.
  long stallTimeoutSeconds = 0;
  // Called with each header line of the answer as it arrives, line break included.
  std::function<void(const std::string& line)> onHeaderLine;
  // Connections to "HOST:PORT" go to another place ("HOST:PORT:OTHER-HOST:OTHER-PORT"), so that a
  // test server on a loopback port answers for a service that the program reaches on port 443.
  std::vector<std::string> connectTo;
};

// The server asked for a client certificate and the request carried none (or one it did not
// take before the handshake ended): the caller can let the user choose one and send again.
class ENetClientCertificateNeeded : public ENetError {
 public:
  ENetClientCertificateNeeded(AnsiString message, int curlResult) : ENetError(std::move(message), curlResult) {}
};
