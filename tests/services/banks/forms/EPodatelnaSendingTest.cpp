/*
 * Runs the whole ePodatelna sending against a local HTTPS server and checks what the service
 * received, what the user saw and what was left on disk. A test sets the reply controls first and
 * then sends on the main thread, while Answer works on the server's thread, records each request
 * and picks the reply. The two threads meet in the list of calls, which a mutex guards, and in the
 * progress window, which the server's side reaches only through blocking calls into the main
 * thread. Once the sending returns, the test compares the recorded calls, the message boxes, the
 * window and the report files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <mutex>
#include <string>
#include <vector>

#include "services/banks/epodatelna/EPodatelnaReport.h"
#include "services/banks/forms/CMSSMessage.h"
#include "services/banks/forms/EPodatelnaSending.h"
#include "core/data/KXFile.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/EPodatelnaReplies.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

namespace {

using banktest::AppendRecord;

// What the service was asked: each request's operation, the body, and where the sending's bar
// started from when the request came.
struct TEPodatelnaCall {
  std::string action;
  std::string body;
  // Stays -1 when the owner had no progress window at the time of the request.
  int barBase;
};

// An appraisal of methodology 25 saved in a folder of the test, the personal store with the
// appraiser's certificate, the program's services faked, and the ePodatelna on the loopback
// server answering each operation by its SOAP action.
class EPodatelnaSendingTest : public banktest::BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    banktest::BankAppraisalTest::SetUpTestSuite();
    // One server serves the whole suite, so requests and the handler outlive a single test and
    // have to be reset by SetUp and TearDown.
    server_ = new LocalHttpsServer();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  // A skip in here leaves the set-up half done, yet TearDown still runs, so whatever is undone
  // there must cope with steps that were never reached.
  void SetUp() override {
    banktest::BankAppraisalTest::SetUp();
    if (!server_->Running()) GTEST_SKIP() << "no loopback server";
    // The transport is given the server's own CA file so that its certificate can be verified; the
    // one in use before is kept for TearDown.
    previousTransport_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
    if (!certificates_.Add("Odhadce", "20200101000000Z", "20991231000000Z")) GTEST_SKIP() << "no certificate";
    Root().SetDword("Titulni strana.Metodika", 25);
    // The year of this date, the appraisal number and the personal number set below make the
    // submission's id: 55, 23 and 9 give 55/23/9.
    Title().SetString("Datum vyhotoveni", "1.2.2023");
    Title().SetString("Cislo odhadu", "9");
    OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "55");
    OptionGroup(ogBanky)->SetString("CMSS.Adresa webove sluzby", server_->Url("/ePodatelna").c_str());
    // The stem of this name returns in what the sending makes: odhad.xml as the entry's name and
    // odhad.log as the failure report.
    review->SetFileName(TKXString(folder_.File("odhad.pos").c_str()));
    finalStatus = "REGISTERED";
    server_->ClearRequests();
    // The handler holds this fixture while the server lives on, so TearDown has to take it off
    // before the fixture is destroyed.
    server_->SetHandler([this](const LocalHttpsServer::Request& request) { return Answer(request); });
  }

  void TearDown() override {
    if (server_) server_->SetHandler(nullptr);
    // Null when SetUp skipped before changing the transport; there is then nothing to put back.
    if (previousTransport_) SetHttpsTransport(previousTransport_);
    banktest::BankAppraisalTest::TearDown();
  }

  // Records the request before choosing the reply, so a call that is cancelled or ends in a fault
  // is counted too. The order of the choices matters: the user's action comes first, then the
  // fault set for this operation, then the normal accepting answer.
  LocalHttpsServer::Page Answer(const LocalHttpsServer::Request& request) {
    const std::string action = epodatelnareply::Action(request);
    int base = -1;
    // The sending waits in its loop on the main thread while the server answers here.
    QMetaObject::invokeMethod(
        &owner,
        [&] {
          if (auto* window = owner.findChild<TFCMSSMessage*>()) base = window->ProgressBase;
        },
        Qt::BlockingQueuedConnection);
    std::size_t count = 0;
    {
      // The count is read under the same lock as the append, so it is this request's own number,
      // starting from 1. The lock is released before the user's clicks are run on the main thread,
      // which takes the same lock in Actions.
      std::lock_guard lock(callsMutex_);
      calls.push_back({action, request.body, base});
      count = calls.size();
    }
    if (count == userActsAt) {
      // The reply waits until both clicks are done, so the cancel is certain to fall while this
      // call is still open.
      QMetaObject::invokeMethod(
          &owner, [this] { UserActs(); }, Qt::BlockingQueuedConnection);
      return {"<late/>", 200, "text/xml", 2500};
    }
    if (action == entryFault) return {faultReply, 500, "text/xml"};
    // The last text is the reason that the rejection test expects to find in the user's message.
    return epodatelnareply::Accepting(action, finalStatus, "Chybí podpis");
  }

  // What the user does in the progress window while the call of that number runs.
  void UserActs() {
    // Runs on the main thread, because widgets may not be touched from the server's thread. A
    // failed ASSERT here only leaves this function; the sending itself goes on.
    auto* window = owner.findChild<TFCMSSMessage*>();
    ASSERT_TRUE(window);
    // Qt takes a click on a check box only over its indicator and label, so the point lies near
    // the left edge and not in the middle of a possibly wider widget.
    QTest::mouseClick(window->CheckBox1, Qt::LeftButton, {}, QPoint(8, window->CheckBox1->height() / 2));
    EXPECT_TRUE(window->Memo1->isVisible());
    SaveShot(window->grab(), "cmss-message-running.png");
    QTest::mouseClick(window->KXButton1, Qt::LeftButton);
  }

  // Each call makes a new group holding a single entry, so two attachments never share a group.
  // The kind decides whether the file is sent at all.
  void AddAttachment(std::uint8_t kind, const char* name, const std::string& bytes) {
    TKXDataClassObject& group = AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
    TKXDataClassObject& entry = AppendRecord(group, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream content;
    content.WriteBuffer(bytes.data(), bytes.size());
    TKXFile* file = entry.GetFile("Soubor1");
    file->SetStream(&content);
    file->ChangeName(name);
  }

  // Returns a copy made under the lock, so the caller can compare it without holding up the
  // server's thread.
  std::vector<std::string> Actions() {
    std::lock_guard lock(callsMutex_);
    std::vector<std::string> actions;
    for (const TEPodatelnaCall& call : calls) actions.push_back(call.action);
    return actions;
  }

  std::vector<AnsiString> Messages() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& shown : messages_.Shown()) texts.push_back(shown.text);
    return texts;
  }

  // The owner passed here is the widget under which the tests and Answer look for the progress
  // window. The result is not a sign of delivery: the tests expect true after a rejection, a
  // cancel and a missing certificate as well, and false after a service fault.
  bool Send() { return SendAppraisalToEPodatelna(*review, &owner, folder_.Path().c_str()); }

  static inline LocalHttpsServer* server_ = nullptr;
  TempDir folder_;
  banktest::SigningCertificates certificates_;
  banktest::FakeBankServices services;
  MessageSink messages_;
  QWidget owner;
  std::shared_ptr<HttpsTransport> previousTransport_;
  // Guards calls, which the server's thread appends to while a sending runs. The tests read the
  // list directly only after the sending has returned.
  std::mutex callsMutex_;
  std::vector<TEPodatelnaCall> calls;
  std::string finalStatus;
  // Number of the call, counted from 1, during which UserActs runs; 0 matches no call, as the
  // count is at least 1 after the append.
  std::size_t userActsAt = 0;
  // The SOAP action answered with faultReply and HTTP status 500; the other operations are still
  // accepted.
  std::string entryFault;
  std::string faultReply;
};

TEST_F(EPodatelnaSendingTest, AnAppraisalGoesWithItsXmlPdfAndDocumentAttachments) {
  // Of these two files only the one of kind 21 is expected at the service; the photo of kind 24
  // must not add a sixth call.
  AddAttachment(21, "Smlouva & \"dodatek\".pdf", std::string(500, 'a'));
  AddAttachment(24, "fotka.jpg", std::string(300, 'f'));
  EXPECT_TRUE(Send());
  // The order is part of the check: the entry is opened first, then come the XML, the PDF and the
  // attachment, and the closing call is last.
  EXPECT_EQ(Actions(), (std::vector<std::string>{"appraisalEntryInput", "attachmentEntryInput", "attachmentEntryInput",
                                                 "attachmentEntryInput", "appraisalEntryFinishedInput"}));
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_NE(calls[0].body.find("<v01:appraisalId>55/23/9</v01:appraisalId>"), std::string::npos);
  EXPECT_NE(calls[1].body.find("<v01:entryName>odhad.xml</v01:entryName>"), std::string::npos);
  EXPECT_NE(calls[2].body.find("<v01:contentType>APPRAISAL_DOC</v01:contentType>"), std::string::npos);
  // The ampersand and the quotes of the file name must arrive escaped, or the request would not be
  // well-formed XML.
  EXPECT_NE(calls[3].body.find("<v01:entryName>Smlouva &amp; &quot;dodatek&quot;.pdf</v01:entryName>"),
            std::string::npos);
  EXPECT_NE(calls[3].body.find("<v01:contentType>ATTACHMENT</v01:contentType>"), std::string::npos);
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{"Odhad byl úspěšně doručen na ePodatelnu.\r\n\r\n"_cp}));
  // The window outlives the sending as a child of the owner, which lets its final state be read
  // here.
  auto* window = owner.findChild<TFCMSSMessage*>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Label1->text().toStdString(), "Odhad byl úspěšně odeslán na ePodatelnu ČSOB stavební spořitelny.");
  EXPECT_EQ(window->KXButton1->text().toStdString(), "OK");
  EXPECT_EQ(window->ProgressBar1->value(), 100);
  SaveShot(window->grab(), "cmss-message-sent.png");
  // Each call's connection, transfer and answer stand in the log in the window's forms.
  QCoreApplication::processEvents();
  const QString log = window->Memo1->toPlainText();
  for (const char* line : {"Connected: [0]: ", "Start transfer: [0]", "End transfer: [1]", "Status: HTTP/1.1 - [200]: OK",
                           "Header: Content-Type: text/xml"})
    EXPECT_NE(log.indexOf(QString::fromUtf8(line)), -1) << line << "\n" << log.toStdString();
  EXPECT_EQ(log.indexOf("> POST"), -1) << "the request's own lines are left out";
  // A delivered entry leaves no sending report beside the appraisal; the user's report keeps it.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(folder_.File("odhad.log"))));
  const std::string report = ReadFileBytes(NativePath(folder_.File(EPodatelnaReportFileName())));
  EXPECT_NE(report.find(std::string("odhad č. 55/23/9: Odhad byl úspěšně doručen na ePodatelnu"_cp)),
            std::string::npos);
}

// The uploads start at 20 and share 70 points by size. The XML has 1000 of 4000 bytes, so 70 *
// 1000 / 4000 = 17.5 and the PDF starts from 37.5, cut to 37. Both together reach 20 + 70 = 90,
// where the closing call starts. Cutting each share separately would end at 20 + 17 + 52 = 89, so
// the fraction must not be lost between uploads.
TEST_F(EPodatelnaSendingTest, TheBarGivesEachUploadItsShareOfSeventyPercent) {
  services.xmlText = std::string(1000, 'x');
  services.pdfText = std::string(3000, 'p');
  EXPECT_TRUE(Send());
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].barBase, 20);
  EXPECT_EQ(calls[2].barBase, 37);
  EXPECT_EQ(calls[3].barBase, 90);
}

TEST_F(EPodatelnaSendingTest, ARejectedEntryAsksForItsReason) {
  finalStatus = "REJECTED";
  // A rejection still counts as a finished sending, as the entry was delivered and the service
  // gave its verdict.
  EXPECT_TRUE(Send());
  // The reason takes a further call after the closing one; the accepted entry in the first test
  // ends without it.
  EXPECT_EQ(Actions().back(), "appraisalStatusInput");
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{"Odhad byl doručen na ePodatelnu a byl ePodatelnou zamítnut.\r\n\r\n"
                                                 "Důvod zamítnutí podání je: Chybí podpis"_cp}));
}

TEST_F(EPodatelnaSendingTest, AFaultWithoutItsNumberEndsInAMessageAndAReport) {
  entryFault = "attachmentEntryInput";
  faultReply =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
      "<faultcode>soap:Server</faultcode><faultstring>Interní chyba</faultstring></soap:Fault></soap:Body>"
      "</soap:Envelope>";
  EXPECT_FALSE(Send());
  // The entry was opened and the XML upload failed. Neither the PDF nor the closing call may
  // follow, which is why the message speaks of an unfinished submission.
  EXPECT_EQ(Actions().size(), 2u);
  ASSERT_EQ(Messages().size(), 1u);
  // The text joins the failed step, the fault's code and string, and the submission left open. The
  // brackets after the error code stay empty because the fault carries no number.
  EXPECT_EQ(Messages()[0],
            "Nelze odeslat XML dokument. Volání funkce AttachmentEntry se nezdařilo.\r\n\r\n"
            "Volání funkce ePodatelny skončilo chybou soap:Server - Interní chyba.\r\nChybový kód: () \r\n\r\n"
            "\r\n\r\nPodání E-77 zůstalo na ePodatelně nedokončené."_cp);
  // The help e-mail's report: the sending's lines and the calls' transcript.
  const std::string log = ReadFileBytes(folder_.File("odhad.log"));
  // On failure odhad.log stays beside the appraisal, whereas a delivered entry leaves none.
  EXPECT_NE(log.find(std::string("Nepodařilo se odeslat XML dokument"_cp)), std::string::npos);
  EXPECT_NE(log.find("***** AttachmentEntryInput *****"), std::string::npos);
}

TEST_F(EPodatelnaSendingTest, StornoDuringAnUploadEndsTheSendingWithoutAHelpMail) {
  // Call 1 opens the entry and call 2 sends the XML, so the user cancels during the PDF upload.
  userActsAt = 3;
  // A cancel is not reported as a failure, so the caller has no reason to offer the help mail.
  EXPECT_TRUE(Send());
  // Nothing goes out after the cancelled call, not even the one that closes the entry.
  EXPECT_EQ(Actions().size(), 3u);
  EXPECT_TRUE(Messages().empty());
  auto* window = owner.findChild<TFCMSSMessage*>();
  ASSERT_TRUE(window);
  // The window is hidden but not destroyed, so its log can still be read below.
  EXPECT_FALSE(window->isVisible());
  EXPECT_NE(window->Memo1->toPlainText().indexOf("***** AttachmentEntryInput *****"), -1);
  const std::string report = ReadFileBytes(NativePath(folder_.File(EPodatelnaReportFileName())));
  EXPECT_NE(report.find(std::string("Odesílání odhadu na ePodatelnu přerušeno uživatelem"_cp)), std::string::npos);
}

TEST_F(EPodatelnaSendingTest, TheCommandRefusesWhatItCannotSendAndKeepsTheReportOfAFailure) {
  SendCmssAppraisal(nullptr, &owner, folder_.Path().c_str());
  review->SetFileName(TKXString(""));
  SendCmssAppraisal(review.get(), &owner, folder_.Path().c_str());
  // Both refusals come before the first request; their two messages are counted again in the total
  // of four below.
  EXPECT_TRUE(Actions().empty());
  EXPECT_EQ(Messages(),
            (std::vector<AnsiString>{
                "Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože není aktivní žádný odhad."_cp,
                "Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože odhad není uložen."_cp}));

  // Without the society's help mailbox the user is told where the report of a failure is.
  review->SetFileName(TKXString(folder_.File("odhad.pos").c_str()));
  entryFault = "appraisalEntryInput";
  // Plain text in place of a SOAP envelope, so no fault code can be read from it. Only the
  // beginning of the resulting message is compared.
  faultReply = "Service Unavailable";
  SendCmssAppraisal(review.get(), &owner, folder_.Path().c_str());
  // Two refusals from above, then the failure itself and the place of its report.
  ASSERT_EQ(Messages().size(), 4u);
  const AnsiString failure =
      AnsiString("Nelze založit podání. Volání funkce AppraissalEntry se nezdařilo."_cp) + "\r\n";
  EXPECT_EQ(Messages()[2].substr(0, failure.size()), failure);
  EXPECT_EQ(Messages()[3],
            "Odeslání odhadu na ePodatelnu se nezdařilo. Report procesu odesílání je uložen v souboru "_cp +
                AnsiString(folder_.File("odhad.log")) + ".\r\n\r\n" +
                ServiceNotSetMessage("CMSSPodpora"));
  EXPECT_NE(ReadFileBytes(folder_.File("odhad.log")).find(std::string("Nepodařilo se založit podání"_cp)),
            std::string::npos);
}

TEST_F(EPodatelnaSendingTest, WithoutACertificateNothingIsSent) {
  // No certificate in the store has this subject, as SetUp added only the one for Odhadce.
  OptionGroup(ogBanky)->SetString("CMSS.Nazev certifikatu", "CN=Nikdo");
  EXPECT_TRUE(Send());
  // The certificate is looked for before the entry is opened, so no half-made submission is left
  // at the service.
  EXPECT_TRUE(Actions().empty());
  ASSERT_EQ(Messages().size(), 1u);
  const AnsiString refusal =
      "Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, nepodařilo se najít klientský cerifikát.\r\n\r\n"_cp;
  EXPECT_EQ(Messages()[0].substr(0, refusal.size()), refusal);
}

TEST_F(EPodatelnaSendingTest, AProtocolGoesWithTheAppraisalsXmlAndItsOwnPdf) {
  TKXDataObject& protocol = AppendRecord(Root(), "Protokoly");
  protocol.SetString("Cislo protokolu", "3");
  protocol.SetString("Datum prohlidky P", "1.3.2024");
  protocol.SetString("Datum vyhotoveni P", "2.3.2024");
  protocol.SetDouble("Obvykla cena", 2000000.0);
  // Lies where the appraisal's own PDF would be, to prove that sending a protocol does not
  // overwrite it.
  const std::string appraisalPdf = folder_.Write("odhad.pdf", "%PDF appraisal");
  SendProtocolToEPodatelna(review.get(), protocol, &owner, folder_.Path().c_str());
  EXPECT_EQ(Actions(), (std::vector<std::string>{"appraisalEntryInput", "attachmentEntryInput", "attachmentEntryInput",
                                                 "appraisalEntryFinishedInput"}));
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_NE(calls[0].body.find("<v01:protocolId>3</v01:protocolId>"), std::string::npos);
  EXPECT_NE(calls[0].body.find("PROGRESS_REPORT"), std::string::npos);
  // The protocol's PDF takes the appraisal's stem and the protocol number: odhad and 3 give
  // odhad-P3.pdf.
  EXPECT_NE(calls[2].body.find("<v01:entryName>odhad-P3.pdf</v01:entryName>"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(appraisalPdf), "%PDF appraisal");
  EXPECT_EQ(Messages(), (std::vector<AnsiString>{"Protokol byl úspěšně doručen na ePodatelnu.\r\n\r\n"_cp}));

  // A negative price stops it before anything is sent.
  calls.clear();
  messages_.Answer(IDOK);
  // Less than one hundredth below zero, yet at two decimals it rounds to -0.01 and not to zero.
  protocol.SetDouble("Obvykla cena", -0.006);
  SendProtocolToEPodatelna(review.get(), protocol, &owner, folder_.Path().c_str());
  EXPECT_TRUE(Actions().empty());
  EXPECT_NE(Messages().back().find("Hodnota Aktuální obvyklá cena nemovitosti nesmí být záporná"_cp),
            std::string::npos);
}

}  // namespace
