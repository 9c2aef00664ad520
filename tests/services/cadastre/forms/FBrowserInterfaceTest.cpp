/*
 * Drives the cadastre browser window through its two modes, reading a title deed and copying
 * cadastral maps, with a fake viewer in place of the real one. Each window test opens the form,
 * runs its steps inside the modal loop and then checks the modal result, the messages and the
 * changed identification. The viewer's answers and the form's callbacks have to be set before the
 * loop starts. A separate test turns the communication options into a network proxy, and the last
 * one measures the scrolling of a long parcel list.
 */
#include "services/cadastre/forms/BrowserProxy.h"
#include "services/cadastre/forms/FBrowserInterface.h"

#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "framework/controls/sheet/KXSheet.h"
#include "tests/services/cadastre/FakeCadastreViewer.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The fill is needed because a new QImage has undefined pixels. The buffer writes straight into
// the byte array, so the PNG is complete there once save returns.
std::string BrowserMapPng() {
  QImage image(16, 16, QImage::Format_Mono);
  image.fill(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// The identification starts with one deed, 1234 in area 658201, holding the parcels 12/3 and 14.
// Existing parcels make the deed mode ask before overwriting, and they are also the ones the map
// mode copies.
class FBrowserInterfaceTest : public ::testing::Test {
 protected:
  FBrowserInterfaceTest() {
    identification.SetByte("LV mode", 0);
    identification.SetDword("Last LV ID", 10);
    identification.SetString("KU TXT", "Jirny");
    identification.SetDword("KU code", 658201);
    deed = &lvtest::AddLv(identification, "1234", 658201);
    deed->SetString("KU TXT", "Jirny");
    lvtest::Add(*deed, "Pozemky",
                {{"PCKmen", "12"}, {"PCPoddeleni", "3"}, {"Id", "P12"}, {"IdLV", "L1"}, {"DruhPozemku", "orná půda"_cp}});
    lvtest::Add(*deed, "Pozemky", {{"PCKmen", "14"}, {"Id", "P14"}, {"IdLV", "L1"}, {"DruhPozemku", "zahrada"}});
  }

  // Shows the window modally, runs the user's steps in it and answers its modal result.
  static int RunModal(TFBrowserInterface* form, std::function<void(TFBrowserInterface&)> steps) {
    // The steps may close the window, and it may be destroyed with that; the guarded pointer then
    // turns null instead of dangling.
    QPointer<TFBrowserInterface> window = form;
    // A timer of zero fires only once events are processed, so the steps run inside the modal loop
    // started below, when the window is already shown.
    QTimer::singleShot(0, form, [window, steps] {
      steps(*window);
      // Ends the loop when the steps left the window open, which would otherwise block the test
      // for good. The result is then 0, so a 1 proves that the window closed by itself.
      if (window && window->isVisible()) window->EndModal(0);
    });
    return ShowCadastreBrowserModal(form);
  }
  std::vector<AnsiString> Texts() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& box : boxes.Shown()) texts.push_back(box.text);
    return texts;
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* deed = nullptr;
  viewertest::FakeViewer viewer;
  cadastretest::FakeServices services;
  cadastretest::FakeWindow window;
  MessageSink boxes;
};

TEST_F(FBrowserInterfaceTest, TheTitleDeedModeReadsTheDeedIntoTheIdentification) {
  TFBrowserInterface* form = OpenCadastreBrowser(TFBrowserInterface::ModeTitleDeed, 658201, &identification);
  // The second call asks for area 1 but gets the open window, whose area stays 658201 as checked
  // below.
  EXPECT_EQ(OpenCadastreBrowser(TFBrowserInterface::ModeTitleDeed, 1, &identification), form) << "one window";
  EXPECT_EQ(QStringToAnsi(form->windowTitle()), "Načtení dat z nahlížení do KN"_cp);
  EXPECT_EQ(form->GetDataObject()->GetDword("LV"), 1234u);
  EXPECT_EQ(form->GetDataObject()->GetDword("KU"), 658201u);
  EXPECT_TRUE(form->KatastralniMapaPanel->isHidden());
  viewertest::DeedTexts texts;
  // One parcel and one building, against two parcels in the deed, so the counts at the end tell
  // replacing from adding.
  texts.parcels = {"PZE 123, původ Přídělový plán"_cp};
  texts.buildings = {{"Lhota č. ev. 8"_cp, {}}};
  viewer.deed = std::make_unique<viewertest::DeedRecord>(texts);
  TCOMILexikonT lexikon(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/viewer.tsv"));
  // The form keeps a pointer to this local, which therefore has to live until the modal run is
  // over.
  form->Lexicon = &lexikon;

  const int result = RunModal(form, [](TFBrowserInterface& shown) {
    // The order matters: the loop ends with the owners switched on, and the load below starts in
    // that state.
    for (bool owners : {false, true}) {
      shown.GetDataObject()->SetBool("LoadVlastnici", owners);
      shown.KXCheckBox1ChangeData(owners);
      for (TKXLabel* label : shown.OwnerWarningLabels) EXPECT_EQ(label->isVisible(), owners);
      SaveShot(shown.grab(), owners ? "browser-deed-owners.png" : "browser-deed.png");
    }
    shown.LoadLVButton->Click();
  });

  EXPECT_EQ(result, 1);
  EXPECT_EQ(FBrowserInterface(), nullptr) << "a closed window is not offered again";
  // The question comes first because the deed already holds data; the completion message shows
  // that the load went on after it.
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{
                         "Na listě vlastnictví jsou již zadány údaje. Chcete tyto údaje přepsat načítaným listem "
                         "vlastnictví z nahlížení do KN?"_cp,
                         "Načítání dat indentifikace dokončeno."_cp}));
  // With a start position of 0, rfind tests for a prefix, so whatever follows the area and the
  // deed number in the call is left open.
  EXPECT_EQ(viewer.calls.front().rfind("resolve 658201 1234", 0), 0u);
  EXPECT_EQ(titledeed::RecordsOf(deed->GetList("Pozemky")).size(), 1u);
  EXPECT_EQ(titledeed::RecordsOf(deed->GetList("Stavby")).size(), 1u);
  EXPECT_EQ(std::string(deed->GetString("Okres code").c_str()), "CZ020A") << "the location from the lexicon";
}

