/*
 * Tests the reading of yearly exchange rate files, first on plain text and then through downloads
 * from a loopback HTTPS server that stands in for the bank. The download fixture replaces the
 * transport and the site's root for each test and sets both again afterwards. Requests recorded by
 * the server are cleared first, so a test can tell from Targets which years were asked for.
 * Results are checked by return code and by the rate left in the caller's variable.
 */
#include "webdesk/ExchangeRates.h"
#include "webdesk/HttpDownload.h"
#include "webdesk/OutsideSites.h"

#include "platform/net/HttpsClient.h"
#include "platform/net/WinInetErrors.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/RefusingProxy.h"

#include <QNetworkProxy>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Two headers, as the bank repeats the header when a currency joins during the year.
const std::string kRateFile2024 =
    "Datum|1 EUR|1 USD\n"
    "02.01.2024|24,500|22,100\n"
    "Datum|1 EUR|1 USD|100 JPY\n"
    "03.01.2024|24,600|22,300|15,2\n";

// The codes run from 0 for a rate found to -2 for no lines, -3 for a currency not in the first
// header, -4 for a malformed row, -5 for a day before the first quotation and -6 for a field that
// is no rate. With each failure the rate is 1.0.
struct RateCase {
  const char* name;
  std::string file;
  const char* currency;
  int day, month, year;
  std::int32_t result;
  double rate;
};

TEST(ReadExchangeRateYear, PicksTheLastRowOnOrBeforeTheDayOrSaysWhyNot) {
  // For USD on 4 January 2024 both rows are early enough and the later, of 3 January, wins; USD is
  // the third column, so 22,300 is read. JPY stands only in the repeated header, and columns come
  // from the first, hence -3. A malformed row fails the whole reading even though an earlier row
  // could answer.
  const RateCase cases[] = {
      {"the later header's row, first header's columns", kRateFile2024, "USD", 4, 1, 2024, 0, 22.3},
      {"the exact day", kRateFile2024, "EUR", 2, 1, 2024, 0, 24.5},
      {"a row without a bar fails at once", kRateFile2024 + "04.01.2024 24,7\n", "USD", 4, 1, 2024, -4, 1.0},
      {"a row without dots fails at once", kRateFile2024 + "x|1\n", "USD", 4, 1, 2024, -4, 1.0},
      {"before the first quotation", kRateFile2024, "EUR", 1, 1, 2024, -5, 1.0},
      {"a code only the repeated header has", kRateFile2024, "JPY", 4, 1, 2024, -3, 1.0},
      {"an unknown code", kRateFile2024, "XXX", 4, 1, 2024, -3, 1.0},
      {"an empty body", "", "EUR", 4, 1, 2024, -2, 1.0},
      {"blank lines only", "\r\n  \n\n", "EUR", 4, 1, 2024, -2, 1.0},
      {"blank lines and CR LF are skipped", "\r\nDatum|1 EUR\r\n\r\n29.12.2023|26,000\r\n\r\n", "EUR", 31, 12,
       2023, 0, 26.0},
      {"a weekend takes the last day of the month before", "Datum|1 EUR\n29.02.2024|25,1\n04.03.2024|25,3\n",
       "EUR", 2, 3, 2024, 0, 25.1},
      {"a decimal point is not the file's", "Datum|1 EUR\n02.01.2024|24.5\n", "EUR", 2, 1, 2024, -6, 1.0},
      {"a missing rate field", "Datum|1 EUR|1 USD\n02.01.2024|24,5\n", "USD", 2, 1, 2024, -6, 1.0},
      {"spaces around the rate", "Datum|1 EUR\n02.01.2024| 24,5 \n", "EUR", 2, 1, 2024, 0, 24.5},
      {"a bar before the year leaves year 0", "Datum|x|1 EUR\n02.01|.2024|24,5\n", "EUR", 2, 1, 2024, 0, 24.5},
      {"a rate that is no number", "Datum|1 EUR\n02.01.2024|abc\n", "EUR", 2, 1, 2024, -6, 1.0},
  };
  for (const RateCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The starting value differs from every expected one, so a rate that was not written is
    // noticed, also after a failure.
    double rate = 7.0;
    EXPECT_EQ(ReadExchangeRateYear(test.file, test.currency, test.day, test.month, test.year, &rate), test.result);
    EXPECT_DOUBLE_EQ(rate, test.rate);
  }
}

