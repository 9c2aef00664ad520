#include "platform/net/HttpsClient.h"

#include "platform/rtl/system/LocalLoop.h"
#include "tests/support/LocalHttpsServer.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Posts and exchanges against a real HTTPS server on the loopback address.
class HttpsExchangeTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
    server_->SetHandler(nullptr);
    transport_ = MakeCurlTransport(server_->CaFile());
  }

  HttpsRequest Post(const std::string& path, const std::string& body) const {
    HttpsRequest request;
    request.url = server_->Url(path);
    request.postBody = body;
    request.headers = {"Content-Type: text/xml"};
    return request;
  }

  std::unique_ptr<HttpsTransport> transport_;
};

// The libcurl result that the failed call's ENetError carries; -1 when the call did not fail.
template <typename Call>
int CurlResultOfFailure(Call call) {
  try {
    call();
  } catch (const ENetError& error) {
    return error.CurlResult();
  }
  return -1;
}

TEST_F(HttpsExchangeTest, PostsTheBodyWithItsHeadersAndBasicAuthentication) {
  server_->Serve("/ws", "<ok/>");
  HttpsRequest request = Post("/ws", std::string(5000, 'x') + "<a>&amp;</a>");
  request.user = "uzivatel";
  request.password = "tajne:heslo";
  const HttpsAnswer answer = transport_->Exchange(request);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "<ok/>");
  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].line, "POST /ws HTTP/1.1");
  EXPECT_EQ(requests[0].body, std::string(5000, 'x') + "<a>&amp;</a>");
  EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml");
  EXPECT_EQ(requests[0].Header("Authorization"), "Basic dXppdmF0ZWw6dGFqbmU6aGVzbG8=");
  EXPECT_EQ(requests[0].Header("Expect"), "");
}

TEST_F(HttpsExchangeTest, HandsBackTheStatusAndBodyOfAnAnswerOutside2xx) {
  server_->Serve("/fault", "<Fault/>", 500);
  const HttpsAnswer answer = transport_->Exchange(Post("/fault", "<x/>"));
  EXPECT_EQ(answer.status, 500);
  EXPECT_EQ(answer.body, "<Fault/>");
  // A plain download still fails on such an answer.
  HttpsRequest get;
  get.url = server_->Url("/fault");
  EXPECT_EQ(CurlResultOfFailure([&] { transport_->Get(get); }), 22);  // CURLE_HTTP_RETURNED_ERROR
  // And a GET without authentication sends no account.
  EXPECT_EQ(server_->Requests().back().Header("Authorization"), "");
}

TEST_F(HttpsExchangeTest, RefusesTooLargeAnswersAndStopsAtTheTimeLimit) {
  server_->Serve("/large", std::string(2000, 'a'));
  HttpsRequest large = Post("/large", "");
  large.maxBytes = 1000;
  EXPECT_EQ(CurlResultOfFailure([&] { transport_->Exchange(large); }), 63);  // CURLE_FILESIZE_EXCEEDED

  server_->SetHandler([](const LocalHttpsServer::Request&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    return LocalHttpsServer::Page{"late", 200};
  });
  HttpsRequest slow = Post("/slow", "");
  slow.timeoutSeconds = 1;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CurlResultOfFailure([&] { transport_->Exchange(slow); }), 28);  // CURLE_OPERATION_TIMEDOUT
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2400));
  server_->SetHandler(nullptr);
}

TEST_F(HttpsExchangeTest, AnExchangeOnTheWorkerKeepsTheCallersEventsGoing) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> application;
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
  server_->SetHandler([](const LocalHttpsServer::Request& request) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return LocalHttpsServer::Page{"echo " + request.body, 200};
  });
  bool ticked = false;
  QString said;
  QTimer::singleShot(20, [&] {
    ticked = true;
    said = InnermostLocalLoopWait();
  });
  HttpsRequest ping = Post("/echo", "ping");
  ping.timeoutSeconds = 30;
  const HttpsAnswer answer = ExchangeOnWorker(*transport_, ping);
  EXPECT_EQ(answer.body, "echo ping");
  EXPECT_TRUE(ticked);
  // A close of the program meanwhile tells what it waits for, and that the wait ends by itself.
  EXPECT_EQ(said, "Program čeká na odpověď serveru 127.0.0.1. Čekání skončí samo, nejpozději za 30 s.");

  // A failure on the worker reaches the caller.
  server_->SetHandler(nullptr);
  HttpsRequest refused = Post("/large", "");
  refused.maxBytes = 10;
  server_->Serve("/large", std::string(100, 'a'));
  EXPECT_THROW(ExchangeOnWorker(*transport_, refused), ENetError);
}

// A transport that can only fetch answers a GET through its Get and refuses to post.
TEST(HttpsTransportTest, AFetchOnlyTransportRefusesToPost) {
  struct FetchOnly : HttpsTransport {
    std::string Get(const HttpsRequest&) override { return "body"; }
  } fetchOnly;
  HttpsRequest request;
  EXPECT_EQ(fetchOnly.Exchange(request).body, "body");
  EXPECT_EQ(fetchOnly.Exchange(request).status, 200);
  request.postBody = "x";
  EXPECT_THROW(fetchOnly.Exchange(request), ENetError);
}

}  // namespace
