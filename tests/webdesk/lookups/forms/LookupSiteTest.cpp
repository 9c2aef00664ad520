/*
 * Runs the lookup exports with the real browser control against a local HTTPS server, which stands
 * for the map service, its script host and the price pages. The suite serves the pages once,
 * points the site roots at the server and makes the engine accept its certificate. The map test
 * works from timers while GetMapyCz blocks, then checks the saved picture and the requests that
 * the server recorded. The price test calls GetThuEx, which goes through the cadastre form rather
 * than the lookup window.
 */
#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"
#include "webdesk/lookups/forms/FWebDeskSimple.h"
#include "Shots.h"

#include <QImage>
#include <QPushButton>
#include <QSslCertificate>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

extern "C" {
webdesk_abi::GetMapyCz GetMapyCz;
webdesk_abi::FreeMapyCz FreeMapyCz;
webdesk_abi::GetThuEx GetThuEx;
webdesk_abi::FreeThu FreeThu;
}

namespace {

// The map interface's loader as the test serves it: the few calls the map page makes, drawing
// the map as a green area with the zoom level noted on it.
const char* const kFakeLoader = R"(
var Loader = {load: function() {}};
var JAK = {gel: function(id) { return document.getElementById(id); }};
function SMap(element, centre, zoom) {
  element.style.background = 'rgb(30, 140, 60)';
  element.dataset.zoom = zoom;
  element.dataset.centre = centre.x + ',' + centre.y;
}
SMap.DEF_BASE = 'base';
SMap.DEF_OPHOTO = 'ophoto';
SMap.Coords = {fromJTSK: function(x, y) { return {x: x, y: y}; }};
SMap.prototype.addDefaultLayer = function(kind) {
  JAK.gel('mapa').dataset.layer = kind;
  return {enable: function() {}};
};
SMap.prototype.addLayer = function() {};
SMap.Layer = {Marker: function() { this.enable = function() {}; this.addMarker = function() {}; }};
SMap.Marker = function() {};
)";

// The first price carries a bar and a non-breaking space and the others do not, so both forms are
// read; the first is expected as "12 500".
const char* const kRtsPage = R"(<!doctype html><html><body>
<div class="panel panel-default panelPolozky"><span class="cislo">801-1</span><span class="nazev">Rodinné domy</span>
<span class="cena">|&nbsp;12 500</span></div>
<div class="panel panel-default panelPolozky"><span class="cislo">801-2</span><span class="nazev">Bytové domy</span>
<span class="cena">14 100</span></div>
<div class="panel panel-default panelPolozky"><span class="cislo">801-3</span><span class="nazev">Garáže</span>
<span class="cena">6 400</span></div>
</body></html>)";

class LookupSiteTest : public LocalHttpsServerSuite {
 protected:
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    const std::string caFile = server_->CaFile();
    // The server's certificate lies beside the authority's file, so the part after the last slash
    // is replaced: /tmp/x/ca.pem leads to /tmp/x/server.crt.
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    // The hook accepts a chain whose first certificate equals the one served. If the file could
    // not be read, the list is empty and the hook refuses every chain, so the pages fail to load.
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    const std::string root = server_->Url("");
    for (OutsideSite site : {OutsideSite::MapService, OutsideSite::MapApi, OutsideSite::CostIndicators})
      SetOutsideSiteRoot(site, root.ends_with('/') ? root.substr(0, root.size() - 1) : root);
    InstallCadastreForms();
    // The home page leaves a cookie in the shared profile, which the map page must not carry.
    server_->ServePage("/", {"<html><body><script>document.cookie = 'shared=1; path=/';</script>Mapy</body></html>",
                             200, kHtml});
    server_->ServePage("/loader.js", {kFakeLoader, 200, "text/javascript"});
    server_->ServePage("/App/RTS-Data/THU801", {kRtsPage, 200, kHtml});
    // A panel without its price: the page's script fails and answers "null".
    server_->ServePage("/App/RTS-Data/THU802",
                       {"<html><body><div class=\"panel-default panelPolozky\"><span class=\"cislo\">1</span>"
                        "<span class=\"nazev\">x</span></div></body></html>",
                        200, kHtml});
  }
  static void TearDownTestSuite() {
    // The windows go first, while the server, the roots and the certificate hook that their
    // browsers rely on are still there.
    delete FWebDeskSimple;
    delete FWebDeskKN;
    for (OutsideSite site : {OutsideSite::MapService, OutsideSite::MapApi, OutsideSite::CostIndicators})
      SetOutsideSiteRoot(site, "");
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }
  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
  }

  static inline const std::string kHtml = "text/html; charset=utf-8";
  MessageSink messages;
};