// Counts whole days from 30 December 1899, the zero of the TDateTime form, so 1 January 2024 is
// 45292.
double DateTimeOf(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  const sys_days zero = std::chrono::year{1899} / December / 30;
  return double((sys_days(std::chrono::year{year} / month / day) - zero).count());
}

// Downloads from the bank's site, played by a loopback server that the test's authority signs.
class RateDownloadTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
    server_->SetHandler(nullptr);
    // The transport is given the test authority's certificate, without which the loopback server
    // would be refused. The one it replaces is kept for TearDown.
    previous_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
    SetOutsideSiteRoot(OutsideSite::ExchangeRates, server_->Url(""));
  }
  void TearDown() override {
    SetHttpsTransport(previous_);
    SetOutsideSiteRoot(OutsideSite::ExchangeRates, "");
  }

  // The server answers by exact target, so this must match the path and query that the loader
  // builds.
  static std::string YearTarget(int year) {
    return "/cs/financni-trhy/devizovy-trh/kurzy-devizoveho-trhu/kurzy-devizoveho-trhu/rok.txt?rok=" +
           std::to_string(year);
  }
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const LocalHttpsServer::Request& request : server_->Requests()) targets.push_back(request.target);
    return targets;
  }

  std::shared_ptr<HttpsTransport> previous_;
};

TEST_F(RateDownloadTest, HttpGetAppendsTheBodyAsTheAgentTheSitesKnow) {
  server_->Serve("/photo", "PICTURE");
  TMemoryStream stream;
  stream.WriteBuffer("old", 3);
  // The position goes back to the start to show that the body is still added at the end: 3 old
  // bytes and 7 new ones leave the position at 10.
  stream.Seek(0, soBeginning);
  std::uint32_t code = 77;
  ASSERT_TRUE(HttpGetToStream(server_->Url("/photo"), stream, &code));
  EXPECT_EQ(stream.Bytes(), "oldPICTURE");
  EXPECT_EQ(stream.GetPosition(), 10);
  // A success leaves the caller's error code as it was.
  EXPECT_EQ(code, 77u);
  ASSERT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(server_->Requests()[0].Header("User-Agent"), "imaged");
  EXPECT_EQ(server_->Requests()[0].Header("Cache-Control"), "no-cache");
}

TEST_F(RateDownloadTest, HttpGetFailsForAnErrorAnswerAPlainAddressAndAnUntrustedServer) {
  server_->Serve("/missing", "Not here", 404);
  TMemoryStream stream;
  stream.WriteBuffer("kept", 4);
  std::uint32_t code = 0;
  EXPECT_FALSE(HttpGetToStream(server_->Url("/missing"), stream, &code));
  EXPECT_EQ(code, WinInetErrorFromCurl(22));  // CURLE_HTTP_RETURNED_ERROR
  EXPECT_EQ(stream.Bytes(), "kept");

  code = 0;
  std::string plain = server_->Url("/missing");
  // Replaces the five letters of "https", so the same address is asked for without encryption.
  plain.replace(0, 5, "http");
  EXPECT_FALSE(HttpGetToStream(plain, stream, &code));
  EXPECT_NE(code, 0u);

  // The system's authorities do not know the test's certificate.
  SetHttpsTransport(MakeCurlTransport());
  server_->Serve("/photo", "PICTURE");
  code = 0;
  // The error code is optional, so a failure without a place for it must work too.
  EXPECT_FALSE(HttpGetToStream(server_->Url("/photo"), stream, nullptr));
  EXPECT_FALSE(HttpGetToStream(server_->Url("/photo"), stream, &code));
  EXPECT_NE(code, 0u);
  EXPECT_EQ(stream.Bytes(), "kept");
}

