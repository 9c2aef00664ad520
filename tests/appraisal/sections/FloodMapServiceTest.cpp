/*
 * Tests the service that orders a flood report and fetches its zone and map picture. A call builds
 * an address, reads the JSON answer and ends with a result number, with a message and a negative
 * result, or with an EFloodMapError. An order also leaves the balance and validity in WalletState,
 * which outlives the service, so both fixtures reset it. The first fixture answers from a table in
 * memory; the second sends real HTTPS requests to a local server.
 */
#include "appraisal/sections/floodmap/FloodMapService.h"
#include "core/data/KXFile.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/FloodMapTesting.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFakeBase = "https://fluvio.test";
// Whole addresses serve as lookup keys, so the order and spelling of the parameters must match
// what the service builds. The values 1, KEY and P are the arguments used in Create; KEY, R and 7
// below are those used in Info.
const std::string kFakeCreate =
    std::string(kFakeBase) + "/restApi/v1/report/create?_access_token=KEY&cadasterCode=1&plotCode=P";
const std::string kFakeInfo =
    std::string(kFakeBase) + "/restApi/v1/im/getInfo?_access_token=KEY&reportNumber=R&reportId=7";
const std::string kFakeMap = std::string(kFakeBase) + "/maps/7.png";

// Answers from a table of whole addresses and keeps what was asked.
class FloodMapFakeTransport : public HttpsTransport {
 public:
  // The request is kept before the lookup, so one that fails is recorded too. An unknown address
  // raises with the full address in its text, which gives the test of transport failures something
  // to find.
  std::string Get(const HttpsRequest& request) override {
    requests.push_back(request);
    const auto found = answers.find(request.url);
    if (found == answers.end()) throw ENetError("HTTPS: the server answered 404 for " + request.url);
    return found->second;
  }
  std::map<std::string, std::string> answers;
  std::vector<HttpsRequest> requests;
};

std::string Content(TKXFile& file) { return file.IsEmpty() ? std::string() : file.GetFile()->Bytes(); }

class FloodMapServiceTest : public ::testing::Test {
 protected:
  FloodMapServiceTest() { WalletState() = {}; }

  int Create(const std::string& body) {
    transport.answers[kFakeCreate] = body;
    return service.CreateReport(1, number, "KEY", "P");
  }
  int Info(const std::string& body) {
    transport.answers[kFakeInfo] = body;
    return service.GetReport(7, mapa, "KEY", "R");
  }
  std::string Shown() const { return sink.Shown().empty() ? std::string() : sink.Shown().back().text; }

  FloodMapFakeTransport transport;
  std::vector<std::pair<std::string, int>> steps;
  TFloodMapService service{transport, kFakeBase, [this](const TKXString& status, int progress) {
                             steps.emplace_back(status.c_str(), progress);
                           }};
  TKXString number;
  TKXFile mapa;
  MessageSink sink;
};

TEST_F(FloodMapServiceTest, AnOrderGivesTheReportAndTheWallet) {
  // The result is the report's id, while its number comes back through an argument. The validity
  // becomes a day count: 2026-01-31 is 46053, and noon on the next day, used below, is 46054.5.
  EXPECT_EQ(Create(FloodMapCreateOk("150.5", "2026-01-31T00:00:00", "77", "R-77")), 77);
  EXPECT_EQ(std::string(number.c_str()), "R-77");
  EXPECT_DOUBLE_EQ(WalletState().balance, 150.5);
  EXPECT_DOUBLE_EQ(WalletState().validTo, 46053);
  EXPECT_TRUE(sink.Shown().empty());
  ASSERT_EQ(transport.requests.size(), 1u);
  EXPECT_EQ(transport.requests[0].headers, std::vector<std::string>{"Content-Type: application/json"});
  EXPECT_EQ(transport.requests[0].maxBytes, kFloodMapMaxBytes);

  // Inside an HTML body, with text after the array, and a balance sent as a text.
  EXPECT_EQ(
      Create("<html><body>" + FloodMapCreateOk(R"("99.25")", "2026-02-01T12:00:00", "78", "R-78") + "</body></html>"),
      78);
  EXPECT_DOUBLE_EQ(WalletState().balance, 99.25);
  EXPECT_DOUBLE_EQ(WalletState().validTo, 46054.5);
}

