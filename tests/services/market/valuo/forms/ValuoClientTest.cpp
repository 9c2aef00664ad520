#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/ValuoExchange.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/ValuoTestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

TKXDataObject& OfferOf(TKXDataObject& criteria, int index) {
  return *dynamic_cast<TKXDataObject*>(criteria.GetList("Nemovitosti")->GetItem(std::uint16_t(index)));
}

QJsonObject JsonOf(const std::string& body) { return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object(); }

// The criteria of a flat of 75 m² in the centre of Prague, 2 km around.
void FlatCriteria(TKXDataObject& criteria) {
  criteria.SetDword("Typ nemovitosti", 0);
  criteria.SetDword("Druh objektu", 3);
  criteria.SetDouble("Uzitna plocha", 75);
  criteria.SetDouble("GPS lat", 50.087347);
  criteria.SetDouble("GPS lon", 14.418595);
}

class ValuoClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Running());
    server_.SetOffers(valuoreply::SampleOffers(server_));
  }

  std::unique_ptr<TDMValuo> Module(TValuoAccount account, const std::string& root = {}) {
    return std::make_unique<TDMValuo>(TValuoSettings{root.empty() ? server_.ServerUrl() : root, server_.CaFile()},
                                      [account] { return account; });
  }

  std::vector<LocalHttpsServer::Request> RequestsTo(const std::string& target) const {
    std::vector<LocalHttpsServer::Request> found;
    for (const auto& request : server_.Requests())
      if (request.target == target) found.push_back(request);
    return found;
  }

  ValuoTestServer server_;
};

TEST_F(ValuoClientTest, LogsInOnceAndFillsTheOffersOfAFlatSearch) {
  const AnsiString user = "a\"b\\c";
  server_.SetAccount(user, "heslo");
  auto module = Module({user, "heslo", 2});
  TKXDataClassObject criteria(&DC_VALUO);
  FlatCriteria(criteria);
  AnsiString message;
  ASSERT_TRUE(module->Search(criteria, message)) << message;
  ASSERT_TRUE(module->Search(criteria, message)) << message;

  const auto logins = RequestsTo("/v2/login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(JsonOf(logins[0].body).value("username").toString().toStdString(), user);
  EXPECT_EQ(logins[0].Header("Content-Type"), "application/json");
  const auto searches = RequestsTo("/v2/offers/search");
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].Header("Authorization"), "Bearer t1");
  const QJsonObject sent = JsonOf(searches[0].body);
  EXPECT_EQ(sent.value("type").toInt(-1), 0);
  EXPECT_EQ(sent.value("kind").toInt(), 3);
  EXPECT_EQ(sent.value("usableArea").toDouble(), 75);
  EXPECT_EQ(sent.value("lat").toDouble(), 50.087347);
  EXPECT_EQ(sent.value("lon").toDouble(), 14.418595);
  EXPECT_EQ(sent.value("radius").toDouble(), 2);
  // Criteria the appraisal left open are not sent.
  EXPECT_FALSE(sent.contains("state"));
  EXPECT_FALSE(sent.contains("construction"));
  EXPECT_FALSE(sent.contains("landArea"));

  // The offer without "id" is left out; the second search replaced the first one's offers.
  ASSERT_EQ(criteria.GetList("Nemovitosti")->GetCount(), 3);
  for (int i = 0; i < 2; ++i) {
    TKXDataObject& offer = OfferOf(criteria, i);
    EXPECT_EQ(offer.GetDword("Id"), 501u + i);
    EXPECT_EQ(offer.GetDouble("Cena"), 3000000);
    EXPECT_EQ(offer.GetDouble("Uzitna plocha"), 75);
    EXPECT_EQ(offer.GetString("Datum"), "5.3.2024");
    EXPECT_EQ(offer.GetDword("Druh objektu"), 3u);
    EXPECT_EQ(offer.GetDword("Pocet podlazi"), 5u);
    EXPECT_TRUE(std::isnan(offer.GetDouble("Plocha pozemku")));
    EXPECT_EQ(offer.GetString("Adresa"), offer.GetString("Nazev"));
    TKXList* photos = offer.GetList("Fotografie");
    ASSERT_EQ(photos->GetCount(), 9);
    EXPECT_EQ(AnsiString(dynamic_cast<TKXDataObject*>(photos->GetItem(8))->GetString("URL")).rfind("https://127.0.0.1:", 0), 0u);
  }
  EXPECT_EQ(OfferOf(criteria, 1).GetString("Adresa"), "Praha 1, Železná 3"_cp);
}

