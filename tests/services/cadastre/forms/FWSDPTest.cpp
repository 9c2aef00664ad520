/*
 * Drives the WSDP order dialog from click to closed window against a test server. Each test
 * scripts the server's replies and the user's message box answers, shows the dialog modally while
 * a callback clicks its buttons, then checks the modal result, the two output streams, the message
 * texts and the posted bodies. Replies have to be scripted before Run or inside its callback,
 * because Run returns only after the dialog has closed. A finished download ends with modal result
 * 1, Storno or a declined price with 2.
 */
#include "services/cadastre/forms/FWSDP.h"

#include "services/cadastre/WsdpDataClasses.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/WsdpFixture.h"
#include "Shots.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

WsdpTestServer* WsdpFixture::server_ = nullptr;

namespace {

using wsdpreply::Text;

std::string ListedReport(const char* id, const char* format) { return Text("id", id) + Text("format", format); }
// The fixed price 50.8 is what the price question has to show as 50,80 Kč.
std::string ReportState(const char* stav) {
  return wsdpreply::Report({Text("id", "R") + Text("stav", stav) + Text("cena", "50.8")});
}

class FWSDPTest : public WsdpFixture {
 protected:
  void SetUp() override {
    WsdpFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so the rest has to be left out
    // here explicitly.
    if (IsSkipped()) return;
    OptionGroup(ogBrowser)->SetString("WSDP Username", "ucet-uzivatele");
    OptionGroup(ogBrowser)->SetString("WSDP Password", "heslo");
    // The call hands back the module installed before, which TearDown puts back.
    previousModule_ = InstallKatastrModule(std::move(module_));
    data.SetDword("KU code", 600016);
    data.SetDword("LV", 1234);
    server_->Answer("VratSestavuRequest", wsdpreply::Report({Text("id", "X") + Text("souborSestavy", "PHhtbC8+")}));
    // Requests that mention R-PDF get a different file, so a single order can fill both streams
    // with distinguishable contents.
    server_->AnswerWhen("VratSestavuRequest", "R-PDF",
                        wsdpreply::Report({Text("id", "R-PDF") + Text("souborSestavy", "JVBERi0=")}));
  }
  void TearDown() override {
    // previousModule_ is still empty if SetUp returned early, hence the condition before it is
    // installed again.
    if (server_->Running()) InstallKatastrModule(std::move(previousModule_));
    WsdpFixture::TearDown();
  }

  // Shows the dialog modally, runs the user's steps in it and answers its modal result.
  int Run(std::function<void(TFWSDP&)> steps, const char* picture = nullptr) {
    SetNextFormData(&data, nullptr);
    // The QPointer turns null when the form is destroyed, so the delete at the end does nothing if
    // the form has already deleted itself.
    QPointer<TFWSDP> form = new TFWSDP();
    form->SetOutputStreams(&xml, &pdf);
    form->PollTimer->setInterval(10);
    // The zero timer fires once an event loop runs, that is inside ShowModal. The captured
    // references stay valid because Run is still on the stack then.
    QTimer::singleShot(0, form, [&form, &steps, picture] {
      if (picture) SaveShot(form->grab(), picture);
      steps(*form);
    });
    const int result = form->ShowModal();
    // Deferred deletions wait for an event loop, and none may be running here, so they are carried
    // out explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete form.data();
    return result;
  }
  std::vector<AnsiString> Texts() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& box : boxes_.Shown()) texts.push_back(box.text);
    return texts;
  }

  // The form gets the address of this record, so a test can correct the input while the dialog is
  // open.
  TKXDataClassObject data{&DC_WSDP_FORM_DATA};
  TMemoryStream xml;
  TMemoryStream pdf;
  std::unique_ptr<TFKatastr> previousModule_;
};

TEST_F(FWSDPTest, AnXmlExtractReadyAtOnceIsDownloadedAfterThePriceIsAccepted) {
  server_->Answer("GenerujLVZjednoduseneRequest", wsdpreply::Report({ListedReport("X", "xml")}));
  // Like "zpracován" below, this state counts as finished, so the price question follows without
  // any waiting.
  server_->Answer("SeznamSestavRequest", ReportState("zaúčtován"));
  boxes_.Answer(IDYES);

  EXPECT_EQ(Run([](TFWSDP& form) { form.OrderButton->Click(); }, "fwsdp-xml.png"), 1);

  EXPECT_EQ(xml.Bytes(), "<xml/>");
  EXPECT_EQ(pdf.Bytes(), "");
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{"Výpis je připraven, jeho cena je 50,80 Kč. Chcete výpis stáhnout?"_cp}));
  EXPECT_NE(server_->Posted().front().find("<m:format>xml</m:format>"), std::string::npos);
}

