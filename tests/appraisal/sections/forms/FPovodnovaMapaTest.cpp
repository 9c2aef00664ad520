/*
 * Drives the flood map window through its own buttons against a local HTTPS server, then checks
 * the record, the attachments, the messages shown and the modal result. The fixture replaces
 * process-wide hooks (transport, service address, page opener, window services) with test ones and
 * puts the previous ones back afterwards. A test that needs an answer serves it before clicking
 * the request button, because the outcome is checked as soon as the click returns. The last two
 * tests drop the fixture's window and let the opener function run its own modal one.
 */
#include "appraisal/sections/floodmap/FloodMapService.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/FPovodnovaMapa.h"
#include "framework/controls/choices/KXSelection.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/appraisal/sections/FloodMapParcelFixture.h"
#include "tests/appraisal/sections/FloodMapTesting.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The escapes are bytes of code page 1250: f2 is ň, e1 is á and e8 is č, so the text reads
// "Povodňová mapa č. FR-12". The raw string keeps the backslashes for the RTF reader.
constexpr const char* kReportRtf =
    R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}}\f0\fs24 Povod\'f2ov\'e1 mapa \'e8. FR-12\par})";

// The report engine's part of the main window: the report of the template, as the test sets it.
class FloodMapFakeServices : public TAppraisalWindowServices {
 public:
  // The object is the installed services for exactly as long as it lives. The one installed before
  // is kept so that the destructor can put it back.
  FloodMapFakeServices() : previous_(InstallAppraisalWindowServices(this)) {}
  ~FloodMapFakeServices() override { InstallAppraisalWindowServices(previous_); }
  void DisableEditorCommands() override {}
  bool SaveDocument(TKXDocument&) override { return true; }
  void AskBeforeClosing(TKXForm&, TKXDocument&, bool&) override {}
  AnsiString ProcessTemplate(const char* name, TKXDataObject& record, std::int32_t) override {
    templates.push_back(name);
    // Only the address is kept, so a test can check that the very record of the window was passed
    // and not another one with equal values.
    templateRecords.push_back(&record);
    return report;
  }

  AnsiString report = kReportRtf;
  std::vector<std::string> templates;
  std::vector<TKXDataObject*> templateRecords;

 private:
  TAppraisalWindowServices* previous_;
};

std::string Text(QLabel* label) { return label->text().toStdString(); }

// The services and the message sink are members, so they are in place before SetUp builds the
// window and are destroyed only after TearDown has freed it.
class FPovodnovaMapaTest : public LocalHttpsServerSuite, public FloodMapParcelFixture {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, so no hook is replaced and the window stays null.
    // TearDown still runs and has to cope with that.
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot make the test server's certificates here";
    server_->ClearRequests();
    // The transport is given the test server's own CA file, since its certificates are made on the
    // spot and no system store knows them.
    previousTransport_ = SetHttpsTransport(std::shared_ptr<HttpsTransport>(MakeCurlTransport(server_->CaFile())));
    previousAddress_ = SetFloodMapServiceAddress(server_->Url(""));
    // Pages are recorded instead of opened in a browser. The lambda captures the fixture, so it
    // must not stay installed after the test.
    previousOpener_ = TFPovodnovaMapa::SetPageOpener([this](const QUrl& url) {
      opened.push_back(url.toString().toStdString());
      return true;
    });
    // The wallet and the pending report live outside the window and outlast it. Without this reset
    // an order left pending by one test would let the next one skip its order request.
    WalletState() = {};
    PendingFloodMapReport() = {};
    OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", "KEY");
    OptionGroup(ogProgram)->SetWord("DPI", 300);
    record = root->GetDataObject("Rizika.Povodnova mapa");
    // The constructor takes no record, so the data for the next form has to be set before the
    // window is built.
    SetNextFormData(record, nullptr);
    window = std::make_unique<TFPovodnovaMapa>();
    window->Setup(review.get());
    window->show();
    // The clicks and the visibility checks below need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // The window goes first, while the hooks it was using are still installed. After a skipped SetUp
  // the saved hooks were never filled in, so the function returns before it would install those
  // empty values.
  void TearDown() override {
    window.reset();
    if (!server_->Running()) return;
    SetHttpsTransport(previousTransport_);
    SetFloodMapServiceAddress(previousAddress_);
    TFPovodnovaMapa::SetPageOpener(previousOpener_);
    FreeOptions();
  }