TEST_F(ValuoClientTest, LogsInAgainOnceWhenTheServiceForgotTheLogin) {
  auto module = Module({"taxaro", "taxaro", 2});
  TKXDataClassObject criteria(&DC_VALUO);
  FlatCriteria(criteria);
  AnsiString message;
  ASSERT_TRUE(module->Search(criteria, message)) << message;
  server_.ClearRequests();
  server_.ExpireTokens();
  ASSERT_TRUE(module->Search(criteria, message)) << message;
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/v2/offers/search");
  EXPECT_EQ(requests[1].target, "/v2/login");
  EXPECT_EQ(requests[2].Header("Authorization"), "Bearer t2");
  EXPECT_EQ(criteria.GetList("Nemovitosti")->GetCount(), 3);
}

TEST_F(ValuoClientTest, AnotherAccountInTheOptionsLogsInAgain) {
  TValuoAccount account{"taxaro", "taxaro", 2};
  TDMValuo module({server_.ServerUrl(), server_.CaFile()}, [&account] { return account; });
  TKXDataClassObject criteria(&DC_VALUO);
  AnsiString message;
  ASSERT_TRUE(module.Search(criteria, message)) << message;
  ASSERT_TRUE(module.Search(criteria, message)) << message;
  EXPECT_EQ(server_.Logins(), 1);
  server_.SetAccount("taxaro", "nove");
  account.password = "nove";
  ASSERT_TRUE(module.Search(criteria, message)) << message;
  EXPECT_EQ(server_.Logins(), 2);
}

