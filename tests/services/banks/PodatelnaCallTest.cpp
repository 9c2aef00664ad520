/*
 * Tests how SOAP requests to the iPodatelna service are built and how calls to it end. The first
 * tests compare plain text: envelope, headers, escaping, fault messages and the address taken from
 * the bank settings. The fixture tests send one fixed request through Call to a loopback HTTPS
 * server, then check both ends: the returned text and error, and the requests the server recorded.
 * The fixture's service object points the bank settings and the process-wide transport at that
 * server, so it has to exist before a call is made. Where the server cannot run, the fixture tests
 * are skipped.
 */
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/net/HttpsClientTls.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/PodatelnaTestService.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using banktest::PodatelnaTestService;

TEST(PodatelnaRequestTest, TheEnvelopeAndHeadersAreWrittenLineByLine) {
  TSoapLines body;
  // Starts with a leftover line: the whole header is compared below, so the test fails unless
  // BeginSoapRequest drops what the caller's list held before.
  TSoapLines header{"stale"};
  BeginSoapRequest(body, header, "Podani_View_Stav");
  // The operation's own lines go between Begin and End and carry their own indentation; SoapText
  // ends each line with CR LF.
  body.push_back("      <ID>42</ID>");
  EndSoapRequest(body);
  EXPECT_EQ(SoapText(body),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
            "  <soap:Body>\r\n"
            "      <ID>42</ID>\r\n"
            "  </soap:Body>\r\n"
            "</soap:Envelope>\r\n");
  EXPECT_EQ(SoapText(header), std::string("SOAPAction: \"") + PodatelnaNamespace() +
                                  "Podani_View_Stav\"\r\nContent-Type: text/xml; charset=utf-8\r\n");
  // Quotes may stay as they are because the value becomes element text, not an attribute.
  EXPECT_EQ(SoapValue("A&B <x> \"q\""), "A&amp;B &lt;x&gt; \"q\"");
}

TEST(PodatelnaRequestTest, AFaultIsQuotedInCapitals) {
  EXPECT_EQ(SoapFaultError("<soap:Envelope><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>"
                           "<faultstring>Bad</faultstring></soap:Fault></soap:Body></soap:Envelope>"),
            "Volání funkce iPodatelny skončilo neúspěšně\r\n\r\nChybový kód: SOAP:CLIENT\r\n\r\nPopis chyby:\r\nBAD"_cp);
  // An answer without a fault gives an empty string, so an empty error means success to the
  // caller.
  EXPECT_EQ(SoapFaultError("<soap:Body><ID>1</ID></soap:Body>"), "");
}

TEST(PodatelnaRequestTest, TheTestAddressGivesOnlyItsHostAndPath) {
  TKXDataObject& banks = *OptionGroup(ogBanky);
  // The scheme and the port of the setting are both dropped: http and 8080 go in, https without a
  // port comes out.
  banks.SetString("HB.Adresa webove sluzby", "http://podatelna.test:8080/soap/test.asmx");
  // While the test switch is off, the address in the settings has no effect.
  banks.SetBool("HB.IsTestovaciPodatelna", false);
  EXPECT_EQ(PodatelnaUrl(), "https://podatelna.banka.example/soap/ipodatelnaconnector.asmx");
  banks.SetBool("HB.IsTestovaciPodatelna", true);
  EXPECT_EQ(PodatelnaUrl(), "https://podatelna.test/soap/test.asmx");
  banks.SetString("HB.Adresa webove sluzby", "podatelna.test/soap/x.asmx");
  EXPECT_EQ(PodatelnaUrl(), "https://podatelna.test/soap/x.asmx");
  // The option group outlives the test, so the switch is put back; a later reader would otherwise
  // get the test address.
  banks.SetBool("HB.IsTestovaciPodatelna", false);
}

class PodatelnaCallTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!service.Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    // Stands in for the certificate dialog and counts how often it is asked; a test that wants a
    // cancelled choice replaces it.
    podatelna.ChooseCertificate = [this] {
      ++chooserShown;
      return std::optional<TPersonalPkcs12>(TPersonalPkcs12{LocalHttpsServerClientPkcs12(), "heslo"});
    };
    // Fixes the online state, so that the result does not depend on the machine's own network.
    podatelna.IsOffline = [] { return false; };
  }

  static std::string LocalHttpsServerClientPkcs12() { return LocalHttpsServer::ClientPkcs12(); }

  // Sends the same operation each time, so tests differ only in the server, the certificate and
  // the settings.
  AnsiString Call(AnsiString& error) {
    TSoapLines body;
    TSoapLines header;
    BeginSoapRequest(body, header, "Podani_View_Stav");
    body.push_back("      <ID>42</ID>");
    EndSoapRequest(body);
    return CallIPodatelna(podatelna, body, header, error);
  }

  // Declared first and therefore destroyed last: the loopback transport stays installed until the
  // members below are gone.
  PodatelnaTestService service;
  TPodatelna podatelna;
  int chooserShown = 0;
  TempDir dir;
  MessageSink messages;
};

