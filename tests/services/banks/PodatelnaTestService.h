#pragma once

// The mortgage bank's iPodatelna played by the loopback HTTPS server: the bank settings name it
// as the test service (with a scheme and a port that do not count), and the process's transport
// trusts the server's authority and finds the service's port 443 on the server's own port.

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/net/HttpsClientTls.h"
#include "tests/support/LocalHttpsServer.h"

#include <memory>
#include <string>

namespace banktest {

class PodatelnaTestService {
 public:
  PodatelnaTestService() {
    if (!server_.Running()) return;
    TKXDataObject& banks = *OptionGroup(ogBanky);
    banks.SetBool("HB.IsTestovaciPodatelna", true);
    banks.SetString("HB.Adresa webove sluzby", "http://127.0.0.1:8080/soap/ipodatelnaconnector.asmx");
    TrustTheServer(true);
  }
  ~PodatelnaTestService() {
    if (!server_.Running()) return;
    SetHttpsTransport(previous_);
    OptionGroup(ogBanky)->SetBool("HB.IsTestovaciPodatelna", false);
  }
  PodatelnaTestService(const PodatelnaTestService&) = delete;
  PodatelnaTestService& operator=(const PodatelnaTestService&) = delete;

  bool Running() const { return server_.Running() && !LocalHttpsServer::ClientPkcs12().empty(); }
  LocalHttpsServer& Server() { return server_; }

  // Off: the transport trusts only the system's authorities, which never signed the server.
  void TrustTheServer(bool trusted) {
    const std::string root = server_.Url("");
    std::shared_ptr<HttpsTransport> previous = SetHttpsTransport(std::make_shared<LoopbackTransport>(
        trusted ? server_.CaFile() : std::string(), "127.0.0.1:443:127.0.0.1:" + root.substr(root.rfind(':') + 1)));
    if (!installed_) previous_ = std::move(previous);
    installed_ = true;
  }

 private:
  class LoopbackTransport : public HttpsTransport {
   public:
    LoopbackTransport(const std::string& caFile, std::string mapping)
        : curl_(MakeCurlTransport(caFile)), mapping_(std::move(mapping)) {}
    std::string Get(const HttpsRequest& request) override { return curl_->Get(Mapped(request)); }
    HttpsAnswer Exchange(const HttpsRequest& request) override { return curl_->Exchange(Mapped(request)); }

   private:
    HttpsRequest Mapped(HttpsRequest request) const {
      auto options = request.client ? std::make_shared<HttpsClientOptions>(*request.client)
                                    : std::make_shared<HttpsClientOptions>();
      options->connectTo = {mapping_};
      request.client = std::move(options);
      return request;
    }

    std::unique_ptr<HttpsTransport> curl_;
    std::string mapping_;
  };

  LocalHttpsServer server_;
  std::shared_ptr<HttpsTransport> previous_;
  bool installed_ = false;
};

}  // namespace banktest