TEST_F(ValuoClientTest, TellsTheUserWhyNoOffersCame) {
  TKXDataClassObject criteria(&DC_VALUO);
  FlatCriteria(criteria);
  struct Case {
    const char* name;
    TValuoAccount account;
    std::string answerOfSearch;
    const char* message;  // the whole message, or its beginning when ending with "..."
    std::size_t requests;
  };
  const Case cases[] = {
      {"no login", {"taxaro", "", 2}, "", "Pro vyhledávání v databázi Valuo zadejte přihlašovací údaje v menu Volby - "
                                          "Nastavení - karta Internetové služby."_cp, 0},
      {"wrong password", {"taxaro", "spatne", 2}, "",
       "Přihlášení do databáze Valuo se nezdařilo. Zkontrolujte uživatelské jméno a heslo."_cp, 1},
      {"unknown version", {"taxaro", "taxaro", 7}, "", "Databáze Valuo odpověděla chybou: HTTP 404"_cp, 1},
      {"not JSON", {"taxaro", "taxaro", 2}, "<html>", "Databáze Valuo odpověděla chybou: odpověď nemá očekávaný tvar."_cp, 2},
      // A redirection of the interface is an error, not an address to follow.
      {"redirected", {"taxaro", "taxaro", 2}, "redirect", "Databáze Valuo odpověděla chybou: HTTP 302"_cp, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    server_.ClearRequests();
    if (test.answerOfSearch == "redirect")
      server_.ServePage("/v2/offers/search", {"", 302, ""});
    else if (!test.answerOfSearch.empty())
      server_.SetOffers(test.answerOfSearch);
    auto module = Module(test.account);
    AnsiString message;
    EXPECT_FALSE(module->Search(criteria, message));
    EXPECT_EQ(message, test.message);
    EXPECT_EQ(server_.Requests().size(), test.requests);
    EXPECT_EQ(criteria.GetList("Nemovitosti")->GetCount(), 0);
  }
}

TEST_F(ValuoClientTest, ATransportFailureIsToldInTheWindowsInternetWordsWithoutTheSecrets) {
  // Nothing listens on port 1.
  auto module = Module({"taxaro", "tajne-heslo", 2}, "https://127.0.0.1:1");
  TKXDataClassObject criteria(&DC_VALUO);
  AnsiString message;
  EXPECT_FALSE(module->Search(criteria, message));
  EXPECT_EQ(message.rfind("Databáze Valuo odpověděla chybou: "_cp, 0), 0u);
  EXPECT_GT(message.size(), std::string("Databáze Valuo odpověděla chybou: "_cp).size());
  EXPECT_EQ(message.find("tajne-heslo"), AnsiString::npos);
  EXPECT_EQ(message.find("127.0.0.1"), AnsiString::npos);
}

TEST_F(ValuoClientTest, StoresAPictureAsJpegOrLeavesTheItemAsItWas) {
  auto module = Module({"taxaro", "taxaro", 2});
  TKXFile png;
  ASSERT_TRUE(module->DownloadImage(png, server_.Url("/photos/501-1.png")));
  EXPECT_EQ(png.FileName(), "foto.jpg");
  TMemoryStream* bytes = png.GetFile();
  ASSERT_GT(bytes->GetSize(), 2);
  EXPECT_EQ(static_cast<unsigned char>(bytes->Memory()[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes->Memory()[1]), 0xD8);

  server_.ServePage("/photos/huge.jpg", {std::string(11 * 1024 * 1024, 'x'), 200, "image/jpeg"});
  server_.ServePage("/photos/page.jpg", {"<html>not a picture</html>", 200, "image/jpeg"});
  server_.ServePage("/photos/gone.jpg", {"", 404, ""});
  const std::string refused[] = {"http://127.0.0.1/photos/501-2.jpg", server_.Url("/photos/huge.jpg"),
                                 server_.Url("/photos/page.jpg"), server_.Url("/photos/gone.jpg"), "", "ftp://x/y.jpg"};
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    TKXFile empty;
    EXPECT_FALSE(module->DownloadImage(empty, url));
    EXPECT_TRUE(empty.IsEmpty());
    TKXFile kept = png;
    EXPECT_FALSE(module->DownloadImage(kept, url));
    EXPECT_EQ(kept.GetSHA1Hash(), png.GetSHA1Hash());
  }
  // The plain-http address was never asked for.
  for (const auto& request : server_.Requests()) EXPECT_EQ(request.target.find("501-2"), std::string::npos);
}

// Reading answers: they come from outside and are taken within bounds.
TEST(ValuoAnswerTest, ReadsOffersWithinTheirBounds) {
  auto read = [](const std::string& answer, TKXDataClassObject& criteria) {
    criteria.GetList("Nemovitosti")->Clear(true);
    return ReadValuoOffers(answer, *criteria.GetList("Nemovitosti"));
  };
  TKXDataClassObject criteria(&DC_VALUO);
  EXPECT_FALSE(read("", criteria));
  EXPECT_FALSE(read("[]", criteria));
  EXPECT_FALSE(read(R"({"offers":{}})", criteria));
  EXPECT_FALSE(read(R"({"offers":[)", criteria));
  EXPECT_TRUE(read(R"({"offers":[]})", criteria));

  // Ids: whole numbers only; the others are skipped.
  ASSERT_TRUE(read(R"({"offers":[{"id":1},{"id":"2"},{"id":3.5},{"id":-4},{"id":1e20},{"id":5,"price":"7"}]})", criteria));
  ASSERT_EQ(criteria.GetList("Nemovitosti")->GetCount(), 2);
  EXPECT_EQ(OfferOf(criteria, 1).GetDword("Id"), 5u);
  EXPECT_TRUE(std::isnan(OfferOf(criteria, 1).GetDouble("Cena")));
  // A number beyond a double's range makes no answer at all.
  EXPECT_FALSE(read(R"({"offers":[{"id":5,"price":1e400}]})", criteria));

  // At most 1000 offers, 50 photo addresses each, https only, texts up to 64 KiB.
  std::string many = R"({"offers":[)";
  for (int i = 0; i < 1200; ++i) many += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + "}";
  many += "]}";
  ASSERT_TRUE(read(many, criteria));
  EXPECT_EQ(criteria.GetList("Nemovitosti")->GetCount(), 1000);
  std::string photos = R"({"offers":[{"id":7,"description":")" + std::string(70000, 'a') + R"(","photos":[)";
  photos += R"x("http://a.cz/1.jpg","javascript:alert(1)","https://user@a.cz/2.jpg",7,)x";
  for (int i = 0; i < 60; ++i) photos += (i ? "," : "") + std::string(R"("https://a.cz/)") + std::to_string(i) + R"(.jpg")";
  photos += "]}]}";
  ASSERT_TRUE(read(photos, criteria));
  TKXDataObject& offer = OfferOf(criteria, 0);
  EXPECT_EQ(AnsiString(offer.GetString("Popis")).size(), std::size_t(kValuoMaxText));
  TKXList* kept = offer.GetList("Fotografie");
  ASSERT_EQ(kept->GetCount(), kValuoMaxPhotos - 4);
  EXPECT_EQ(dynamic_cast<TKXDataObject*>(kept->GetItem(0))->GetString("URL"), "https://a.cz/0.jpg");
  // Only what parses as an https URL with a host is kept, in its one spelling; a text that
  // merely begins like one is dropped.
  const struct {
    const char* given;
    const char* kept;
  } addresses[] = {
      {"https://a.cz/1.jpg", "https://a.cz/1.jpg"},
      {"HTTPS://A.cz/1.jpg", "https://a.cz/1.jpg"},
      {"https://a.cz/fotka%201.jpg", "https://a.cz/fotka%201.jpg"},
      {"https://a.cz/fotka 1.jpg", nullptr},
      {"https:5555555555/1.jpg", nullptr},
      {"https:/a.cz/1.jpg", nullptr},
      {"https:///1.jpg", nullptr},
      {"https://user:pass@a.cz/1.jpg", nullptr},
      {"http://a.cz/1.jpg", nullptr},
      {"//a.cz/1.jpg", nullptr},
  };
  for (const auto& address : addresses) {
    ASSERT_TRUE(read(std::string(R"({"offers":[{"id":7,"photos":[")") + address.given + R"("]}]})", criteria));
    TKXList* photo = OfferOf(criteria, 0).GetList("Fotografie");
    ASSERT_EQ(photo->GetCount(), address.kept ? 1 : 0) << address.given;
    if (address.kept) EXPECT_EQ(dynamic_cast<TKXDataObject*>(photo->GetItem(0))->GetString("URL"), address.kept);
  }

  // Deep nesting fails before it is parsed.
  EXPECT_FALSE(read(R"({"offers":[)" + std::string(100, '[') + std::string(100, ']') + "]}", criteria));
  EXPECT_EQ(ValuoDateText("2024-12-31T10:00:00Z"), "31.12.2024");
  EXPECT_EQ(ValuoDateText("2024-02-30"), "");
  EXPECT_EQ(ValuoDateText("5.3.2024"), "");
}

TEST(ValuoAnswerTest, WritesBodiesWithEscapedTextsAndPointNumbersInAnyLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
  const QLocale savedLocale;
  QLocale::setDefault(QLocale(QLocale::Czech));
  TKXDataClassObject criteria(&DC_VALUO);
  FlatCriteria(criteria);
  criteria.SetDouble("Okruh", 2.5);
  const std::string body = ValuoSearchBody(criteria);
  QLocale::setDefault(savedLocale);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_NE(body.find("50.087347"), std::string::npos) << body;
  EXPECT_NE(body.find("\"radius\":2.5"), std::string::npos) << body;
  const std::string login = ValuoLoginBody("a\"b\\c\nž"_cp, "p\"");
  EXPECT_EQ(JsonOf(login).value("username").toString(), QString::fromUtf8("a\"b\\c\nž"));
  EXPECT_EQ(JsonOf(login).value("password").toString(), QStringLiteral("p\""));

  // Without a position neither it nor the radius goes out.
  TKXDataClassObject unknown(&DC_VALUO);
  unknown.SetDouble("GPS lat", KX_NaN);
  unknown.SetDouble("GPS lon", KX_NaN);
  EXPECT_EQ(ValuoSearchBody(unknown), "{}");
  EXPECT_EQ(TKXDataClassObject(&DC_VALUO).GetDouble("Okruh"), 2);
}

}  // namespace
