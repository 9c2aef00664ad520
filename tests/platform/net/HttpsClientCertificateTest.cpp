#include "platform/net/HttpsClientTls.h"

#include "tests/support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A service reached on port 443 that knows its clients by their certificates, played by the
// loopback server.
class HttpsClientCertificateTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running() || LocalHttpsServer::ClientPkcs12().empty())
      GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
    server_->SetHandler(nullptr);
    server_->SetClientCertificates(LocalHttpsServer::ClientCertificates::Require);
    server_->Serve("/soap", "<ok/>");
    transport_ = MakeCurlTransport(server_->CaFile());
  }
  void TearDown() override {
    if (server_) server_->SetClientCertificates(LocalHttpsServer::ClientCertificates::Ignore);
  }

  // A POST to the service's port 443, which the connection finds on the server's own port.
  HttpsRequest Post(bool withCertificate) const {
    const std::string root = server_->Url("");
    auto options = std::make_shared<HttpsClientOptions>();
    options->connectTo = {"127.0.0.1:443:127.0.0.1:" + root.substr(root.rfind(':') + 1)};
    options->http10 = true;
    if (withCertificate) {
      options->pkcs12 = LocalHttpsServer::ClientPkcs12();
      options->pkcs12Password = "heslo";
    }
    HttpsRequest request;
    request.url = "https://127.0.0.1/soap";
    request.postBody = std::string(100000, 'x');
    request.client = options;
    return request;
  }

  std::unique_ptr<HttpsTransport> transport_;
};

TEST_F(HttpsClientCertificateTest, TheServersRequestForACertificateIsToldApart) {
  try {
    transport_->Exchange(Post(false));
    FAIL() << "the server refuses a client without a certificate";
  } catch (const ENetClientCertificateNeeded& needed) {
    EXPECT_EQ(needed.CurlResult(), 98);  // CURLE_SSL_CLIENTCERT
  }
  // A server that is not trusted fails as such, though it asks for a certificate too.
  try {
    MakeCurlTransport()->Exchange(Post(false));
    FAIL() << "the server's certificate is not trusted";
  } catch (const ENetClientCertificateNeeded&) {
    FAIL() << "the handshake ended before the server asked";
  } catch (const ENetError& error) {
    EXPECT_EQ(error.CurlResult(), 60);  // CURLE_PEER_FAILED_VERIFICATION
  }
}

TEST_F(HttpsClientCertificateTest, TheCertificateGoesFromMemoryAsHttp10WithTheUploadsProgress) {
  HttpsRequest request = Post(true);
  std::uint64_t sent = 0;
  std::uint64_t total = 0;
  request.onUploadProgress = [&](std::uint64_t bytes, std::uint64_t of) {
    EXPECT_GE(bytes, sent);
    sent = bytes;
    total = of;
  };
  const HttpsAnswer answer = transport_->Exchange(request);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "<ok/>");
  EXPECT_EQ(sent, 100000u);
  EXPECT_EQ(total, 100000u);
  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].line, "POST /soap HTTP/1.0");
  EXPECT_EQ(requests[0].clientCertificate, "Taxaro Test Client");
  EXPECT_EQ(requests[0].Header("Host"), "127.0.0.1");

  HttpsRequest wrongPassword = Post(true);
  auto wrong = std::make_shared<HttpsClientOptions>(*wrongPassword.client);
  wrong->pkcs12Password = "jine";
  wrongPassword.client = wrong;
  EXPECT_THROW(transport_->Exchange(wrongPassword), ENetError);
}

TEST_F(HttpsClientCertificateTest, AnswersWithoutLengthOrSlowArriveWhole) {
  server_->SetClientCertificates(LocalHttpsServer::ClientCertificates::Ignore);
  server_->ServePage("/soap", {std::string(5000, 'a'), 200, "text/xml", 0, true, 0});
  EXPECT_EQ(transport_->Exchange(Post(false)).body, std::string(5000, 'a'));
  server_->ServePage("/soap", {std::string(3000, 'b'), 200, "text/xml", 0, false, 200});
  EXPECT_EQ(transport_->Exchange(Post(false)).body, std::string(3000, 'b'));
}

}  // namespace
