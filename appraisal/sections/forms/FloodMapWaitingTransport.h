#pragma once

#include "platform/net/HttpsClient.h"

// A transport that makes each transfer of another on a worker thread while the window keeps
// painting; the user's input waits until the answer is there.
class TFloodMapWaitingTransport : public HttpsTransport {
 public:
  explicit TFloodMapWaitingTransport(HttpsTransport& transport) : transport_(transport) {}
  std::string Get(const HttpsRequest& request) override;

 private:
  HttpsTransport& transport_;
};
