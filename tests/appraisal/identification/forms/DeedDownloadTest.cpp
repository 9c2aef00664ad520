/*
 * Checks the download of a deed from the cadastre's service, from the click to the stored PDF. The
 * steps are: order the report, ask for its state until it is ready, have the price accepted, fetch
 * the file, store it beside the appraisal and offer to show it. A test server answers each request
 * by its name, and the message boxes take answers that a test queues beforehand. Start returns
 * while the download is still going on, so the tests process events until the button is enabled
 * again. The last test checks the file name and folder alone, without a server.
 */
#include "appraisal/identification/forms/DeedDownload.h"

#include "TempDir.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/listing/DeedDownloadFile.h"
#include "appraisal/identification/listing/DeedOutputService.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/WsdpFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

// A static member of the shared fixture needs one definition in a source file of the test program.
WsdpTestServer* WsdpFixture::server_ = nullptr;

namespace {

using wsdpreply::Text;

// The price has a fraction on purpose: the question to the user must show 120.99 as 120 Kč.
std::string DeedReportState(const char* state) {
  return wsdpreply::Report({Text("id", "R1") + Text("stav", state) + Text("cena", "120.99")});
}

// A deed "Z-5/2020" of an appraisal "x.pos" in a folder of its own, fetched through the
// cadastre's service on the loopback address.
class DeedDownloadTest : public WsdpFixture {
 protected:
  void SetUp() override {
    WsdpFixture::SetUp();
    // A skip in the base class only leaves the base SetUp, so this one has to stop by itself
    // before it replaces the module, the source and the opener.
    if (IsSkipped()) return;
    OptionGroup(ogBrowser)->SetString("WSDP Username", "ucet-uzivatele");
    OptionGroup(ogBrowser)->SetString("WSDP Password", "heslo");
    // The three Install and Set calls return what was there before; it is kept so that TearDown
    // can put it back.
    previousModule_ = InstallKatastrModule(std::move(module_));
    previousSource_ = InstallDeedOutputService([]() -> TDeedOutputService* { return FKatastr(); });
    // Records the path instead of opening the file. The function holds a pointer to this fixture,
    // so it must not stay installed after the test.
    previousOpener_ = TDeedDownload::SetFileOpener([this](const AnsiString& path) { opened.push_back(path); });
    deed.SetString("Id", "L77");
    deed.SetString("IdRizeni", "Z-5/2020");
    // The answers for a download that succeeds, in the order the requests are made. The id "R1"
    // ties them together, and a test replaces one to change a single step.
    server_->Answer("GenerujVystupZeSbirkyListinRequest", wsdpreply::Report({Text("id", "R1")}));
    server_->Answer("SeznamSestavRequest", DeedReportState("zpracován"));
    server_->Answer("VratSestavuRequest", wsdpreply::Report({Text("id", "R1") + Text("souborSestavy", "JVBERi0=")}));
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a skipped SetUp. The previous_ members are then still
    // empty and must not be installed.
    if (server_->Running()) {
      InstallKatastrModule(std::move(previousModule_));
      InstallDeedOutputService(previousSource_);
      TDeedDownload::SetFileOpener(previousOpener_);
    }
    WsdpFixture::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    // The boxes add up over a whole test, so a second download continues the numbering of the
    // first.
    for (const MessageBoxRequest& box : boxes_.Shown()) texts.push_back(box.text);
    return texts;
  }
  // Waits until the button is enabled again: the download has ended.
  void WaitForEnd(QWidget& button) {
    // The download goes on only while events are processed. After 20 seconds the wait gives up
    // without failing by itself; the checks that follow then report it.
    QElapsedTimer clock;
    clock.start();
    while (!button.isEnabled() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  TempDir folder;
  TKXDataClassObject deed{&DC_LV_LISTINA};
  TKXButton button;
  std::vector<AnsiString> opened;
  std::unique_ptr<TFKatastr> previousModule_;
  DeedOutputServiceSource previousSource_ = nullptr;
  TDeedDownload::FileOpener previousOpener_;
};

TEST_F(DeedDownloadTest, AReadyDeedIsStoredBesideTheAppraisalAfterThePriceWasAccepted) {
  // The first answer accepts the price, the second agrees to show the stored file.
  boxes_.Answer(IDYES);
  boxes_.Answer(IDYES);
  TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  WaitForEnd(button);
  const std::string path = folder.File("Z_5_2020.pdf");
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0], "Listina je připravena ke stažení.\r\n\r\nCena za stažení listina je 120 Kč. Chcete listinu "
                        "stáhnout?"_cp);
  EXPECT_EQ(boxes_.Shown()[0].caption, "Dotaz programu Taxaro"_cp);
  EXPECT_EQ(Texts()[1], "Listina byla úspěšně stažena z KN.\r\n\r\nListina je uložena v souboru "_cp + path +
                            "\r\n\r\nPřejete si listinu nyní zobrazit?"_cp);
  EXPECT_EQ(ReadFileBytes(path), "%PDF-");
  EXPECT_EQ(opened, (std::vector<AnsiString>{path}));