TEST_F(FWSDPTest, APdfWithItsXmlIsPolledUntilProcessedAndBothStreamsAreFilled) {
  // Format 2 orders the PDF with its XML attached; the test above leaves the field unset and gets
  // the XML alone.
  data.SetByte("Format", 2);
  server_->Answer("GenerujLVZjednoduseneRequest",
                  wsdpreply::Report({ListedReport("R-PDF", "pdf"), ListedReport("R-XML", "xml")}));
  server_->Answer("SeznamSestavRequest", ReportState("vytváří se"));
  boxes_.Answer(IDYES);

  EXPECT_EQ(Run(
                [](TFWSDP& form) {
                  form.OrderButton->Click();
                  // The first answer came while the dialog waits; the next poll finds it processed.
                  EXPECT_TRUE(form.Waiting());
                  EXPECT_FALSE(form.OrderButton->isEnabled());
                  SaveShot(form.grab(), "fwsdp-waiting.png");
                  // The new answer is in place before control returns to the event loop, so no
                  // timer tick can miss it.
                  server_->Answer("SeznamSestavRequest", ReportState("zpracován"));
                },
                "fwsdp-pdf.png"),
            1);

  EXPECT_EQ(xml.Bytes(), "<xml/>");
  EXPECT_EQ(pdf.Bytes(), "%PDF-");
  EXPECT_NE(server_->Posted().front().find("<m:pripojitXML>a</m:pripojitXML>"), std::string::npos);
}

TEST_F(FWSDPTest, AnUnknownStateIsAnErrorAndStornoGivesUp) {
  server_->Answer("GenerujLVZjednoduseneRequest", wsdpreply::Report({ListedReport("X", "xml")}));
  server_->Answer("SeznamSestavRequest", ReportState("neznámý"));

  EXPECT_EQ(Run([](TFWSDP& form) {
              form.OrderButton->Click();
              EXPECT_FALSE(form.Waiting());
              EXPECT_TRUE(form.OrderButton->isEnabled()) << "the user may order again";
              form.StornoButton->Click();
            }),
            2);

  EXPECT_EQ(Texts(), (std::vector<AnsiString>{"Stav objednaného výpisu se nepodařilo zjistit."_cp}));
  EXPECT_EQ(xml.Bytes(), "");
}

TEST_F(FWSDPTest, StornoWhileWaitingOrDecliningThePriceDownloadsNothing) {
  server_->Answer("GenerujLVZjednoduseneRequest", wsdpreply::Report({ListedReport("X", "xml")}));
  server_->Answer("SeznamSestavRequest", ReportState("čeká"));
  EXPECT_EQ(Run([](TFWSDP& form) {
              form.OrderButton->Click();
              form.StornoButton->Click();
            }),
            2);

  server_->Answer("SeznamSestavRequest", ReportState("zpracován"));
  boxes_.Answer(IDNO);
  EXPECT_EQ(Run([](TFWSDP& form) { form.OrderButton->Click(); }), 2);
  EXPECT_EQ(xml.Bytes(), "");
  // Neither run clears the request log, so this loop covers the cancelled wait and the declined
  // price alike.
  for (const std::string& body : server_->Posted())
    EXPECT_EQ(body.find("VratSestavuRequest"), std::string::npos) << "nothing is downloaded";
}

TEST_F(FWSDPTest, MissingInputOrAFailedOrderKeepsTheDialogOpen) {
  server_->Answer("GenerujLVZjednoduseneRequest", wsdpreply::Fault("SOAP-ENV:Server", "LV neexistuje"), 500);
  // This value counts as no LV number: the first click stops at the missing-number message, and
  // only the second, with 1234, reaches the server and its fault.
  data.SetDword("LV", 0xFFFFFFFF);
  EXPECT_EQ(Run([this](TFWSDP& form) {
              form.OrderButton->Click();
              data.SetDword("LV", 1234);
              form.OrderButton->Click();
              form.StornoButton->Click();
            }),
            2);
  const std::vector<AnsiString> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Chybí zadané číslo listu vlastnictví!"_cp);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check and
  // the text after the blank line stays open.
  EXPECT_EQ(texts[1].rfind("Výpis z katastru nemovitostí se nepodařilo objednat.\r\n\r\n"_cp, 0), 0u) << texts[1];
}

}  // namespace