  // Serves the three answers of a successful request: the order, the report's details and the map
  // picture. The details point to a picture on the same server, so the download is recorded there
  // as well.
  void ServeReport(const std::string& balance = "320", const std::string& validTo = "2099-01-01T00:00:00",
                   const std::string& zone = "2") {
    server_->Serve("/restApi/v1/report/create", FloodMapCreateOk(balance, validTo, "12", "FR-12"));
    server_->Serve("/restApi/v1/im/getInfo", FloodMapInfoOk(zone, server_->Url("/maps/12.png")));
    server_->Serve("/maps/12.png", FloodMapPng(400, 260));
  }

  void Request() { QTest::mouseClick(window->RequestButton(), Qt::LeftButton); }

  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    // "/restApi/v1/im/getInfo?_access_token=KEY" is cut to "/restApi/v1/im/getInfo". A target
    // without a question mark, such as "/maps/12.png", stays whole because find gives npos and
    // substr then takes everything.
    for (const auto& request : server_->Requests()) paths.push_back(request.target.substr(0, request.target.find('?')));
    return paths;
  }

  void Grab(const char* name) { SaveShot(window->grab(), QString("%1.png").arg(name)); }

  std::shared_ptr<HttpsTransport> previousTransport_;
  TKXString previousAddress_;
  TFPovodnovaMapa::PageOpener previousOpener_;
  FloodMapFakeServices services;
  MessageSink sink;
  std::vector<std::string> opened;
  TKXDataObject* record = nullptr;
  std::unique_ptr<TFPovodnovaMapa> window;
};


TEST_F(FPovodnovaMapaTest, SetupOffersTheVerifiedParcelsAndHidesTheResult) {
  const SelItem* choices = window->ParcelChoice()->GetParams();
  ASSERT_NE(choices, nullptr);
  EXPECT_EQ(choices[0].id, 3u);
  // The id 0xFFFFFFFF closes the list, and its entry carries the text for having no verified
  // parcel. One real parcel, id 3, stands before it.
  EXPECT_EQ(choices[1].id, 0xFFFFFFFFu);
  EXPECT_EQ(std::string(choices[1].text), "neexistuje žádný ověřený pozemek"_cp);
  // Setup has already written the parcel and the attachment choice into the record, before the
  // user touches anything.
  EXPECT_EQ(record->GetDword("Pozemek Idx"), 3u);
  EXPECT_TRUE(record->GetBool("Auto priloha"));
  // The casts give the braced list a single element type, which the range loop needs to deduce it.
  for (QWidget* hidden : {static_cast<QWidget*>(window->ZonePanel()), window->Legend(),
                          static_cast<QWidget*>(window->WalletLabel()), static_cast<QWidget*>(window->StatusLabel()),
                          static_cast<QWidget*>(window->OkButton()), static_cast<QWidget*>(window->CreditButton())})
    EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(window->windowTitle().toStdString(), "Povodňové mapy Fluvio Report / Intermap");
  Grab("floodmap_ready");
}

