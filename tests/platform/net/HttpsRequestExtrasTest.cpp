/*
 * Sends HTTPS requests to a loopback server through a curl transport and checks what the caller
 * learns besides the reply: log lines, upload progress, the kind of failure and the proxy
 * involved. SetUp empties the server and builds a new transport; PostOf makes a request, and
 * FailureOf turns an expected ENetError into a value to examine. The server's own record of
 * requests then shows whether anything got through. The program's proxy outlasts a single request,
 * so the test that sets it clears it again before its direct requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/net/HttpsClient.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/RefusingProxy.h"

namespace {

// The proxy, the log's events, the upload's progress and the time-out told apart, against the
// loopback server.
class HttpsRequestExtrasTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and the test body is not run, so transport_ may stay null
    // here.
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
    // ADD_FAILURE rather than FAIL, since FAIL returns without a value and this function has to
    // return an ENetError.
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
  // Compares whole lines, so a masked header has to read exactly as written below.
  const auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
  EXPECT_TRUE(has("> POST /soap HTTP/1.1"));
  EXPECT_TRUE(has("> SOAPAction: urn:a"));
  EXPECT_TRUE(has("> Authorization: ***"));
  EXPECT_TRUE(has("> Cookie: ***"));
  EXPECT_TRUE(has("< HTTP/1.1 200 OK"));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("tajne-heslo"), std::string::npos) << line;
    EXPECT_EQ(line.find("tajna-relace"), std::string::npos) << line;
    // The six letters of the account fill two whole Base64 groups, so they encode to these eight
    // characters whatever follows them in the credentials.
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
    // The largest total is kept, so a report with a smaller one, such as zero, does not undo what
    // was learnt before.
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
  // The empty record shows that the transport did not fall back to a direct connection when the
  // proxy could not be reached.
  EXPECT_TRUE(server_->Requests().empty());
}

// A request without a proxy of its own goes through the program's; what fails names the proxy,
// where the proxy itself failed, or says that the connection went through it.
TEST_F(HttpsRequestExtrasTest, TheProgramsProxyCarriesEveryRequestWithoutOneAndItsFailuresNameIt) {
  RefusingProxy refusing(403);
  ASSERT_TRUE(refusing.Running());
  SetProgramProxy(HttpsProxy{"127.0.0.1", refusing.Port()});
  const ENetError refused = FailureOf(PostOf("x"));
  const std::string named = "127.0.0.1:" + std::to_string(refusing.Port());
  // Scheme, loopback address and colon take 8 + 9 + 1 = 18 characters; cutting them off leaves the
  // server's port for the CONNECT line.
  EXPECT_EQ(refusing.RequestLines(), std::vector<std::string>{"CONNECT 127.0.0.1:" + server_->Url("").substr(18) +
                                                              " HTTP/1.1"});
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_EQ(refused.Proxy(), named);
  EXPECT_EQ(CzechNetFailureLead(refused), "Proxy server "_cp + named + " odmítl spojení se serverem"_cp);

  // The request's own proxy goes first.
  HttpsRequest own = PostOf("x");
  own.proxy = HttpsProxy{"127.0.0.1", 9};
  EXPECT_EQ(CzechNetFailureLead(FailureOf(own)), "K proxy serveru 127.0.0.1:9 se nelze připojit"_cp);
  // Still the one CONNECT from before: the request with its own proxy did not touch the program's.
  EXPECT_EQ(refusing.RequestLines().size(), 1u);

  SetProgramProxy(std::nullopt);
  server_->Serve("/soap", "ok");
  EXPECT_EQ(transport_->Exchange(PostOf("x")).body, "ok");
  // With no proxy in force, a refused connection is blamed on the server itself.
  const ENetError direct = FailureOf([] {
    HttpsRequest closed;
    closed.url = "https://127.0.0.1:9/";
    return closed;
  }());
  EXPECT_EQ(CzechNetFailureLead(direct), "K serveru se nelze připojit"_cp);
}

}  // namespace