  // The same deed again replaces the file fetched before.
  folder.Write("Z_5_2020.pdf", "old copy");
  // This time the price is accepted but showing the file is declined, so opened stays at one
  // entry.
  boxes_.Answer(IDYES);
  boxes_.Answer(IDNO);
  TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  WaitForEnd(button);
  // The content is the fetched one again and no file with " (2)" appears, so the old copy was
  // overwritten.
  EXPECT_EQ(ReadFileBytes(path), "%PDF-");
  EXPECT_FALSE(std::filesystem::exists(folder.File("Z_5_2020 (2).pdf")));
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(DeedDownloadTest, TheStateIsAskedByATimerWithTheButtonDisabledAndRefusalsEndQuietly) {
  server_->Answer("SeznamSestavRequest", DeedReportState("vytváří se"));
  // The report becomes ready after a second, while WaitForEnd processes events; until then a
  // request for the state finds it unfinished.
  QTimer::singleShot(1000, [] { server_->Answer("SeznamSestavRequest", DeedReportState("zpracován")); });
  boxes_.Answer(IDNO);
  TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  // Checked before any event is processed, so Start itself must have disabled the button.
  EXPECT_FALSE(button.isEnabled()) << "one click, one order";
  WaitForEnd(button);
  ASSERT_EQ(Texts().size(), 1u) << "declining the price ends the download";
  EXPECT_NE(Texts()[0].find("120"), std::string::npos);
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

TEST_F(DeedDownloadTest, AFailedOrderOrFetchShowsTheServicesMessageAndAnUnusableNumberOrdersNothing) {
  server_->Answer("GenerujVystupZeSbirkyListinRequest", wsdpreply::Fault("SOAP-ENV:Server", "X"), 500);
  // No answer is queued: a failed order must end with its message and never reach the question
  // about the price.
  TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  WaitForEnd(button);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NE(Texts()[0].find("Chybová hláška: X"_cp), std::string::npos);
  EXPECT_EQ(boxes_.Shown()[0].caption, "Informace programu Taxaro"_cp);

  server_->Answer("GenerujVystupZeSbirkyListinRequest", wsdpreply::Report({Text("id", "R1")}));
  server_->Answer("VratSestavuRequest", "<neni soap", 200);
  boxes_.Answer(IDYES);
  TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  WaitForEnd(button);
  // One box from the failed order, then the price question and the message about the failed fetch,
  // which is therefore at index 2.
  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_NE(Texts()[2].find("Volání funkce dálkového přístupu"_cp), std::string::npos);
  EXPECT_TRUE(FilesIn(folder.Path()).empty());

  // Forgets the requests of the downloads above, so that an empty list proves the loop ordered
  // nothing.
  server_->ClearRequests();
  for (const char* number : {"", ".", "..", "\\"}) {
    deed.SetString("IdRizeni", number);
    // No waiting is needed: with a number that gives no file name Start ends at once and leaves
    // the button enabled.
    TDeedDownload::Start(&button, deed, folder.File("x.pos"));
  }
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_TRUE(button.isEnabled());
}

TEST(DeedDownloadFileTest, TheNumberBecomesABareNameInTheAppraisalsFolder) {
  // Hyphens and slashes become underscores, so "Z-5/2020" gives a single name and no subfolder.
  // Leading "..\" steps are dropped, and a number with nothing left gives an empty name, which
  // means no download.
  EXPECT_EQ(DeedPdfName("Z-5/2020"), "Z_5_2020.pdf");
  EXPECT_EQ(DeedPdfName("V-1234/2019-701"), "V_1234_2019_701.pdf");
  EXPECT_EQ(DeedPdfName("..\\..\\etc"), "etc.pdf");
  EXPECT_EQ(DeedPdfName(".."), "");
  EXPECT_EQ(DeedPdfName(""), "");
  // The folder keeps its final slash, so a name can be appended directly. An appraisal without a
  // folder in its name gives "./".
  EXPECT_EQ(DeedPdfFolder("/home/a/odhady/x.pos"), "/home/a/odhady/");
  EXPECT_EQ(DeedPdfFolder("Nový odhad"_cp), "./");
}

}  // namespace