TEST_F(FPovodnovaMapaTest, ARequestShowsTheZoneMapAndWalletAndAttachesTheReport) {
  ServeReport();
  Request();
  // The streamed text is evaluated only when the assertion fails, so an empty list is not indexed.
  ASSERT_TRUE(sink.Shown().empty()) << sink.Shown()[0].text;
  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 3u);
  // The order names the parcel. The second request repeats the number FR-12 and the id 12 from the
  // order's answer, and the third request is the picture.
  EXPECT_EQ(requests[0].target, "/restApi/v1/report/create?_access_token=KEY&cadasterCode=612345&plotCode=ABC");
  EXPECT_EQ(requests[1].target, "/restApi/v1/im/getInfo?_access_token=KEY&reportNumber=FR-12&reportId=12");

  EXPECT_EQ(record->GetDword("Zona"), 2u);
  // Besides the number, the record holds a flag for the zone: zone 2 sets Zona2 and leaves Zona1
  // false.
  EXPECT_TRUE(record->GetBool("Zona2"));
  EXPECT_FALSE(record->GetBool("Zona1"));
  EXPECT_EQ(record->GetFile("Mapa")->FileName(), "PovodnovaMapa.jpg");
  EXPECT_EQ(std::string(record->GetString("KU").c_str()), "Nové Město [612345]"_cp);
  EXPECT_EQ(window->ZonePanel()->palette().color(QPalette::Window), QColor(126, 254, 255));
  EXPECT_EQ(Text(window->ZoneLabel()), "Zóna 2");
  EXPECT_EQ(Text(window->ZoneText()), "zóna s nízkým nebezpečím");
  EXPECT_EQ(Text(window->StatusLabel()), "Výsledný report o riziku povodně:");
  EXPECT_TRUE(window->StatusLabel()->font().bold());
  EXPECT_EQ(Text(window->ValidityLabel()), "Platnost kreditu peněženky do: 01.01.2099");
  // A rfind from position 0 that gives 0 is a test for a prefix; what follows the amount is left
  // open.
  EXPECT_EQ(Text(window->WalletLabel()).rfind("Stav vaší Fluvio Report peněženky: 320,00", 0), 0u);
  // A balance of 320 is not shown as a warning, while the next test sees 150 in red.
  EXPECT_NE(window->WalletLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
  for (QWidget* shown : {static_cast<QWidget*>(window->ZonePanel()), window->Legend(),
                         static_cast<QWidget*>(window->OkButton()), static_cast<QWidget*>(window->CreditButton())})
    EXPECT_TRUE(shown->isVisible());
  EXPECT_TRUE(window->RequestButton()->isEnabled());
  EXPECT_EQ(window->Progress()->value(), 100);

  EXPECT_EQ(services.templates, std::vector<std::string>{"Povodnova mapa"});
  EXPECT_EQ(services.templateRecords, std::vector<TKXDataObject*>{record});
  ASSERT_EQ(Attachments().GetCount(), 1);
  auto& podklad = dynamic_cast<TKXDataObject&>(*Attachments().GetItem(0));
  auto& soubor = dynamic_cast<TKXDataObject&>(*podklad.GetList("Soubory")->GetItem(0));
  EXPECT_EQ(soubor.GetFile("Soubor1")->FileName(), "mapa.jpg");
  // FF D8 are the bytes every JPEG starts with, so the attachment holds a picture and not the RTF
  // text the services returned.
  EXPECT_EQ(soubor.GetFile("Soubor1")->GetFile()->Bytes().substr(0, 2), "\xFF\xD8");
  Grab("floodmap_result");

  // OK accepts the zone without a question and gives 1; closing the window instead is covered by
  // the next test.
  QTest::mouseClick(window->OkButton(), Qt::LeftButton);
  EXPECT_EQ(window->GetModalResult(), 1);
  EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(FPovodnovaMapaTest, ClosingAfterAResultAsksWhetherToSetTheZone) {
  ServeReport("150", "2099-01-01T00:00:00", "4");
  // With the automatic attachment off, the report template is not even processed, though the map
  // and the zone are still fetched.
  record->SetBool("Auto priloha", false);
  Request();
  EXPECT_EQ(Attachments().GetCount(), 0);
  EXPECT_TRUE(services.templates.empty());
  EXPECT_EQ(window->WalletLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(window->ValidityLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
  // The answer has to be set before close, because the question is asked and answered inside that
  // call.
  sink.Answer(IDNO);
  window->close();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(std::string(sink.Shown()[0].text),
            "Chcete nastavit povodňovou zónu ve Vašem odhadu podle aktuální povodňové mapy?"_cp);
  EXPECT_EQ(std::string(sink.Shown()[0].caption), "Dotaz programu Taxaro");
  EXPECT_EQ(window->GetModalResult(), 2);
  // The window is shown again so that it can be closed a second time. The result is still there,
  // so the question comes again, and this time Yes gives 1 where No gave 2.
  window->show();
  sink.Answer(IDYES);
  window->close();
  EXPECT_EQ(sink.Shown().size(), 2u);
  EXPECT_EQ(window->GetModalResult(), 1);
}

// Code 1005 in the answer is treated apart from other service errors: the window stays open for
// buying credit, but no further request can be made from it.
TEST_F(FPovodnovaMapaTest, AnEmptyWalletKeepsTheWindowOpenAndGivesTwo) {
  server_->Serve("/restApi/v1/report/create", R"({"status":"error","message":"Wallet empty","code":1005})");
  Request();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_NE(std::string(sink.Shown()[0].text).find("dobít kredit"_cp), std::string::npos);
  EXPECT_EQ(Text(window->WalletLabel()), "Stav vaší Fluvio Report peněženky: prázdná");
  EXPECT_TRUE(window->WalletLabel()->isVisible());
  EXPECT_FALSE(window->ValidityLabel()->isVisible());
  EXPECT_TRUE(window->OkButton()->isVisible());
  EXPECT_TRUE(window->CreditButton()->isVisible());
  EXPECT_FALSE(window->RequestButton()->isEnabled());
  EXPECT_TRUE(window->isVisible());
  Grab("floodmap_empty_wallet");
  QTest::mouseClick(window->CreditButton(), Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<std::string>{server_->Url("/prihlaseni/")});
  // The same OK button that gives 1 after a result gives 2 here, and the message count stays at
  // one because there is no zone to ask about.
  QTest::mouseClick(window->OkButton(), Qt::LeftButton);
  EXPECT_EQ(window->GetModalResult(), 2);
  EXPECT_EQ(sink.Shown().size(), 1u);
}

// Here the answer is an array and its message an object keyed by error code. Unlike the empty
// wallet, this error closes the window by itself.
TEST_F(FPovodnovaMapaTest, AServiceErrorOnOrderingClosesWithTwo) {
  server_->Serve("/restApi/v1/report/create", R"([{"status":"error","message":{"E1":"Parcela neexistuje"}}])");
  Request();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(std::string(sink.Shown()[0].caption), "Zpráva aplikace Fluvio Report"_cp);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->GetModalResult(), 2);
}

// The order succeeds and only fetching its details fails. The order is remembered as pending, so
// the next click goes straight to the details and the user does not order the same report twice.
TEST_F(FPovodnovaMapaTest, AReportThatCouldNotBeFetchedIsFetchedAgainWithoutANewOrder) {
  ServeReport();
  // Replaces the details answer just served with a status 500; the order's answer stays.
  server_->Serve("/restApi/v1/im/getInfo", "", 500);
  Request();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(std::string(sink.Shown()[0].text), "Povodňovou mapu se nepodařilo nahrát."_cp);
  EXPECT_EQ(std::string(sink.Shown()[0].caption), "Chyba");
  EXPECT_EQ(Text(window->StatusLabel()), "Výsledný report se nepodařilo stáhnout/nahrát do příloh...");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->RequestButton()->isEnabled());
  // The failed request carried the access key in its address, so the message must not quote that
  // address.
  for (const char* secret : {"KEY", "_access_token", "restApi"})
    EXPECT_EQ(std::string(sink.Shown()[0].text).find(secret), std::string::npos);

  ServeReport();
  // Forgets the first attempt's requests, so that the list below shows only what the second click
  // sent.
  server_->ClearRequests();
  Request();
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/restApi/v1/im/getInfo", "/maps/12.png"}));
  EXPECT_EQ(record->GetDword("Zona"), 2u);
  // An id of 0 means that no order is pending, so a later request would order anew.
  EXPECT_EQ(PendingFloodMapReport().reportId, 0);
}

TEST_F(FPovodnovaMapaTest, WithoutAKeyTheSignUpPageOpensAndNothingIsAsked) {
  OptionGroup(ogBrowser)->SetString("MyFluvio APIKey", "");
  Request();
  EXPECT_EQ(opened, std::vector<std::string>{server_->Url("/prihlaseni/sign/up")});
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_TRUE(window->RequestButton()->isEnabled());
  // Without a result, closing asks nothing and gives 2.
  window->close();
  EXPECT_EQ(window->GetModalResult(), 2);
  EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(FPovodnovaMapaTest, NoParcelEndsInTheFailurePath) {
  // This is the id that closes the parcel list, so the record now names no parcel. The failure
  // comes before any request is sent, and the button stays usable for another choice.
  record->SetDword("Pozemek Idx", 0xFFFFFFFF);
  Request();
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(std::string(sink.Shown()[0].text), "Povodňovou mapu se nepodařilo nahrát."_cp);
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_TRUE(window->RequestButton()->isEnabled());
}

// The opener shows the window modally on the risks record until it is closed; the paid map
// stays until the service delivers the new one, and the zone is left to the caller.
TEST_F(FPovodnovaMapaTest, TheOpenerShowsTheWindowOnTheRisksRecord) {
  // The opener builds a window of its own, so the fixture's one is removed first.
  window.reset();
  ServeReport();
  TMemoryStream old;
  old.WriteBuffer("old", 3);
  record->GetFile("Mapa")->ChangeName("old.jpg");
  record->GetFile("Mapa")->SetStream(&old);
  // The timer is queued before the opener is called, because that call blocks. It fires inside the
  // modal window's event loop and finds the window there. The local variable hides the fixture's
  // list of opened pages.
  QTimer::singleShot(0, [this] {
    auto* opened = qobject_cast<TFPovodnovaMapa*>(QApplication::activeModalWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetDataObject(), record);
    EXPECT_EQ(record->GetFile("Mapa")->FileName(), "old.jpg");
    QTest::mouseClick(opened->RequestButton(), Qt::LeftButton);
    EXPECT_EQ(record->GetFile("Mapa")->FileName(), "PovodnovaMapa.jpg");
    QTest::mouseClick(opened->OkButton(), Qt::LeftButton);
  });
  // The mark is read beforehand and compared after the result 1, which shows that the opener
  // itself does not write the zone to the risks.
  const std::uint8_t mark = root->GetByte("Rizika.Rizika misto.#0");
  EXPECT_EQ(ShowPovodnovaMapa(*review, *root->GetDataObject("Rizika")), 1);
  EXPECT_EQ(record->GetDword("Zona"), 2u);
  EXPECT_EQ(root->GetByte("Rizika.Rizika misto.#0"), mark);
}

// A window closed without a new map keeps the old one.
TEST_F(FPovodnovaMapaTest, ACancelledOpenerKeepsThePaidMap) {
  window.reset();
  TMemoryStream old;
  old.WriteBuffer("old", 3);
  record->GetFile("Mapa")->ChangeName("old.jpg");
  record->GetFile("Mapa")->SetStream(&old);
  // Queued ahead of the blocking call, as in the test above, but closing without a request. No
  // question appears, and the opener returns 2.
  QTimer::singleShot(0, [] {
    auto* opened = qobject_cast<TFPovodnovaMapa*>(QApplication::activeModalWidget());
    ASSERT_NE(opened, nullptr);
    opened->close();
  });
  EXPECT_EQ(ShowPovodnovaMapa(*review, *root->GetDataObject("Rizika")), 2);
  EXPECT_EQ(record->GetFile("Mapa")->FileName(), "old.jpg");
  EXPECT_FALSE(record->GetFile("Mapa")->IsEmpty());
}

}  // namespace
