#include "services/market/valuo/ParcelViewerLocation.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ViewerFixture(const char* name) {
  std::ifstream file(std::string(TAXARO_FIXTURES_DIR "/valuo/") + name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

const char* const kNoDefinitionPoint = "Definiční bod parcely se v nahlížení do katastru nepodařilo zjistit."_cp;

class ParcelLocationTest : public LocalHttpsServerSuite {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_->Running());
    server_->ClearRequests();
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
    previousRoot_ = SetCadastreViewerRoot(QUrl(QString::fromStdString(server_->Url(""))));
  }
  void TearDown() override {
    SetHttpsTransport(previousTransport_);
    SetCadastreViewerRoot(previousRoot_);
  }

  std::shared_ptr<HttpsTransport> previousTransport_;
  QUrl previousRoot_;
};


TEST_F(ParcelLocationTest, ConvertsTheDefinitionPointOfTheViewersMapLink) {
  server_->ServePage("/ZobrazObjekt.aspx?typ=parcela&id=2155713101",
                     {ViewerFixture("viewer-parcel.html"), 200, "text/html; charset=utf-8"});
  double latitude = 0;
  double longitude = 0;
  AnsiString message = "stale";
  ASSERT_TRUE(LocateParcelaGPS("2155713101", latitude, longitude, message));
  EXPECT_NEAR(latitude, 50.087347, 5e-6);
  EXPECT_NEAR(longitude, 14.418595, 5e-6);
  EXPECT_TRUE(message.empty());
  ASSERT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(server_->Requests()[0].target, "/ZobrazObjekt.aspx?typ=parcela&id=2155713101");
}

TEST_F(ParcelLocationTest, FailsWithTheMessageWithoutAPointOrAParcelNumber) {
  server_->ServePage("/ZobrazObjekt.aspx?typ=parcela&id=2155713102",
                     {ViewerFixture("viewer-parcel-without-map.html"), 200, "text/html"});
  server_->ServePage("/ZobrazObjekt.aspx?typ=parcela&id=2155713103", {"", 500, ""});
  server_->ServePage("/ZobrazObjekt.aspx?typ=parcela&id=2155713104", {std::string(3 * 1024 * 1024, ' '), 200, ""});
  struct Case {
    const char* id;
    bool asked;
  };
  for (const Case test : {Case{"2155713102", true}, Case{"2155713103", true}, Case{"2155713104", true},
                          Case{"21557 13101", false}, Case{"2155713101&typ=budova", false}, Case{"", false}}) {
    SCOPED_TRACE(test.id);
    server_->ClearRequests();
    double latitude = 1;
    double longitude = 1;
    AnsiString message;
    EXPECT_FALSE(LocateParcelaGPS(test.id, latitude, longitude, message));
    EXPECT_EQ(message, kNoDefinitionPoint);
    EXPECT_EQ(server_->Requests().size(), test.asked ? 1u : 0u);
  }
}

TEST(ViewerPageTest, TakesTheFirstMapLinkWithAPointInsideTheSystem) {
  const struct {
    const char* page;
    bool found;
    double x;
  } cases[] = {
      {R"(<a href="MapaIdentifikace.aspx?l=KN&amp;x=-743000&amp;y=-1043000">)", true, -743000},
      {R"(<a HREF='https://x.cz/mapaidentifikace.aspx?y=-1043000&x=-743000.5'>)", true, -743000.5},
      {R"(<a href="MapaIdentifikace.aspx?x=-1&y=-2"><a href="MapaIdentifikace.aspx?x=-700000&y=-1100000">)", true,
       -700000},
      {R"(<a href="Jinam.aspx?x=-743000&y=-1043000">)", false, 0},
      {R"(<a href="MapaIdentifikace.aspx?x=nan&y=-1043000">)", false, 0},
      {R"(<a href="MapaIdentifikace.aspx?x=-743000">)", false, 0},
      {"", false, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.page);
    const std::optional<TViewerPoint> point = ReadViewerDefinitionPoint(test.page);
    ASSERT_EQ(point.has_value(), test.found);
    if (point) EXPECT_EQ(point->x, test.x);
  }
}

}  // namespace