TEST_F(FBrowserInterfaceTest, TheMapModeTellsMissingInputAndCopiesTheTickedParcels) {
  TFBrowserInterface* form = OpenCadastreBrowser(TFBrowserInterface::ModeCadastralMap, 0, &identification);
  EXPECT_EQ(QStringToAnsi(form->windowTitle()), "Načtení katastrální mapy z nahlížení do katastru nemovitostí"_cp);
  std::vector<AnsiString> captions;
  // The callback fills a local by reference, which is sound because it is called only during the
  // modal run of this test.
  form->PictureCallback = [&captions](const AnsiString& caption, const AnsiString&, TMemoryStream* picture,
                                      TMemoryStream*) {
    captions.push_back(caption);
    // FF D8 opens a JPEG file. The viewer delivers PNG, so the picture must have been converted on
    // its way to the callback.
    EXPECT_EQ(picture->Bytes().substr(0, 2), "\xFF\xD8");
  };
  // One picture for each of the deed's two parcels; the failed first load must not use up either.
  viewer.maps = {{BrowserMapPng(), "txa_kn.png"}, {BrowserMapPng(), "txa_kn.png"}};

  const int result = RunModal(form, [](TFBrowserInterface& shown) {
    const struct {
      std::uint8_t kind;
      const char* picture;
    } kinds[] = {{kMapOfTitleDeed, "browser-map-deed.png"},
                 {kMapsOfParcels, "browser-map-parcels.png"},
                 {kMapOfParcel, "browser-map-parcel.png"}};
    // The kind with a single parcel comes last, so the first click on the load button below runs
    // in that mode.
    for (const auto& k : kinds) {
      // A change of kind takes these three calls together: the record, the selection, then its
      // change handler. The same sequence precedes the second load.
      shown.GetDataObject()->SetByte("Druh kopie KM", k.kind);
      shown.KMSelection->GetData();
      shown.KMSelectionChangeData(k.kind, false);
      EXPECT_EQ(shown.KXPanel5->isVisible(), k.kind == kMapOfTitleDeed);
      EXPECT_EQ(shown.KXPanel10->isVisible(), k.kind == kMapOfParcel);
      EXPECT_EQ(shown.KXPanel11->isVisible(), k.kind == kMapsOfParcels);
      SaveShot(shown.grab(), k.picture);
    }
    EXPECT_TRUE(shown.KMButtonLV->isHidden()) << "one deed: no deed to pick";
    // One parcel without the area's code: told, and the window stays open.
    shown.KMButtonLoad->Click();
    // The failed load leaves the stop flag set, yet the second load below runs to its end, so the
    // flag must not carry over into a new load.
    EXPECT_TRUE(shown.StopRequested);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.ReportPanel->isHidden());
    shown.GetDataObject()->SetByte("Druh kopie KM", kMapsOfParcels);
    shown.KMSelection->GetData();
    shown.KMSelectionChangeData(kMapsOfParcels, false);
    shown.KMButtonLoad->Click();
  });

  EXPECT_EQ(result, 1);
  // The first two messages belong to the failed load, the cause alone and then the cause within
  // the summary; the last one belongs to the second load.
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{
                         "Chybí zadaný kód katastrálního území!"_cp,
                         "Kopii katastrální mapy se nepodařilo načíst. Chybí zadaný kód katastrálního území!"_cp,
                         "Načítání kopií katastrálních map bylo dokončeno."_cp}));
  // The captions follow the order of the deed, with the subdivision only where there is one:
  // "12/3" but "14". The test ticks nothing itself, yet both parcels are copied.
  EXPECT_EQ(captions, (std::vector<AnsiString>{"Pozemek p.č. 12/3 v k.ú. 658201"_cp, "Pozemek p.č. 14 v k.ú. 658201"_cp}));
}

