/*
 * Sends appraisals and protocols through the whole filing flow against a local HTTPS server, then
 * checks the order of calls, the recorded filing, the message shown and the log. The fixture maps
 * operation names to answers; the server's handler notes each operation and replies from that
 * table. To make one step fail, a test changes an answer or swaps the handler, and the state
 * stored in the last filing then shows how far the flow got. Podatelna() hands out an object that
 * outlives a test, so SetUp points it at the test's folder and TearDown resets its certificate and
 * log fields.
 */
#include "HbPodaniFixture.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/csob/mortgage/efiling/FilingRefresh.h"
#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/HbFilings.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/PodatelnaTestService.h"
#include "tests/services/banks/SigningCertificates.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

using banktest::PodatelnaTestService;
using banktest::SigningCertificates;

// Takes what follows the last slash of the SOAPAction header and drops the closing quote, so a
// quoted value ending in /Podani_New gives Podani_New, a key of the answers table. The header must
// not be empty, because pop_back needs a character to remove.
std::string HbFilingOperation(const LocalHttpsServer::Request& request) {
  std::string action = request.Header("SOAPAction");
  action = action.substr(action.rfind('/') + 1);
  action.pop_back();
  return action;
}

// The appraisal filed with the fake iPodatelna, which answers each operation from a table and
// requires the appraiser's client certificate; the store of filings in a folder of the test.
class HbFilingsTest : public hbxmltest::HbPodaniExport {
 protected:
  // The base SetUp runs first because the lines below use its review and books. GTEST_SKIP and a
  // failed ASSERT_TRUE both return from here, and gtest then leaves the test body out.
  void SetUp() override {
    HbPodaniExport::SetUp();
    if (!service.Running() || !certificates.Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
    ASSERT_TRUE(certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"));
    // The call returns the chooser it replaces, which is kept so that TearDown can put it back.
    // The replacement answers without a dialog by taking the store's first certificate; at(0)
    // throws if the store is empty.
    previousSigning = SetSigningChooser([](const TPersonalCertStore& store, const AnsiString&) {
      return std::optional<TCertificateData>(store.certificates.at(0));
    });
    services.warningAnswers = {TXmlWarningsAnswer::Send};
    review->SetFileName(TKXString(books.File("odhad.pos").c_str()));
    TPodatelna& podatelna = Podatelna();
    // The folder has to be set before the load, so that the filings start from the test's own
    // folder.
    podatelna.DataFolder = books.File("");
    LoadPodatelnaData(podatelna);
    podatelna.IsOffline = [] { return false; };
    // With no certificate kept from an earlier test the flow must ask ChooseCertificate, and the
    // counter there shows how many times it did.
    podatelna.Certificate.reset();
    podatelna.ChooseCertificate = [this] {
      ++chooserShown;
      return std::optional<TPersonalPkcs12>(TPersonalPkcs12{LocalHttpsServer::ClientPkcs12(), "heslo"});
    };
    service.Server().SetClientCertificates(LocalHttpsServer::ClientCertificates::Require);
    // Each value is the inner XML answered for that operation. The ToSignPart numbers are
    // character codes: 60, 63 and 120 spell <?x, the content against which the first test verifies
    // the signature.
    answers = {{"PodaniTyp_Filter", "<ID>3</ID><Key>Obecne</Key><DisplayName>Obecné</DisplayName>"},
               {"Podani_New", "<Podani_NewResult><ID>4711</ID></Podani_NewResult>"},
               {"Dokument_New_Podani", "<ID>90</ID>"},
               {"Podani_Edit_Odeslano", "<ToSignPart>60,63,120</ToSignPart>"},
               {"Podani_Edit_Podepsano", "<ok/>"}};
    // The operation is noted before it is answered, so calls answered with a fault are counted
    // too. An operation not in the table gets an empty body with status 200, since operator[] adds
    // a blank entry for it.
    service.Server().SetHandler([this](const LocalHttpsServer::Request& request) {
      const std::string operation = HbFilingOperation(request);
      std::lock_guard lock(mutex);
      operations.push_back(operation);
      return LocalHttpsServer::Page{answers[operation], 200, "text/xml"};
    });
  }

  // Undoes what SetUp and the flow left in objects shared between tests. A log path or label that
  // stayed set would carry over into the next test's calls.
  void TearDown() override {
    SetSigningChooser(previousSigning);
    Podatelna().Certificate.reset();
    Podatelna().LogPath.clear();
    Podatelna().LogLabel.clear();
    HbPodaniExport::TearDown();
  }

  // Adds a document with one sheet whose first slot holds a small file. The document is marked as
  // an attachment in any case, so the filed flag alone decides whether two documents of the same
  // kind are treated differently.
  void AddFiledDocument(const char* name, std::uint8_t kind, bool filed) {
    TKXDataClassObject& document = banktest::AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
    document.SetBool("Podatelna", filed);
    document.SetBool("Příloha"_cp, true);
    TKXDataClassObject& entry = banktest::AppendRecord(document, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    // GetFile returns a reference to the record's own pointer, so assigning the new object here
    // places it in the record.
    TKXFile*& file = entry.GetFile("Soubor1");
    if (!file) file = new TKXFile();
    file->LoadFile(books.Write(name, std::string("obsah ") + name).c_str());
  }

  // Needs at least one recorded filing: for an empty list the index, count less one, would wrap to
  // 65535.
  TKXDataObject& LastFiling() {
    TKXList& filings = *Podatelna().Store()->GetList("Podání"_cp);
    return *static_cast<TKXDataObject*>(filings.GetItem(std::uint16_t(filings.GetCount() - 1)));
  }

  // Picks the progress lines out of the calls the services recorded. The prefix "extended " has
  // nine characters, hence substr(9); other calls are passed over.
  std::vector<std::string> Progress() const {
    std::vector<std::string> lines;
    for (const std::string& call : services.calls)
      if (call.rfind("extended ", 0) == 0) lines.push_back(call.substr(9));
    return lines;
  }

  PodatelnaTestService service;
  SigningCertificates certificates;
  TSigningChooser previousSigning;
  std::map<std::string, std::string> answers;
  // Guards operations and answers, which the server's handler uses while a test is sending.
  std::mutex mutex;
  std::vector<std::string> operations;
  int chooserShown = 0;
  MessageSink messages;
};

// Follows a complete filing. The four uploads are odhad.xml, odhad.pdf and the two filed
// documents, while jine.pdf is not sent because its filed flag is off. The progress lines count to
// 3, not 4, as the main document is not numbered among the attachments.
TEST_F(HbFilingsTest, AnAppraisalWithTwoAttachmentsIsFiledSignedAndAwaitsValidation) {
  AddFiledDocument("plan.pdf", 20, true);
  AddFiledDocument("smlouva.pdf", 24, true);
  AddFiledDocument("jine.pdf", 20, false);
  SendHbAppraisal(*review);
  EXPECT_EQ(operations, (std::vector<std::string>{"PodaniTyp_Filter", "Podani_New", "Dokument_New_Podani",
                                                  "Dokument_New_Podani", "Dokument_New_Podani", "Dokument_New_Podani",
                                                  "Podani_Edit_Odeslano", "Podani_Edit_Podepsano"}));
  EXPECT_EQ(chooserShown, 1);
  const std::vector<std::string> progress = Progress();
  // The literals here are UTF-8 and the recorded progress is CP1250, so each line is converted
  // before the search.
  for (const char* line : {"   odesílá se příloha 1/3", "   odesílá se příloha 2/3", "   odesílá se příloha 3/3"})
    EXPECT_NE(std::find(progress.begin(), progress.end(), cp1250::FromUtf8(line)), progress.end()) << line;
  TKXDataObject& filing = LastFiling();
  EXPECT_EQ(std::string(filing.GetString("Stav podání"_cp).c_str()), "KValidaci");
  // The number comes from the ID in the Podani_New answer, which proves that the reply was read
  // and stored.
  EXPECT_EQ(filing.GetDword("Id podání"_cp), 4711u);
  EXPECT_EQ(std::string(filing.GetString("Číslo posudku"_cp).c_str()), "5/23/77");
  EXPECT_EQ(std::string(filing.GetString("Objednatel").c_str()), "Jan Novák"_cp);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Odhad číslo 5/23/77 byl odeslán na iPodatelnu.\n\nJeho stav můžete také "
                                      "průběžně kontrolovat pomocí nástroje iPodatelna."_cp);

  const auto requests = service.Server().Requests();
  const std::string& signed_ = requests.back().body;
  // The signature is the Base64 text between the SignPart tags of the last request; the opening
  // tag is 10 characters long. Decoded, it is the DER file that openssl reads below.
  const std::size_t from = signed_.find("<SignPart>") + 10;
  certificates.Work().Write("part.bin", "<?x");
  certificates.Work().Write(
      "part.p7s",
      QByteArray::fromBase64(QByteArray::fromStdString(signed_.substr(from, signed_.find("</SignPart>") - from)))
          .toStdString());
  // The signature does not carry the signed bytes, so they are passed with -content. The -binary
  // switch keeps openssl from converting line ends, which would change the digest.
  EXPECT_TRUE(certificates.Openssl({"cms", "-verify", "-inform", "DER", "-binary", "-in", "part.p7s", "-content",
                                    "part.bin", "-CAfile", "ca.crt", "-out", "verified.bin"}));
  // Requests count from 0: the type filter is 0, Podani_New is 1, the main XML is 2 and the PDF is
  // 3.
  EXPECT_NE(requests[2].body.find("<DisplayName>odhad.xml</DisplayName>"), std::string::npos);
  EXPECT_NE(requests[2].body.find("<ID_DokumentTyp>HlavniDokument</ID_DokumentTyp>"), std::string::npos);
  EXPECT_NE(requests[3].body.find("<DisplayName>odhad.pdf</DisplayName>"), std::string::npos);

  const std::string log = ReadFileBytes(books.File("odhad.log"));
  for (const char* label : {"\r\nPodani New\r\nRequest", "\r\nSend XML\r\nRequest", "\r\nSend Odhad\r\nRequest",
                            "\r\nSend Prilohy\r\nRequest", "\r\nDigital Signature\r\nRequest",
                            "\r\nPodani_Edit_Odeslano\r\nRequest"})
    EXPECT_NE(log.find(label), std::string::npos) << label;
  EXPECT_EQ(Podatelna().Progress, nullptr);

  // The log stays for the rest of the run: the list window's refresh is written beside the
  // appraisal, under the flow's last step.
  EXPECT_EQ(Podatelna().LogPath, books.File("odhad.log"));
  EXPECT_EQ(Podatelna().LogLabel, "Podani_Edit_Odeslano");
  {
    // The state query has no answer until now, so the table is extended under the lock the handler
    // takes.
    std::lock_guard lock(mutex);
    answers["Podani_View_Stav"] = "<ID_PodaniStav>Prijato</ID_PodaniStav>";
  }
  EXPECT_TRUE(RefreshFilingState(Podatelna(), LastFiling()));
  const std::string later = ReadFileBytes(books.File("odhad.log"));
  // This has to stop the test on failure, because the substr below throws if the log has become
  // shorter than it was.
  ASSERT_GT(later.size(), log.size());
  // rfind with position 0 tests for a prefix: the text added by the refresh must begin with the
  // line of 50 asterisks and the label left by the flow.
  EXPECT_EQ(later.substr(log.size()).rfind(std::string(50, '*') + "\r\nPodani_Edit_Odeslano\r\nRequest\r\nHead\r\n", 0), 0u);
  EXPECT_NE(later.find("Prijato", log.size()), std::string::npos);
}

// The first upload is the main document, so the flow ends with the filing recorded but nothing
// attached. The fault arrives with status 200, so it has to be recognized from the body. The
// message shows its code and text in capitals.
TEST_F(HbFilingsTest, AFaultOnTheMainDocumentLeavesTheFilingFounded) {
  answers["Dokument_New_Podani"] =
      "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Neplatne XML</faultstring></soap:Fault>";
  SendHbAppraisal(*review);
  EXPECT_EQ(std::string(LastFiling().GetString("Stav podání"_cp).c_str()), "Založeno"_cp);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Odhad se nepodařilo odeslat na iPodatelnu, protože se nepodařilo odeslat hlavní dokument.\n\n"
            "Volání funkce iPodatelny skončilo neúspěšně\r\n\r\nChybový kód: SOAP:SERVER\r\n\r\nPopis chyby:\r\n"
            "NEPLATNE XML"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "iPodatelna");
}

TEST_F(HbFilingsTest, AFailedAttachmentStopsTheFlowBeforeItIsAuthorized) {
  AddFiledDocument("plan.pdf", 21, true);
  int documents = 0;
  // This handler replaces the one from SetUp. The counter rises only for uploads, as && checks the
  // operation first: 1 is the XML, 2 the PDF and 3 plan.pdf, which fails. The state therefore
  // stays at the last step that succeeded, the PDF.
  service.Server().SetHandler([&](const LocalHttpsServer::Request& request) {
    const std::string operation = HbFilingOperation(request);
    std::lock_guard lock(mutex);
    operations.push_back(operation);
    if (operation == "Dokument_New_Podani" && ++documents == 3)
      return LocalHttpsServer::Page{"<soap:Fault><faultcode>a</faultcode><faultstring>b</faultstring></soap:Fault>",
                                    500, "text/xml"};
    return LocalHttpsServer::Page{answers[operation], 200, "text/xml"};
  });
  SendHbAppraisal(*review);
  EXPECT_EQ(operations.back(), "Dokument_New_Podani") << "nothing authorized after the failed attachment";
  EXPECT_EQ(std::string(LastFiling().GetString("Stav podání"_cp).c_str()), "Odesláno PDF"_cp);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.rfind("Nepodařilo se odeslat přílohu č. [plan.pdf].\n\n"_cp, 0), 0u);
}

