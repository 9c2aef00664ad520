/*
 * Drives the map export against a played cadastre site, from the identifier to the picture handed
 * to the caller. The export opens the page address built from the identifier, runs its scripts
 * there, offers the map for storing and waits until the user ends the wait. The played site
 * records navigations, scripts and events in the order they happen, and the tests compare these
 * with the return code and the output parameters. A page answers just under the exact address a
 * test gave it, so an address built differently appears as a page that does not load.
 */
#include "KnFakeSite.h"

#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastralMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

extern "C" {
// Declared through the function types of webdesk_abi, so a change of a signature there makes the
// calls below fail to compile instead of passing wrong arguments.
webdesk_abi::GetMapaKN GetMapaKN;
webdesk_abi::FreeMapaKN FreeMapaKN;
}

namespace {

// Inserts the identifier as it is, without percent-encoding, so it suits plain identifiers such as
// 123456. The root is read at the call and follows whatever root is set.
QString MapPageAddress(const char* identifier) {
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::CadastreViewer)) +
         QStringLiteral("/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08&MarQParam0=") +
         QLatin1String(identifier) + QStringLiteral("&MarQParamCount=1&MarWindowName=Marushka");
}

// The map page, ready at once unless told otherwise.
KnFakeSite::Page MapPage(const char* loadingStyle = "display: none;", const char* printStep = "42") {
  // An empty loading style keeps the page loading, and a print step of "0" keeps the print view
  // unfilled.
  return {{"getElementById('loading')", loadingStyle}, {"Tisk krok 1", printStep}};
}

class CadastralMapTest : public testing::Test {
 protected:
  KnFakeSite site;
  // Has to follow the site: it holds a reference to it, and members are destroyed in reverse
  // order, so the form access is restored while the site still exists.
  KnFakeSiteScope scope{site};
  MessageSink messages;
};

TEST(KnMapAddress, TheQueryOfTheMapWithTheIdentifierEncoded) {
  EXPECT_EQ(KnMapAddress(QStringLiteral("123456"), false), MapPageAddress("123456"));
  EXPECT_TRUE(KnMapAddress(QStringLiteral("77"), true).contains("MarQueryId=D6B992BE&MarQParam0=77&MarQParamCount=1"));
  // The characters &, =, space and # become %26, %3D, %20 and %23, so the identifier stays one
  // parameter.
  EXPECT_TRUE(KnMapAddress(QStringLiteral("1&MarQueryId=X #"), false)
                  .contains("MarQParam0=1%26MarQueryId%3DX%20%23&MarQParamCount=1"));
}

TEST_F(CadastralMapTest, TheStoredPictureIsHandedOverWithItsPath) {
  site.pages[MapPageAddress("123456")] = MapPage();
  // Offering the store empties mapBytes, so a picture set before the call would be lost. It has to
  // arrive during the wait.
  site.whileWaiting = [&] {
    // The length is explicit: 8 signature bytes and the 4 of "-map" make the 12 expected below.
    site.mapBytes = AnsiString("\x89PNG\r\n\x1a\n-map", 12);
    site.mapPath = QStringLiteral("/home/user/Downloads/txa_kn.png");
  };
  void* data = nullptr;
  std::int32_t size = 0;
  char* name = nullptr;
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "123456", true, false, 0, nullptr, nullptr), 0);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(std::memcmp(data, "\x89PNG\r\n\x1a\n-map", 12), 0);
  EXPECT_STREQ(name, "/home/user/Downloads/txa_kn.png");
  EXPECT_EQ(site.navigated, std::vector<QString>{MapPageAddress("123456")});
  EXPECT_EQ(site.events, (std::vector<std::string>{"run", "browser", "browser", "offer", "end store", "hide"}));
  // The extra layer, the overview map off, the print view, the last scale and the picture.
  for (const char* part : {"ui-id-56", "Přehledová mapa", "[title=\"Tisk\"]", "ui-id-29", "buttonWMS"}) {
    const auto found = std::find_if(site.scripts.begin(), site.scripts.end(),
                                    [part](const QString& script) { return script.contains(QString::fromUtf8(part)); });
    EXPECT_NE(found, site.scripts.end()) << part;
  }
  EXPECT_EQ(FreeMapaKN(data, name), 0);
  EXPECT_EQ(FreeMapaKN(nullptr, nullptr), 0);
}

TEST_F(CadastralMapTest, EachWayOutWithoutAPicture) {
  void* data = nullptr;
  // An odd starting value, so that the checks at the end can tell that no failing call wrote to
  // the outputs.
  std::int32_t size = -5;
  char* name = nullptr;
  // No identifier for the map chosen: nothing is opened.
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, true, 0, nullptr, nullptr), 10);
  EXPECT_TRUE(site.navigated.empty());
  // The page does not load: the form stays.
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, false, 0, nullptr, nullptr), -2);
  EXPECT_NE(site.events.back(), "hide");
  // The page stays loading through ten checks; the print view never fills.
  site.pages[MapPageAddress("1")] = MapPage("");
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, false, 0, nullptr, nullptr), -20);
  // The scripts pile up over the calls of this test, so exactly ten also shows that the two
  // earlier calls ended before their first loading check.
  EXPECT_EQ(std::count_if(site.scripts.begin(), site.scripts.end(),
                          [](const QString& script) { return script.contains("getElementById('loading')"); }),
            10);
  site.pages[MapPageAddress("1")] = MapPage("display: none;", "0");
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, false, 0, nullptr, nullptr), -20);
  EXPECT_EQ(site.events.back(), "hide");
  // A script that fails.
  site.pages[MapPageAddress("1")] = MapPage();
  site.failingScript = QStringLiteral("buttonWMS");
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, false, 0, nullptr, nullptr), -10);
  // The user stops without storing.
  site.failingScript.clear();
  // With no whileWaiting set the wait returns at once and no picture is stored, which gives -1
  // instead of a script or page error.
  EXPECT_EQ(GetMapaKN(&data, &size, &name, nullptr, "1", false, false, 0, nullptr, nullptr), -1);
  EXPECT_EQ(site.events.back(), "hide");
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(size, -5);
  EXPECT_EQ(name, nullptr);
}

}  // namespace