// Ports 0 and 0xFFFF both mean that none was entered. A port written behind the host name is then
// split off, giving 3128 for "proxy.firma.cz:3128", and without one the port is 1080.
TEST(BrowserProxy, TheCommunicationOptionsGiveTheProgramsProxy) {
  TKXDataObject* options = OptionGroup(ogKomunikace);
  const struct {
    bool use;
    const char* server;
    std::uint16_t port;
    bool auth;
    const char* user;
    const char* password;
    QNetworkProxy::ProxyType type;
    int expectedPort;
  } cases[] = {
      {false, "proxy.firma.cz", 3128, false, "", "", QNetworkProxy::NoProxy, 0},
      // No port, or an empty one: the host's own, else the default the other transfers take.
      {true, "proxy.firma.cz", 0, false, "jan", "tajne", QNetworkProxy::HttpProxy, 1080},
      {true, "proxy.firma.cz", 0xFFFF, false, "", "", QNetworkProxy::HttpProxy, 1080},
      {true, "proxy.firma.cz:3128", 0xFFFF, false, "", "", QNetworkProxy::HttpProxy, 3128},
      {true, "proxy.firma.cz", 3128, true, "jan", "tajne", QNetworkProxy::HttpProxy, 3128},
      {true, "proxy.firma.cz", 3128, true, "", "", QNetworkProxy::HttpProxy, 3128},
  };
  for (const auto& c : cases) {
    options->SetBool("Use Proxy", c.use);
    options->SetString("Proxy server", c.server);
    options->SetWord("Proxy port", c.port);
    options->SetBool("Proxy pouzit auth", c.auth);
    options->SetString("Proxy uzivatelske jmeno", c.user);
    options->SetString("Proxy heslo", c.password);
    const QNetworkProxy proxy = ViewerProxyFromOptions(options);
    EXPECT_EQ(proxy.type(), c.type);
    // Without a proxy the host, port and login have no meaning, so they are not compared.
    if (c.type == QNetworkProxy::NoProxy) continue;
    EXPECT_EQ(proxy.hostName(), "proxy.firma.cz") << c.server;
    EXPECT_EQ(proxy.port(), c.expectedPort) << c.server << " " << c.port;
    // A login left in the options must not reach the proxy while authentication is switched off,
    // as in the case with "jan".
    EXPECT_EQ(proxy.user(), c.auth ? QString(c.user) : QString());
    EXPECT_EQ(proxy.password(), c.auth ? QString(c.password) : QString());
  }
  // The proxy set by ApplyViewerProxy holds for the whole process, so the test applies the
  // switched-off state and leaves no proxy behind for later tests.
  options->SetBool("Use Proxy", false);
  ApplyViewerProxy(options);
  EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

}  // namespace