TEST_F(FloodMapServiceTest, AnOrderWithoutANumericIdGivesMinusOneSilently) {
  // The id is 77 in quotes, a JSON text and not a number, which gives -1. An answer with another
  // status, or one that is not JSON, gives 0.
  EXPECT_EQ(Create(FloodMapCreateOk("1", "2026-01-31T00:00:00", R"("77")", "R")), -1);
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_EQ(Create(R"([{"status":"pending"}])"), 0);
  EXPECT_EQ(Create("<html><body>Service unavailable</body></html>"), 0);
  EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(FloodMapServiceTest, AnErrorObjectShowsItsFirstMember) {
  // The first member's name is the error code and the parts of its array are joined into the text;
  // E13 is left out. For the same answer GetReport shows the code but an empty error text.
  const std::string error = R"([{"status":"error","message":{"E12":["Chyba ","parcely"],"E13":"x"}}])";
  EXPECT_EQ(Create(error), -1);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(std::string(sink.Shown()[0].caption), "Zpráva aplikace Fluvio Report"_cp);
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(Shown(),
            "Při volání funkce CreateReport aplikace Fluvio Report došlo k následující chybě:\r\n"
            "  Chybový kód: E12\r\n  Chyba: Chyba parcely"_cp);
  EXPECT_EQ(Info(error), -1);
  EXPECT_EQ(Shown(),
            "Při volání funkce GetReport aplikace Fluvio Report došlo k následující chybě:\r\n"
            "  Chybový kód: E12\r\n  Chyba: "_cp);
}

TEST_F(FloodMapServiceTest, FlatErrorsShowTheirHints) {
  const std::string head =
      "Při volání funkce CreateReport aplikace Fluvio Report došlo k následující chybě:\r\n  Status: error\r\n"
      "  Chybový kód: "_cp;
  // Code 401 returns -1 with a hint about the API key, 1005 returns -2 with a hint to buy credit,
  // and 500 returns -1 with no hint. The brackets in the 1005 message belong to its text and must
  // not be taken for an array.
  const struct {
    std::string body;
    int result;
    std::string text;
  } cases[] = {
      // Without "[" the object parses as it stands; read as an error object it would raise.
      {R"({"status":"error","message":"Unauthorized","code":401})", -1,
       head + "401\r\n  Chyba: Unauthorized\r\n\r\nNávrh řešení: Problém bude pravděpodobně způsoben chybným API "
              "klíčem v nastavení programu Taxaro. Přihlašte se do aplikace Fluvio Report a podle návodu znovu "
              "překopírujte API klíč do nastavení programu Taxaro."_cp},
      {R"({"status":"error","message":"Wallet [empty]","code":1005})", -2,
       head + "1005\r\n  Chyba: Wallet [empty]\r\n\r\nNávrh řešení: Po odkliknutí této chybové hlášky stiskněte "
              "tlačítko dobít kredit a na stránkách FluvioReport si objednejte nový balíček povodňových reportů."_cp},
      {R"({"status":"error","message":"Down","code":500})", -1, head + "500\r\n  Chyba: Down"},
  };
  for (const auto& [body, result, text] : cases) {
    SCOPED_TRACE(body);
    EXPECT_EQ(Create(body), result);
    EXPECT_EQ(Shown(), text);
  }
  EXPECT_EQ(Info(R"({"status":"error","message":"Unauthorized","code":"401"})"), -1);
  EXPECT_EQ(Shown(),
            "Při volání funkce GetReport aplikace Fluvio Report došlo k následující chybě:\r\n"
            "  Status: error\r\n  Chybový kód: 401\r\n  Chyba: Unauthorized"_cp);
}

TEST_F(FloodMapServiceTest, TheReportGivesTheZoneAndStoresTheMapAsJpeg) {
  // The served picture is a PNG, but the stored bytes begin with FF D8, the start of a JPEG, so
  // the service has to convert it before storing.
  transport.answers[kFakeMap] = FloodMapPng();
  EXPECT_EQ(Info(FloodMapInfoOk("3", kFakeMap)), 3);
  EXPECT_EQ(mapa.FileName(), "PovodnovaMapa.jpg");
  EXPECT_EQ(Content(mapa).substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int>>{{"Probíhá stahování povodňové mapy ..."_cp, 70}}));
  ASSERT_EQ(transport.requests.size(), 2u);
  EXPECT_EQ(transport.requests[1].url, kFakeMap);
  EXPECT_EQ(transport.requests[1].headers, std::vector<std::string>{"Content-Type: image/png"});
  // The map's address comes out of an answer and has to lie on the base host; a followed redirect
  // could lead to another one. The info request goes to the base address itself.
  EXPECT_TRUE(transport.requests[0].followRedirects);
  EXPECT_FALSE(transport.requests[1].followRedirects);

  // A zone that is not a whole number gives -1 and 0 stays 0, yet the map is stored in these cases
  // too. Clearing first makes the check see the new file, not the one from the pass before.
  for (const auto& [zone, result] : {std::pair{"3a", -1}, std::pair{"0", 0}, std::pair{"", -1}}) {
    mapa.Clear();
    EXPECT_EQ(Info(FloodMapInfoOk(zone, kFakeMap)), result) << zone;
    EXPECT_FALSE(mapa.IsEmpty());
  }
}