TEST_F(LookupSiteTest, TheSavedMapIsTheViewOfTheBuiltPageInTheRequestedSize) {
  QString zoom, layer, centre;
  bool saved = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    TFWebDeskSimple* form = FWebDeskSimple;
    // Mode 4 means that the built page has taken the place of the home page. A script still
    // pending would make ExecuteScriptWait refuse a second one, so such a tick is left out and the
    // next one tries again.
    if (saved || !form || !form->isVisible() || form->Mode != 4 || form->Navigating || form->ScriptPending) return;
    QString value;
    // The zoom level is on the element once the loader and the page's own script have run. An
    // error or another value means that the page is not ready yet.
    if (form->ExecuteScriptWait(QStringLiteral("result = JAK.gel('mapa').dataset.zoom;"), value) != 0 ||
        value != QLatin1String("13"))
      return;
    zoom = value;
    form->ExecuteScriptWait(QStringLiteral("result = JAK.gel('mapa').dataset.layer;"), layer);
    form->ExecuteScriptWait(QStringLiteral("result = JAK.gel('mapa').dataset.centre;"), centre);
    saved = true;
    // The engine paints the page a moment after its scripts ran, as the user would see it.
    for (int tries = 0; tries < 100; ++tries) {
      // The pixel in the middle is compared with the green of the fake loader, up to 100 times
      // with 100 ms between, so about ten seconds. Saving earlier could store a blank view.
      const QImage view = QImage::fromData(form->EdgeBrowser1->CapturePreviewPng(), "PNG");
      if (!view.isNull() && view.pixelColor(view.width() / 2, view.height() / 2) == QColor(30, 140, 60)) break;
      QTest::qWait(100);
    }
    SaveShot(form->grab(), QStringLiteral("webdesk-lookup-map-site.png"));
    form->SpeedButton2->click();
  });
  poll.start(100);
  // A window left open is closed at last; the timer goes with the test, so that it never closes the
  // window of a test that comes after.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] {
    if (FWebDeskSimple) FWebDeskSimple->close();
  });
  // Without this limit a page that never gets ready would keep GetMapyCz in its modal loop for
  // good. After 60 seconds the window closes and the assertion on saved reports the failure.
  giveUp.start(60000);
  void* data = nullptr;
  std::int32_t size = 0;
  EXPECT_EQ(GetMapyCz(640, 480, 1045000, 740000, 13, false, &data, &size), 0);
  ASSERT_TRUE(saved);
  EXPECT_EQ(layer, "base");
  // The export takes y before x, and the page passes x first, so the two numbers appear here in
  // the opposite order to the call.
  EXPECT_EQ(centre, "740000,1045000");
  ASSERT_GT(size, 0);
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(static_cast<const uchar*>(data), size, "PNG"));
  EXPECT_EQ(picture.size(), QSize(640, 480));
  EXPECT_EQ(picture.pixelColor(320, 240), QColor(30, 140, 60));
  SaveShot(picture, QStringLiteral("webdesk-lookup-map-picture.png"));
  FreeMapyCz(data);
  // The flag keeps the loop from passing without a check when the loader was not requested at all.
  bool loaderFetched = false;
  for (const LocalHttpsServer::Request& request : server_->Requests()) {
    if (request.target != "/loader.js") continue;
    loaderFetched = true;
    // The home page has set a cookie for the same host by now, so an empty header shows that the
    // map page does not use the shared profile.
    EXPECT_EQ(request.Header("Cookie"), "");
  }
  EXPECT_TRUE(loaderFetched);
}

TEST_F(LookupSiteTest, TheNumberedIndicatorPageGivesItsItemsThroughTheCadastreForm) {
  // The pointer starts with a value that is neither null nor a list, so the test can tell that the
  // call has set it, both to a list and, further down, to null.
  auto** list = reinterpret_cast<TTHUItem**>(this);
  EXPECT_EQ(GetThuEx(&list, 801), 3);
  ASSERT_NE(list, reinterpret_cast<TTHUItem**>(this));
  ASSERT_NE(list, nullptr);
  // Three items and the null terminator make four pointers.
  EXPECT_EQ(WebDeskBlockSize(list), 4 * sizeof(TTHUItem*));
  EXPECT_STREQ(list[0]->cislo, "801-1");
  EXPECT_STREQ(list[0]->cena, "12 500");
  // The bytes are Windows-1250, with E1 and 9E for the two accented letters. The literal is split
  // because the final e is a hexadecimal digit and would otherwise be read as part of the escape.
  EXPECT_STREQ(list[2]->nazev, "Gar\xE1\x9E" "e");
  EXPECT_EQ(list[3], nullptr);
  FreeThu(list);
  EXPECT_FALSE(FWebDeskKN->isVisible());
  EXPECT_TRUE(messages.Shown().empty());

  list = reinterpret_cast<TTHUItem**>(this);
  // A page whose script fails gives no list at all, only a null pointer, a count of 0 and a
  // message.
  EXPECT_EQ(GetThuEx(&list, 802), 0);
  EXPECT_EQ(list, nullptr);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Zadaná tada THU se nenalezena."_cp);
}

}  // namespace