// The program sets the proxy of its options for the whole process; the library's downloads go
// through it as the system's proxy settings.
TEST_F(RateDownloadTest, HttpGetGoesThroughTheProxyThatTheProgramSet) {
  RefusingProxy proxy(403);
  ASSERT_TRUE(proxy.Running());
  QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(proxy.Port())));
  server_->Serve("/photo", "PICTURE");
  TMemoryStream stream;
  std::uint32_t code = 0;
  EXPECT_FALSE(HttpGetToStream(server_->Url("/photo"), stream, &code));
  // The proxy holds for the whole process, so it is reset before the next ASSERT, which would
  // leave the test at once when it fails.
  QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  EXPECT_NE(code, 0u);
  ASSERT_EQ(proxy.RequestLines().size(), 1u);
  // Finding the text at position 0 makes this a test of the prefix. The proxy refuses the tunnel,
  // so no request reaches the server behind it.
  EXPECT_EQ(proxy.RequestLines()[0].rfind("CONNECT 127.0.0.1:", 0), 0u) << proxy.RequestLines()[0];
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(RateDownloadTest, LoadsTheYearsFileFromTheBanksSite) {
  server_->ServePage(YearTarget(2024), {kRateFile2024, 200, {}});
  double rate = 0;
  EXPECT_EQ(LoadExchangeRateYear("USD", 4, 1, 2024, &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 22.3);
  EXPECT_EQ(Targets(), std::vector<std::string>{YearTarget(2024)});

  // An error page is not a rate file, whatever it holds.
  server_->ServePage(YearTarget(2022), {kRateFile2024, 500, {}});
  // The body would give a rate for another status, but 500 makes the download fail with -1 and the
  // rate 1.0.
  EXPECT_EQ(LoadExchangeRateYear("USD", 4, 1, 2022, &rate), -1);
  EXPECT_DOUBLE_EQ(rate, 1.0);
}

TEST_F(RateDownloadTest, EuroRateFallsBackToTheYearBeforeAndIsRememberedForItsDate) {
  server_->ServePage(YearTarget(2024), {kRateFile2024, 200, {}});
  server_->ServePage(YearTarget(2023), {"Datum|1 EUR\n28.12.2023|24,650\n29.12.2023|24,725\n", 200, {}});
  double rate = 0;
  // The file of 2024 starts on 2 January, so 1 January has no quotation there and the last row of
  // 2023 answers with 24,725. That takes two requests, in this order.
  EXPECT_EQ(GetEurRate(2, DateTimeOf(2024, 1, 1), &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 24.725);
  EXPECT_EQ(Targets(), (std::vector<std::string>{YearTarget(2024), YearTarget(2023)}));

  server_->ClearRequests();
  rate = 0;
  EXPECT_EQ(GetEurRate(2, DateTimeOf(2024, 1, 1), &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 24.725);
  // The second call for the same day is answered from memory, without a request.
  EXPECT_TRUE(Targets().empty());

  EXPECT_EQ(GetEurRate(2, DateTimeOf(2024, 1, 3), &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 24.6);
}

TEST_F(RateDownloadTest, EuroRateOfOtherKindsIsNoneAndAFailureStaysOne) {
  double rate = 5.0;
  // Only kind 2 asks for a rate here; the others return 1 and leave the caller's value alone.
  for (const std::int32_t kind : {0, 1, 3}) {
    EXPECT_EQ(GetEurRate(kind, DateTimeOf(2024, 1, 3), &rate), 1);
    EXPECT_DOUBLE_EQ(rate, 5.0);
  }
  EXPECT_TRUE(Targets().empty());

  // Neither year answers: the fallback's code, and the next call tries again.
  EXPECT_EQ(GetEurRate(2, DateTimeOf(2021, 6, 1), &rate), -1);
  EXPECT_DOUBLE_EQ(rate, 1.0);
  EXPECT_EQ(GetEurRate(2, DateTimeOf(2021, 6, 1), &rate), -1);
  // Each call asks for 2021 and then for 2020, so two calls make four requests; a remembered
  // failure would have left two.
  EXPECT_EQ(Targets().size(), 4u);

  // A value that is no date asks for no file.
  server_->ClearRequests();
  EXPECT_EQ(GetEurRate(2, 1e300, &rate), -1);
  EXPECT_TRUE(Targets().empty());
}

}  // namespace