// Without an ID from Podani_New there is nothing to record, so the list of filings stays empty.
// The message is compared only up to the hints; the fault's own text may follow.
TEST_F(HbFilingsTest, AFailedSubmissionRecordsNothing) {
  answers["Podani_New"] = "<soap:Fault><faultcode>x</faultcode><faultstring>y</faultstring></soap:Fault>";
  SendHbAppraisal(*review);
  EXPECT_EQ(Podatelna().Store()->GetList("Podání"_cp)->GetCount(), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.rfind(
                "Odhad se nepodařilo odeslat na iPodatelnu, protože se nepodařilo založit podání.\n\nPrověřte vaše "
                "připojení k internetu a platnost vašeho digitálního certifikátu.\n\n"_cp,
                0),
            0u);
}

TEST_F(HbFilingsTest, AProtocolIsFiledUnderItsNumberWithItsOwnXml) {
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  protocol.SetString("Cislo protokolu", "2");
  protocol.SetString("Datum vyhotoveni P", "5.3.2024");
  protocol.SetString("Datum prohlidky P", "1.3.2024");
  protocol.SetString("HB Klientske cislo", "123");
  protocol.SetString("HB ID Workflow", "1234567890ABCDE");
  protocol.SetDouble("Obvykla cena", 2500000.0);
  // The temporary stream is closed at the end of this statement, so the old content is on disk
  // before the flow starts. Finding hb:Podani there afterwards proves that the file was
  // overwritten.
  std::ofstream(books.File("odhad.xml"), std::ios::binary) << "<Odhad/>";
  SendHbProtocol(*review, protocol);
  EXPECT_NE(ReadFileBytes(books.File("odhad.xml")).find("<hb:Podani "), std::string::npos)
      << "the protocol's XML takes the appraisal's XML name";
  EXPECT_FALSE(std::filesystem::exists(books.File("odhadP.xml")));
  EXPECT_NE(ReadFileBytes(books.File("odhadP.pdf")), "");
  TKXDataObject& filing = LastFiling();
  // The appraisal's number 5/23/77 gets the suffix -P and the protocol's number 2.
  EXPECT_EQ(std::string(filing.GetString("Číslo posudku"_cp).c_str()), "5/23/77-P2");
  EXPECT_EQ(std::string(filing.GetString("Stav podání"_cp).c_str()), "KValidaci");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.rfind("Odhad číslo 5/23/77-P2 byl odeslán na iPodatelnou.\n\n"_cp, 0), 0u);
  // Two calls fewer than the eight of the first test, as no further documents were added here.
  EXPECT_EQ(operations.size(), 6u);

  // With the workflow ID emptied the protocol is refused before the first call, so the count of
  // operations stays at 6 while a second message appears.
  protocol.SetString("HB ID Workflow", "");
  SendHbProtocol(*review, protocol);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text.rfind("Protokol nelze na iPodatelnu odeslat. "_cp, 0), 0u);
  EXPECT_EQ(operations.size(), 6u) << "the pre-check's error sends nothing";
}

}  // namespace
