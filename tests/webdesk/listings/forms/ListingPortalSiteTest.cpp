/*
 * Runs the installed listing readers against fixture pages in the browser engine, with a loopback
 * server in the place of the portals. A browser control and a download transport send requests for
 * a portal's host on the server's port to that server, while the forms go on seeing the portal's
 * address. Setup and teardown work once for the whole suite: server first, then certificate hook,
 * transport, control maker, readers and pages. Each test navigates a form, clicks a read button
 * and compares the side panel with the expected texts. The two forms stay alive from one test to
 * the next, so their state carries over.
 */
#include "platform/browser/BrowserProfile.h"
#include "platform/browser/EdgeBrowser.h"
#include "platform/net/HttpsClient.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/forms/FWebDeskCar.h"
#include "webdesk/listings/forms/FWebDeskRE.h"
#include "webdesk/listings/forms/ListingReaders.h"
#include "Shots.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The directory is a string literal joined at compile time. A file that cannot be opened gives an
// empty string, and thus an empty page that fails the field checks.
std::string ListingSiteFile(const char* name) {
  QFile file(QString::fromUtf8(TAXARO_FIXTURES_DIR "/webdesk/listings/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The engine's control with the loopback server standing in for the portals: an address under
// a portal's host on the server's port loads the page from the server's folder named after the
// host, and the control reports the portal's address as the one it shows, as on the portal.
class PortalSitesBrowser : public TEdgeBrowser {
 public:
  PortalSitesBrowser(QWidget* parent, int port) : TEdgeBrowser(parent), port_(port) {}
  // Moves the host into the path: host x.cz with path /detail.html on the server's port becomes
  // /x.cz/detail.html on the loopback host. The test pages are served under such paths.
  void Navigate(const QString& url) override {
    const QUrl asked(url);
    // Cleared first, so that a plain navigation after a portal page does not go on reporting the
    // portal's address.
    shownAs_.clear();
    // Another port is not the server's, and a loopback address is already where it should go;
    // rewriting it would put the loopback host in front of the path as a folder.
    if (asked.port() != port_ || asked.host() == QStringLiteral("127.0.0.1")) return TEdgeBrowser::Navigate(url);
    // Set before the load starts, so a handler that asks for the location during the navigation
    // already gets the portal's address. The load itself takes just the path; a query stays in
    // this text alone.
    shownAs_ = url;
    // Host and path go into one arg call, so a percent sequence in the path is not taken for a
    // placeholder.
    TEdgeBrowser::Navigate(QStringLiteral("https://127.0.0.1:%1/%2%3").arg(port_).arg(asked.host(), asked.path()));
  }
  QString LocationURL() const override { return shownAs_.isEmpty() ? TEdgeBrowser::LocationURL() : shownAs_; }

 private:
  int port_;
  // Empty means that the current address was not rewritten and the control's own location counts.
  QString shownAs_;
};

// The readers' downloads of pages shown under a portal's address: a portal's host on the
// server's port reaches the loopback server, as PortalSitesBrowser's pages do.
class PortalSitesTransport : public HttpsTransport {
 public:
  PortalSitesTransport(const std::string& caFile, int port) : curl_(MakeCurlTransport(caFile)), port_(port) {}
  // Both ways of sending pass through Loopback, so a reader cannot reach a real portal on the
  // server's port by choosing the other one.
  std::string Get(const HttpsRequest& request) override { return curl_->Get(Loopback(request)); }
  HttpsAnswer Exchange(const HttpsRequest& request) override { return curl_->Exchange(Loopback(request)); }

 private:
  // Only the host changes: the rest of the address goes to the server byte for byte.
  HttpsRequest Loopback(HttpsRequest request) const {
    const std::string scheme = "https://";
    // Looks for the colon, the port and a slash together. With port 8443 and host x.cz the match
    // is the colon after the host, and the text from there on is kept.
    const std::size_t port = request.url.find(":" + std::to_string(port_) + "/");
    // The match counts only inside the host part: the first slash after the scheme has to come
    // behind it. A port that turns up first in a path or query leaves the address as it was. The
    // path gets no host folder, unlike in the browser, which suits photos served straight under
    // /foto/.
    if (request.url.rfind(scheme, 0) == 0 && port != std::string::npos && request.url.find('/', scheme.size()) > port)
      request.url = scheme + "127.0.0.1" + request.url.substr(port);
    return request;
  }

  std::unique_ptr<HttpsTransport> curl_;
  int port_;
};

// Returns the encoded picture as std::string, the form in which the server takes its bodies.
std::string ListingSitePicture(const char* format, QColor colour) {
  QImage image(160, 120, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// The side panel after a read, as the user sees it, for a look (Shots.h).
void SaveListingSiteShot(QWidget& form, const QString& name) {
  // The form is shown and given a fixed size, and pending events are processed, so the layout has
  // settled before the grab.
  form.show();
  form.resize(1500, 900);
  QApplication::processEvents();
  SaveShot(form.grab(), QStringLiteral("listing-site-%1.png").arg(name));
}

// Hand-made pages of each portal on the loopback server, each under a folder named by its
// portal's host so that the forms recognise the portal in the address; the engine accepts the
// server's certificate through the test hook, the photo downloads through the test authority.
class ListingPortalSiteTest : public LocalHttpsServerSuite {
 protected:
  // The base class comes first because it starts the server, and the certificate path, the port
  // and the pages below all depend on it.
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    const std::string caFile = server_->CaFile();
    // The server's own certificate lies in the same folder as the authority's file, so the path is
    // cut at the last slash and given the other name.
    const QList<QSslCertificate> served = QSslCertificate::fromPath(
        QString::fromStdString(caFile.substr(0, caFile.rfind('/')) + "/server.crt"));
    // Accepts a chain by comparing its first certificate with the server's own. If none could be
    // loaded, the hook refuses each chain. The list is captured by value, as the hook outlives
    // this function.
    SetCertificateTrustHookForTests([served](const QList<QSslCertificate>& chain) {
      return !served.isEmpty() && !chain.isEmpty() && chain.front() == served.front();
    });
    // The old transport is kept for the teardown; the hook is global and would reach the suites
    // that run later.
    previousTransport_ = SetHttpsTransport(std::make_shared<PortalSitesTransport>(caFile, ServerPort()));
    // Needs no capture, since ServerPort is static; the port is asked for whenever a control is
    // made.
    previousBrowserMaker_ = SetEdgeBrowserMakerForTests(
        [](QWidget* parent) -> TEdgeBrowser* { return new PortalSitesBrowser(parent, ServerPort()); });
    // Registers the real readers, which are what these tests are about, in place of the lambdas
    // used with fake controls.
    InstallListingReaders();
    const std::string html = "text/html; charset=utf-8";
    // The first folder of a path is the host under which a test asks for the page, so it has to
    // match the host in the test's table letter for letter.
    const std::pair<const char*, const char*> pages[] = {
        {"/www.sreality.cz/detail.html", "portal-a.html"},
        {"/www.sreality.cz/cenova-mapa/praha.html", "portal-a-map.html"},
        {"/www.bezrealitky.cz/detail.html", "portal-b.html"},
        {"/www.realitni-spojeni.cz/detail.html", "portal-c.html"},
        {"/realitymix.cz/detail.html", "portal-d.html"},
        {"/reality.idnes.cz/detail.html", "portal-e.html"},
        {"/realcity.cz/detail.html", "portal-f.html"},
        {"/www.remax-czech.cz/detail.html", "portal-g.html"},
        {"/www.century21.cz/detail.html", "portal-h.html"},
        {"/www.mmreality.cz/detail.html", "portal-i.html"},
        {"/www.realingo.cz/detail.html", "portal-j.html"},
        {"/reality.bazos.cz/detail.html", "portal-ads.html"},
        {"/www.sauto.cz/detail.html", "car-a.html"},
        {"/www.tipcars.com/detail.html", "car-b.html"},
        {"/www.autoesa.cz/detail.html", "car-c.html"},
        {"/www.aaaauto.cz/detail.html", "car-d.html"},
        {"/autoscout24.cz/detail.html", "car-e.html"},
        {"/auto.bazos.cz/detail.html", "car-ads.html"},
    };
    for (const auto& [path, file] : pages) server_->ServePage(path, {ListingSiteFile(file), 200, html});
    // The photos are served straight under /foto/ and not below a host folder, because the
    // transport leaves paths alone.
    const std::pair<const char*, QColor> photos[] = {
        {"a", QColor(200, 60, 60)},   {"b", QColor(60, 160, 60)},  {"c", QColor(60, 60, 200)},
        {"d", QColor(200, 160, 40)},  {"e", QColor(40, 160, 160)}, {"f1", QColor(120, 120, 120)},
        {"f2", QColor(160, 40, 160)}, {"g", QColor(90, 140, 40)},  {"h", QColor(140, 90, 40)},
        {"i", QColor(40, 90, 140)},   {"j", QColor(140, 40, 90)},  {"ads", QColor(220, 120, 0)},
        {"g2", QColor(0, 160, 0)},    {"car-a", QColor(30, 30, 30)}, {"car-b", QColor(80, 0, 0)},
        {"car-c", QColor(0, 0, 160)}, {"car-d", QColor(0, 80, 80)}, {"car-e", QColor(160, 160, 0)},
        {"car-ads", QColor(80, 80, 160)}};
    for (const auto& [name, colour] : photos)
      server_->Serve(std::string("/foto/") + name + ".png", ListingSitePicture("PNG", colour));
    // With g2 from the list above, these give one picture in each of three formats: JPEG, PNG and
    // WebP.
    server_->Serve("/foto/g1.jpg", ListingSitePicture("JPEG", QColor(200, 0, 0)));
    server_->Serve("/foto/g3.webp", ListingSitePicture("WEBP", QColor(0, 0, 200)));
  }
  // Undoes the setup from the user's end: forms first, as they hold controls and use the readers,
  // then the hooks, and the server last.
  static void TearDownTestSuite() {
    delete FWebDeskRE;
    delete FWebDeskCar;
    // Twelve real-estate and six car kinds are emptied, so none of the installed readers stays
    // behind for another suite.
    for (std::int32_t kind = 1; kind <= 12; ++kind) SetRealEstateReader(kind, nullptr);
    for (std::int32_t kind = 1; kind <= 6; ++kind) SetCarReader(kind, nullptr);
    SetPortalAGalleryReader(nullptr);
    SetHttpsTransport(previousTransport_);
    SetEdgeBrowserMakerForTests(previousBrowserMaker_);
    SetCertificateTrustHookForTests(nullptr);
    LocalHttpsServerSuite::TearDownTestSuite();
  }
  void SetUp() override {
    // The suite's setup has already run by now; the skip is decided for each test.
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
  }

  // The form is made by the first test that asks for it and kept until the suite ends. A test must
  // not count on empty fields; it clears the panel or reads a page over the old values.
  static TFWebDeskRE& RealEstate() {
    if (!FWebDeskRE) FWebDeskRE = new TFWebDeskRE();
    return *FWebDeskRE;
  }
  static TFWebDeskCar& Car() {
    if (!FWebDeskCar) FWebDeskCar = new TFWebDeskCar();
    return *FWebDeskCar;
  }
  static QString Url(const std::string& path) { return QString::fromStdString(server_->Url(path)); }
  // The port is taken from an address the server builds, so it follows whatever port the server
  // got.
  static int ServerPort() { return QUrl(QString::fromStdString(server_->Url("/"))).port(); }
  // A portal's page under the portal's own host (PortalSitesBrowser loads it from the server).
  static QString PortalUrl(const std::string& host, const std::string& path) {
    // The port is what marks an address for the rewriting; without it the control would go to the
    // real host.
    return QString::fromStdString("https://" + host + ":" + std::to_string(ServerPort()) + path);
  }

  // Static because the suite's setup and teardown are static; inline allows the definition inside
  // the class.
  static inline std::shared_ptr<HttpsTransport> previousTransport_;
  static inline TEdgeBrowserMaker previousBrowserMaker_;
  MessageSink messages;
};

TEST_F(ListingPortalSiteTest, EachRealEstatePortalsPageFillsTheSidePanel) {
  // The texts are compared exactly, apart from the description, which has to be contained in the
  // memo. An empty string demands an empty field. The energy number is the index in the combo box.
  const struct {
    const char* host;
    const char* title;
    const char* locality;
    const char* price;
    const char* built;
    const char* usable;
    const char* plot;
    const char* description;
    int energy;
  } pages[] = {
      {"www.bezrealitky.cz", "Prodej pozemku 800 m²", "Beroun, Středočeský kraj", "1 600 000 Kč", "", "800", "800",
       "Slunný pozemek u lesa.", 7},
      {"www.realitni-spojeni.cz", "Rodinný dům 5+1", "Kuřim, Brno-venkov", "7 900 000 Kč", "120", "140", "1250",
       "Dům se zahradou a garáží.", 3},
      {"realitymix.cz", "Byt 3+1, 68 m²", "kraj Jihomoravský, okres Brno-venkov, obec Kuřim, ulice Nádražní",
       "3 200 000 Kč", "", "68", "", "Byt v cihlovém domě.", 4},
      {"reality.idnes.cz", "Prodej chaty 45 m²", "Frymburk, okres Český Krumlov", "2 100 000 Kč", "45", "40", "400",
       "Chata u vody.", 5},
      {"realcity.cz", "Prodej bytu 2+kk", "Ostrava - Poruba", "2 450 000 Kč", "", "54", "", "Byt po rekonstrukci.", 2},
      {"www.remax-czech.cz", "Stavební pozemek", "Mělník", "990 000 Kč", "", "", "1050",
       "Rovinatý pozemek se sítěmi.", 0},
      {"www.century21.cz", "Rodinný dům 5+1", "Tábor", "4500000", "", "150", "600", "Prodaný dům se zahradou.", 3},
      {"www.mmreality.cz", "Byt 1+kk, 33 m²", "Plzeň, Slovany", "2 990 000 Kč", "", "33", "", "Malý byt u parku.", 3},
      {"www.realingo.cz", "Dům 4+1", "Třebíč", "5 500 000 Kč", "", "110", "620", "Dům v klidné části.", 6},
      {"reality.bazos.cz", "Prodám garáž", "530 02Pardubice", "180 000 Kč", "", "", "", "Garáž na sídlišti.", 0},
  };
  TFWebDeskRE& form = RealEstate();
  // One form reads the ten pages in turn, so an empty expected field also proves that the value of
  // the page before it was cleared.
  for (const auto& page : pages) {
    const std::string host = page.host;
    // An assertion and not an expectation: with no page loaded, the read would only add misleading
    // failures.
    ASSERT_EQ(form.NavigateWait(PortalUrl(host, "/detail.html")), 0) << host;
    // The click returns when the read is over, photo included, so the widgets can be checked at
    // once.
    form.ParseButton->click();
    EXPECT_TRUE(form.AddButton->isEnabled()) << host;
    EXPECT_EQ(form.ZdrojLabel->text(), QString::fromStdString(host)) << host;
    EXPECT_EQ(form.Edit1->text(), QString::fromUtf8(page.title)) << host;
    EXPECT_EQ(form.Edit2->text(), QString::fromUtf8(page.locality)) << host;
    // A locality longer than its field shows from its start.
    EXPECT_EQ(form.Edit2->cursorPosition(), 0) << host;
    EXPECT_EQ(form.Edit3->text(), QString::fromUtf8(page.price)) << host;
    EXPECT_EQ(form.Edit4->text(), QString::fromUtf8(page.built)) << host;
    EXPECT_EQ(form.Edit5->text(), QString::fromUtf8(page.usable)) << host;
    EXPECT_EQ(form.Edit6->text(), QString::fromUtf8(page.plot)) << host;
    EXPECT_TRUE(form.Memo1->toPlainText().contains(QString::fromUtf8(page.description))) << host;
    EXPECT_EQ(form.PENBChBox->currentIndex(), page.energy) << host;
    EXPECT_FALSE(form.Image1->pixmap().isNull()) << host;
    // The name is this one on each portal, although the served files have different names.
    EXPECT_EQ(form.Panel.Photo.PhotoName, "foto.png") << host;
    SaveListingSiteShot(form, QString::fromStdString(host));
  }
  // A message box would mean that a reader or a download gave up.
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListingPortalSiteTest, PortalAsListingWithItsGalleryAndItsPriceMap) {
  TFWebDeskRE& form = RealEstate();
  ASSERT_EQ(form.NavigateWait(PortalUrl("www.sreality.cz", "/detail.html")), 0);
  EXPECT_TRUE(form.ParseButtonFotogalerie->isEnabled());
  // Started just before the click, so the measured time covers the whole read with its wait for
  // the gallery.
  QElapsedTimer timer;
  timer.start();
  form.ParseButtonFotogalerie->click();
  // The gallery's addresses came a second after it opened: the reader waited for them.
  EXPECT_GE(timer.elapsed(), 1000);
  EXPECT_EQ(form.Edit1->text(), "Prodej bytu 2+kk 54 m²");
  EXPECT_EQ(form.Edit2->text(), "Praha 5 - Smíchov");
  EXPECT_EQ(form.Edit3->text(), "6 990 000 Kč");
  EXPECT_EQ(form.Edit4->text(), "60");
  EXPECT_EQ(form.Edit5->text(), "54");
  EXPECT_EQ(form.Edit6->text(), "1250");
  EXPECT_EQ(form.Memo1->toPlainText(), "Světlý byt po rekonstrukci. Sklep a balkon.");
  EXPECT_EQ(form.PENBChBox->currentIndex(), 2);
  EXPECT_FALSE(form.Image1->pixmap().isNull());
  // The reader may not take the gallery before its addresses are there; reading too early would
  // find fewer than three pictures.
  ASSERT_EQ(form.Panel.Gallery.Items().size(), 3u);
  // The gallery has one name for its pictures, whatever file they came from.
  for (const TFotoItem& item : form.Panel.Gallery.Items()) EXPECT_EQ(item.Nazev, "foto.jpg");
  EXPECT_TRUE(form.AddButton->isEnabled());
  SaveListingSiteShot(form, QStringLiteral("portal-a"));
  EXPECT_TRUE(form.ImageEnView1->isVisible());
  EXPECT_TRUE(form.NextImg->isEnabled());
  EXPECT_FALSE(form.PrevImg->isEnabled());
  QString closed;
  // Asks the page, which is still loaded, whether the reader closed the gallery behind itself. The
  // answer to a comparison is a bare word without quotes.
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("window.galleryClosed === true"), closed), 0);
  EXPECT_EQ(closed, "true");
  bool photoQueried = false;
  // The server's list has grown over the suite, so the request is searched for and not expected at
  // a fixed place. The prefix stops inside the query, leaving the rest of the parameters open.
  for (const LocalHttpsServer::Request& request : server_->Requests())
    photoQueried |= request.target.rfind("/foto/a.png?fl=res,1200,1200,1|wrm,/watermark/", 0) == 0;
  EXPECT_TRUE(photoQueried);

  // The same host with another path: the reader has to tell a price map from a listing by the
  // address.
  ASSERT_EQ(form.NavigateWait(PortalUrl("www.sreality.cz", "/cenova-mapa/praha.html")), 0);
  form.ParseButton->click();
  EXPECT_EQ(form.Edit1->text(), "Byty 2+kk, 45 – 60 m²");
  EXPECT_EQ(form.Edit2->text(), "Praha 5");
  EXPECT_EQ(form.Edit5->text(), "52");
  EXPECT_EQ(form.Edit3->text(), "4420000");
  // The map has no photo, and the one from the listing read just before must not remain.
  EXPECT_TRUE(form.Image1->pixmap().isNull());
  SaveListingSiteShot(form, QStringLiteral("portal-a-map"));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListingPortalSiteTest, APageOfAnotherHostIsReadByNoPortalsReader) {
  // The portal's page itself, but at an address whose host is not the portal's: its name in the
  // path or the query makes no reader take the page.
  TFWebDeskRE& form = RealEstate();
  // Url gives loopback addresses, which the control neither rewrites nor hides, so the form sees
  // the loopback host. The name of a real portal stands once in the path and once also in the
  // query.
  for (const std::string& path : {std::string("/www.bezrealitky.cz/detail.html"),
                                  std::string("/www.bezrealitky.cz/detail.html?x=www.bezrealitky.cz")}) {
    // An earlier test may have left a listing in the shared form, and the check for an empty field
    // below would then fail for the wrong reason.
    form.ClearSidePanel();
    ASSERT_EQ(form.NavigateWait(Url(path)), 0) << path;
    form.ParseButton->click();
    EXPECT_FALSE(form.AddButton->isEnabled()) << path;
    EXPECT_TRUE(form.Edit1->text().isEmpty()) << path;
  }
  // The same rule on the car form, with the portal's name in path and query at once.
  Car().ClearSidePanel();
  ASSERT_EQ(Car().NavigateWait(Url("/www.sauto.cz/detail.html?q=www.sauto.cz")), 0);
  Car().ParseButton->click();
  EXPECT_FALSE(Car().AddButton->isEnabled());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListingPortalSiteTest, EachCarPortalsPageFillsTheSidePanel) {
  // The information column is what the reader collects in the memo: pieces joined by semicolons,
  // on some portals with the description in front and lists in JSON form left as they are.
  const struct {
    const char* host;
    const char* name;
    const char* description;
    const char* price;
    const char* information;
  } pages[] = {
      {"www.sauto.cz", "Škoda Octavia", "2019, 120 000 km", "289 000 Kč", "Barva: bílá;STK: 2026"},
      {"www.tipcars.com", "Ford Focus", "Kombi, 2017", "199 000 Kč",
       "Kombi, 2017WIN:WF0123456789\n[\"Najeto;90 000 km\"][{\"nazev\":\"Výbava\",\"hodnota\":\"ABS, ESP\"}]"},
      {"www.autoesa.cz", "BMW 320d", "2018;nafta", "450 000 Kč",
       "2018;naftaWIN:WBA12345678901234\n[\"Najeto 90 000 km\",\"Výkon 140 kW\"]Klimatizace;Navigace"},
      {"www.aaaauto.cz", "VW Golf 1.4 TSI", "Hatchback, 2016", "259 900 Kč",
       "Hatchback, 2016[\"Motor: 1.4 TSI\",\"Převodovka: manuální\"]"},
      {"autoscout24.cz", "Audi A4 Avant", "Kombi, 2020", "15 900 €", "Kombi, 2020Výkon: 110 kW;Palivo: benzin"},
      {"auto.bazos.cz", "Prodám Felicii", "", "25 000 Kč", "Málo jetá,;garážovaná."},
  };
  TFWebDeskCar& form = Car();
  // As with the real-estate pages, one form takes the six in turn, so the empty description of the
  // last must replace the one before.
  for (const auto& page : pages) {
    const std::string host = page.host;
    ASSERT_EQ(form.NavigateWait(PortalUrl(host, "/detail.html")), 0) << host;
    form.ParseButton->click();
    EXPECT_TRUE(form.AddButton->isEnabled()) << host;
    EXPECT_EQ(form.NazevEdit->text(), QString::fromUtf8(page.name)) << host;
    EXPECT_EQ(form.PopisEdit->text(), QString::fromUtf8(page.description)) << host;
    // The price is compared as text with its currency; one of the portals gives it in euro.
    EXPECT_EQ(form.CenaEdit->text(), QString::fromUtf8(page.price)) << host;
    EXPECT_EQ(form.InformaceMemo->toPlainText(), QString::fromUtf8(page.information)) << host;
    EXPECT_FALSE(form.Image1->pixmap().isNull()) << host;
    const QString source = QStringLiteral("www.") + QString::fromStdString(host).remove(QStringLiteral("www."));
    // The advertisement portal is the exception: its label names the main site and not the host of
    // its car section.
    EXPECT_EQ(form.ZdrojLabel->text(), host == "auto.bazos.cz" ? QStringLiteral("www.bazos.cz") : source) << host;
    SaveListingSiteShot(form, QString::fromStdString(host));
  }
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