namespace {

// A deed of many parcels fills the parcel sheet beyond its place: the sheet scrolls there, and
// its last parcel can be brought into view, within the panel.
TEST_F(FBrowserInterfaceTest, ManyParcelsScrollInTheirPlaceAndTheLastOneComesIntoView) {
  // Together with the two parcels of the fixture this makes 14, the least number of lines asked of
  // the sheet below.
  for (int i = 0; i < 12; ++i)
    lvtest::Add(*deed, "Pozemky",
                {{"PCKmen", std::to_string(20 + i).c_str()}, {"Id", ("P" + std::to_string(20 + i)).c_str()}, {"IdLV", "L1"}});
  TFBrowserInterface* form = OpenCadastreBrowser(TFBrowserInterface::ModeCadastralMap, 0, &identification);
  RunModal(form, [](TFBrowserInterface& shown) {
    shown.GetDataObject()->SetByte("Druh kopie KM", kMapsOfParcels);
    shown.KMSelection->GetData();
    shown.KMSelectionChangeData(kMapsOfParcels, false);
    // Lets pending layout work finish, since the sizes read below would otherwise be those from
    // before the panel was shown.
    QApplication::processEvents();
    TKXSheet& sheet = *shown.ParcelySheet;
    auto* place = shown.findChild<QScrollArea*>("ParcelySheetPlace");
    // A failed ASSERT leaves only this lambda; RunModal then still closes the window and the test
    // ends.
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(sheet.parentWidget(), place->viewport());
    ASSERT_GE(sheet.GetLineCnt(), 14);
    // A widget's geometry is given in the coordinates of its parent, so this comparison relies on
    // the scroll area being a direct child of the panel.
    EXPECT_TRUE(shown.KXPanel11->rect().contains(place->geometry())) << "the place lies within its panel";
    EXPECT_GT(sheet.height(), place->viewport()->height()) << "the parcels outgrow their place";
    const TGridLine& last = *sheet.GetLine(sheet.GetLineCnt() - 1);
    ASSERT_GE(last.GetTop(), 0);
    // The range of the scroll bar follows the sheet's height, so its maximum brings the lower edge
    // of the sheet into view.
    place->verticalScrollBar()->setValue(place->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // The line's top is given within the sheet and has to be mapped to the viewport, which also
    // takes in the scrolled distance. A width of one pixel limits the check to the vertical
    // position.
    const QRect inPlace(sheet.mapTo(place->viewport(), QPoint(0, last.GetTop())), QSize(1, last.GetHeight()));
    EXPECT_TRUE(place->viewport()->rect().contains(inPlace)) << "the last parcel is shown";
  });
}

}  // namespace