TEST_F(PodatelnaCallTest, TheCertificateTheServiceAsksForIsChosenOnceARun) {
  // The server demands a client certificate, so the first attempt fails, the chooser is asked and
  // the request goes out again.
  service.Server().SetClientCertificates(LocalHttpsServer::ClientCertificates::Require);
  service.Server().Serve("/soap/ipodatelnaconnector.asmx", "<soap:Body><ID_PodaniStav>KValidaci</ID_PodaniStav></soap:Body>");
  podatelna.LogPath = dir.File("odhad.log");
  podatelna.LogLabel = "Stav";
  AnsiString error = "stale";
  EXPECT_EQ(Call(error), "<soap:Body><ID_PodaniStav>KValidaci</ID_PodaniStav></soap:Body>");
  EXPECT_EQ(error, "");
  EXPECT_EQ(chooserShown, 1);
  Call(error);
  EXPECT_EQ(chooserShown, 1) << "kept for the run";
  const auto requests = service.Server().Requests();
  // The attempt refused for want of a certificate is not among the recorded requests. ASSERT
  // guards the indexing that follows.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].line, "POST /soap/ipodatelnaconnector.asmx HTTP/1.0");
  EXPECT_EQ(requests[0].clientCertificate, "Taxaro Test Client");
  EXPECT_EQ(requests[0].Header("SOAPAction"), std::string("\"") + PodatelnaNamespace() + "Podani_View_Stav\"");
  EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=utf-8");
  // 18 is the 16 characters of the closing tag plus CR LF, so nothing follows the envelope.
  EXPECT_EQ(requests[0].body.substr(requests[0].body.size() - 18), "</soap:Envelope>\r\n");

  const std::string log = ReadFileBytes(dir.File("odhad.log"));
  std::size_t entries = 0;
  for (std::size_t at = log.find("Request\r\n"); at != std::string::npos; at = log.find("Request\r\n", at + 1)) ++entries;
  EXPECT_EQ(entries, 2u) << "one request entry a call, though the first was sent twice";
  // rfind with position 0 can match only at the start, which makes this a prefix check.
  EXPECT_EQ(log.rfind(std::string(50, '*') + "\r\nStav\r\nRequest\r\nHead\r\nSOAPAction: ", 0), 0u);
  struct stat status {};
  ASSERT_EQ(::stat(dir.File("odhad.log").c_str(), &status), 0);
  // The log may be read and written by its owner alone; the mask removes the file type bits from
  // the mode.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  ClearProgressWindow(podatelna);
  EXPECT_EQ(podatelna.LogPath, dir.File("odhad.log")) << "kept for the rest of the run";
  EXPECT_EQ(podatelna.LogLabel, "Stav");
}

TEST_F(PodatelnaCallTest, ACancelledChooserEndsTheCall) {
  service.Server().SetClientCertificates(LocalHttpsServer::ClientCertificates::Require);
  // An empty optional is how the chooser reports that the user cancelled.
  podatelna.ChooseCertificate = [] { return std::optional<TPersonalPkcs12>(); };
  AnsiString error;
  EXPECT_EQ(Call(error), "");
  EXPECT_EQ(error, "Při volání funkce InternetErrorDlg nastala chyba.\n\n[Operace byla zrušena uživatelem.]"_cp);
}

TEST_F(PodatelnaCallTest, FaultsStatusesAndBodiesWithoutLengthFail) {
  // The fault wins over its status 500 and is found in lower-case tags too; a status without a
  // fault is reported by number. The last page has status 200 and a readable body, yet fails
  // because its length is not given.
  const struct {
    LocalHttpsServer::Page page;
    const char* error;
  } cases[] = {
      {{"<soap:fault><faultcode>soap:Server</faultcode><faultstring>Chyba</faultstring></soap:fault>", 500},
       "Volání funkce iPodatelny skončilo neúspěšně\r\n\r\nChybový kód: SOAP:SERVER\r\n\r\nPopis chyby:\r\nCHYBA"},
      {{"<html/>", 403}, "Při volání funkce HttpSendRequest nastala chyba : 403\n\n[Server odpověděl stavem HTTP 403.]"},
      {{"<ID>1</ID>", 200, "text/xml", 0, true},
       "Při volání funkce HttpQueryInfo nastala chyba : 12150\n\n[The requested header could not be located.]"},
  };
  for (const auto& c : cases) {
    service.Server().ServePage("/soap/ipodatelnaconnector.asmx", c.page);
    AnsiString error;
    EXPECT_EQ(Call(error), "");
    // The table holds UTF-8 text, while errors come in the program's code page, hence the
    // conversion.
    EXPECT_EQ(error, cp1250::FromUtf8(c.error)) << c.page.status;
  }
}

TEST_F(PodatelnaCallTest, AnUntrustedServerIsNeverTakenButNamed) {
  // Keeps the route to the loopback server but drops its authority, so the failure comes from the
  // certificate check and not from a missing connection.
  service.TrustTheServer(false);
  AnsiString error;
  EXPECT_EQ(Call(error), "");
  EXPECT_EQ(error.rfind("Při volání funkce HttpSendRequest nastala chyba : 12045\n\n["_cp, 0), 0u) << error;
  // The handshake ends before the request is sent, so its body never reaches the server.
  EXPECT_EQ(service.Server().Requests().size(), 0u);
}

TEST_F(PodatelnaCallTest, AnOfflineSystemIsToldAndTheProgressAttached) {
  struct : TPodatelnaProgress {
    void ProgressBarShow() override {}
    void ProgressBarHide() override {}
    void ProgressBarPosition(unsigned) override {}
  } progress;
  EXPECT_TRUE(CheckInternetConnection(podatelna, &progress));
  EXPECT_EQ(podatelna.Progress, &progress);
  EXPECT_TRUE(messages.Shown().empty());
  // The same call now fails with exactly one message; the earlier online call showed none.
  podatelna.IsOffline = [] { return true; };
  EXPECT_FALSE(CheckInternetConnection(podatelna, &progress));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Připojení k internetu se nezdařilo. Zkontrolujte své připojení k síti internet.\r\n"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění programu Taxaro"_cp);
  // progress is local while podatelna belongs to the fixture, so the pointer is dropped before its
  // target goes.
  ClearProgressWindow(podatelna);
  EXPECT_EQ(podatelna.Progress, nullptr);
}

}  // namespace
