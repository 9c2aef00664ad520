#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "tests/support/LocalHttpsServer.h"

namespace {

// The proxy, the log's events, the upload's progress and the time-out told apart, against the
// loopback server.
class HttpsRequestExtrasTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
    server_->SetHandler(nullptr);
    transport_ = MakeCurlTransport(server_->CaFile());
  }

  HttpsRequest PostOf(const std::string& body) const {
    HttpsRequest request;
    request.url = server_->Url("/soap");
    request.postBody = body;
    return request;
  }

  // The ENetError the exchange raised; a test fails when none came.
  ENetError FailureOf(const HttpsRequest& request) const {
    try {
      transport_->Exchange(request);
    } catch (const ENetError& error) {
      return error;
    }
    ADD_FAILURE() << "the exchange did not fail";
    return ENetError("none");
  }

  std::unique_ptr<HttpsTransport> transport_;
};

TEST_F(HttpsRequestExtrasTest, TheLogHearsTheExchangeWithoutCredentialsOrCookies) {
  server_->Serve("/soap", "<ok/>");
  HttpsRequest request = PostOf("<request/>");
  request.user = "znalec";
  request.password = "tajne-heslo";
  request.headers = {"Cookie: session=tajna-relace", "SOAPAction: urn:a"};
  request.keepAlive = false;
  std::vector<std::string> lines;
  request.onEvent = [&](const std::string& line) { lines.push_back(line); };
  EXPECT_EQ(transport_->Exchange(request).body, "<ok/>");
  const auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  EXPECT_TRUE(has("> POST /soap HTTP/1.1"));
  EXPECT_TRUE(has("> SOAPAction: urn:a"));
  EXPECT_TRUE(has("> Authorization: ***"));
  EXPECT_TRUE(has("> Cookie: ***"));
  EXPECT_TRUE(has("< HTTP/1.1 200 OK"));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("tajne-heslo"), std::string::npos) << line;
    EXPECT_EQ(line.find("tajna-relace"), std::string::npos) << line;
    EXPECT_EQ(line.find("em5hbGVj"), std::string::npos) << line;  // the account in Base64
    EXPECT_EQ(line.find("znalec"), std::string::npos) << line;
  }
  ASSERT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(server_->Requests()[0].Header("SOAPAction"), "urn:a");
}

TEST_F(HttpsRequestExtrasTest, TheUploadReportsItsProgressToTheWholeBody) {
  server_->Serve("/soap", "<ok/>");
  const std::string body(300000, 'x');
  HttpsRequest request = PostOf(body);
  std::uint64_t lastSent = 0;
  std::uint64_t lastTotal = 0;
  request.onUploadProgress = [&](std::uint64_t sent, std::uint64_t total) {
    EXPECT_GE(sent, lastSent);
    lastSent = sent;
    lastTotal = std::max(lastTotal, total);
  };
  transport_->Exchange(request);
  EXPECT_EQ(lastSent, body.size());
  EXPECT_EQ(lastTotal, body.size());
  EXPECT_EQ(server_->Requests().at(0).body.size(), body.size());
}

TEST_F(HttpsRequestExtrasTest, ATimeOutIsToldApartFromOtherFailures) {
  server_->SetHandler([](const LocalHttpsServer::Request&) { return LocalHttpsServer::Page{"late", 200, "", 1500}; });
  HttpsRequest slow = PostOf("");
  slow.timeoutSeconds = 1;
  EXPECT_TRUE(IsHttpsTimeout(FailureOf(slow)));
  server_->SetHandler(nullptr);

  // A proxy that does not answer: the request goes to it, and that is no time-out.
  server_->ClearRequests();
  HttpsRequest proxied = PostOf("");
  proxied.proxy = HttpsProxy{"127.0.0.1", 9, HttpsProxy::Auth::Basic, "u", "p"};
  const ENetError refused = FailureOf(proxied);
  EXPECT_FALSE(IsHttpsTimeout(refused));
  EXPECT_NE(refused.CurlResult(), 0);
  EXPECT_TRUE(server_->Requests().empty());
}

}  // namespace