TEST_F(FloodMapServiceTest, AReportWithoutZoneStoresNothing) {
  EXPECT_EQ(Info(R"([{"status":"wait"}])"), 0);
  EXPECT_EQ(Info("<html>Error 500</html>"), 0);
  EXPECT_TRUE(mapa.IsEmpty());
  EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(FloodMapServiceTest, UnexpectedAnswersRaiseAndStoreNothing) {
  transport.answers[kFakeMap] = "not a picture";
  transport.answers["https://elsewhere.test/m.png"] = FloodMapPng();
  // The first three answers lack the expected shape, and the fourth leads to bytes that are no
  // picture. The rest point away from the base: another host, which would deliver a valid picture,
  // plain http, and two addresses that begin with the base as text but name a different host, so
  // comparing prefixes would accept them.
  const std::string raising[] = {
      R"([{"status":"ok","message":[{}]}])",
      R"([{"status":"ok","message":[{},{}]}])",
      R"([{"status":"error","message":["x"]}])",
      FloodMapInfoOk("2", kFakeMap),
      FloodMapInfoOk("2", "https://elsewhere.test/m.png"),
      FloodMapInfoOk("2", "http://fluvio.test/maps/7.png"),
      FloodMapInfoOk("2", "https://fluvio.test@elsewhere.test/m.png"),
      FloodMapInfoOk("2", "https://fluvio.test.elsewhere.test/m.png"),
  };
  for (const std::string& body : raising) {
    SCOPED_TRACE(body);
    EXPECT_THROW(Info(body), EFloodMapError);
    EXPECT_TRUE(mapa.IsEmpty());
  }
  // The account carries no balance, and the 0 set by the fixture shows that the wallet keeps its
  // value when the order raises.
  EXPECT_THROW(Create(R"([{"status":"ok","message":[{"account":{}},{"report":{"reportId":1}}]}])"), EFloodMapError);
  EXPECT_DOUBLE_EQ(WalletState().balance, 0);
}

TEST_F(FloodMapServiceTest, ATransportFailureNamesNeitherAddressNorKey) {
  try {
    // The table of answers is empty, so the fake raises a 404 that quotes the address. The service
    // has to keep the status and drop the rest.
    service.CreateReport(5, number, "SECRET-KEY", "P");
    FAIL() << "no exception";
  } catch (const EFloodMapError& failure) {
    const std::string text = failure.what();
    EXPECT_NE(text.find("404"), std::string::npos) << text;
    for (const char* secret : {"SECRET-KEY", "_access_token", "cadasterCode", "restApi", "fluvio.test"})
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
}

TEST_F(FloodMapServiceTest, QueryValuesAreEscaped) {
  // An unescaped & would start another parameter and # would cut off what follows, so they become
  // %26 and %23. The fake knows just this spelling; a result of 0 proves the match, since a miss
  // would raise.
  transport.answers[std::string(kFakeBase) +
                    "/restApi/v1/report/create?_access_token=a%26b%3Dc%20d&cadasterCode=1"
                    "&plotCode=12%2F3%23x"] = R"([{"status":"x"}])";
  EXPECT_EQ(service.CreateReport(1, number, "a&b=c d", "12/3#x"), 0);
  transport
      .answers[std::string(kFakeBase) + "/restApi/v1/im/getInfo?_access_token=K&reportNumber=FR%2612%3F&reportId=9"] =
      R"([{"status":"x"}])";
  EXPECT_EQ(service.GetReport(9, mapa, "K", "FR&12?"), 0);
}

// Through libcurl to an HTTPS server on the loopback address that trusts the test's authority.
class FloodMapServiceHttpsTest : public LocalHttpsServerSuite {
 protected:
  // Skipping here keeps the test body from running without a server. The requests are cleared
  // because the test counts them and reads them by position.
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot make the test server's certificates here";
    server_->ClearRequests();
    WalletState() = {};
  }

  std::unique_ptr<HttpsTransport> transport = MakeCurlTransport(server_ ? server_->CaFile() : std::string());
  MessageSink sink;
};


TEST_F(FloodMapServiceHttpsTest, TheServerReceivesTheOrderAndTheReport) {
  server_->Serve("/restApi/v1/report/create", FloodMapCreateOk("320", "2027-01-01T00:00:00", "12", "FR-12"));
  // The map's address is made from the same server as the service's base, as the service refuses
  // other hosts.
  server_->Serve("/restApi/v1/im/getInfo", FloodMapInfoOk("4", server_->Url("/maps/12.png")));
  server_->Serve("/maps/12.png", FloodMapPng());
  TFloodMapService service(*transport, server_->Url(""));
  TKXString number;
  EXPECT_EQ(service.CreateReport(612345, number, "KEY", "ABC"), 12);
  EXPECT_EQ(std::string(number.c_str()), "FR-12");
  EXPECT_DOUBLE_EQ(WalletState().balance, 320);
  TKXFile mapa;
  // Passes on the number the order returned, so FR-12 in the second request below comes from the
  // first answer.
  EXPECT_EQ(service.GetReport(12, mapa, "KEY", number), 4);
  EXPECT_EQ(Content(mapa).substr(0, 2), "\xFF\xD8");

  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/restApi/v1/report/create?_access_token=KEY&cadasterCode=612345&plotCode=ABC");
  EXPECT_NE(requests[0].headers.find("Content-Type: application/json\r\n"), std::string::npos);
  EXPECT_EQ(requests[1].target, "/restApi/v1/im/getInfo?_access_token=KEY&reportNumber=FR-12&reportId=12");
  EXPECT_EQ(requests[2].target, "/maps/12.png");
  EXPECT_NE(requests[2].headers.find("Content-Type: image/png\r\n"), std::string::npos);
}

TEST_F(FloodMapServiceHttpsTest, AnAnswerAboveTheLimitIsRefused) {
  // One byte above the limit is enough to be refused, and the caller sees the same exception type
  // as for other failures.
  server_->Serve("/restApi/v1/report/create", std::string(kFloodMapMaxBytes + 1, ' '));
  TFloodMapService service(*transport, server_->Url(""));
  TKXString number;
  EXPECT_THROW(service.CreateReport(1, number, "KEY", "ABC"), EFloodMapError);
}

}  // namespace
