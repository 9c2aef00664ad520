/*
 * Checks the progress window for sending documents to the e-filing office, together with the
 * functions that turn transfer data into its texts, bar positions and log lines. The pure
 * functions are tested with tables of input and expected output. The window tests start a post,
 * which sets the total and clears the cancel flag, and then report progress or events and read the
 * widgets. Events may come from the transfer's own thread, so they appear in the window only after
 * its event loop has run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "services/banks/epodatelna/EPodatelnaProgress.h"
#include "services/banks/forms/CMSSMessage.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "Shots.h"

namespace {

TEST(EPodatelnaProgressTest, TransferTextsInWholeKilobytes) {
  // Kilobytes are cut off and not rounded: 1023 bytes are 0 kB, and 5000000000 / 1024 = 4882812.5
  // shows as 4882812.
  EXPECT_EQ(EPodatelnaTransferText(true, 1023, 4096), "Data (odeslaná / celkem): 0 kB / 4 kB"_cp);
  EXPECT_EQ(EPodatelnaTransferText(false, 5000000000ull, 5000000000ull),
            "Data (přijatá / celkem): 4882812 kB / 4882812 kB"_cp);
}

// The position is base + bytes * span / total in whole numbers, so 500 of 1000 bytes with base 20
// and span 17 give 20 + 8 = 28. Bytes beyond the total count as the total, which stops the bar at
// 37, and a total of 0 leaves it at the base instead of dividing by zero.
TEST(EPodatelnaProgressTest, TheBarMovesWithinTheUploadsShare) {
  const struct {
    std::uint64_t bytes, total;
    int base, span, position;
  } cases[] = {
      {0, 1000, 20, 17, 20},
      {500, 1000, 20, 17, 28},
      {1000, 1000, 20, 17, 37},
      {2000, 1000, 20, 17, 37},
      {500, 0, 20, 17, 20},
      {500, 1000, 0, 0, 0},
      // 70 % of the bar over an upload of 100 MB: the product needs 64 bits.
      {100000000, 100000000, 30, 70, 100},
      {std::numeric_limits<std::uint32_t>::max(), 2ull * std::numeric_limits<std::uint32_t>::max(), 0, 70, 35},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EPodatelnaBarPosition(c.bytes, c.total, c.base, c.span), c.position) << c.bytes << "/" << c.total;
}

class CMSSMessageTest : public testing::Test {
 protected:
  // On its box: a check box wider than its text takes no click beyond the text.
  static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

  // Each test gets a fresh window without a parent, so the total, the log and the cancel flag do
  // not carry over.
  TFCMSSMessage window{nullptr};
};

TEST_F(CMSSMessageTest, ShowsTheStepTheDataAndTheLogOnDemand) {
  window.SetText(window.Label2, "Krok 5/8: odesílá se PDF soubor ..."_cp);
  // This sets the total of 3072 kB that the transfer text and the bar are measured against, so it
  // has to come before ShowTransfer().
  window.PostStarting(3 * 1024 * 1024);
  window.ProgressBase = 37;
  window.ProgressSpan = 33;
  window.ShowTransfer(true, 1536 * 1024);
  window.AddLogLine("***** AttachmentEntryInput *****");
  window.show();
  EXPECT_EQ(window.Label5->text().toStdString(), "Data (odeslaná / celkem): 1536 kB / 3072 kB");
  // Half of the data is sent, so the bar stands at 37 + 33 / 2 = 53, with the half cut off.
  EXPECT_EQ(window.ProgressBar1->value(), 53);
  // Received data never move the bar.
  window.ShowTransfer(false, 3 * 1024 * 1024);
  EXPECT_EQ(window.ProgressBar1->value(), 53);
  // The log line was added while the memo was hidden; the box only shows or hides the memo, and
  // the text is kept.
  EXPECT_FALSE(window.Memo1->isVisible());
  ClickBox(window.CheckBox1);
  EXPECT_TRUE(window.Memo1->isVisible());
  EXPECT_EQ(window.Memo1->toPlainText().toStdString(), "***** AttachmentEntryInput *****");
  SaveShot(window.grab(), "cmss-message-details.png");
  ClickBox(window.CheckBox1);
  EXPECT_FALSE(window.Memo1->isVisible());
}

TEST_F(CMSSMessageTest, StornoRaisesTheFlagAndHidesTheWindow) {
  window.show();
  // The post is started first so that the flag is known to be down before the click.
  window.PostStarting(100);
  EXPECT_FALSE(window.CancelFlag()->load());
  QTest::mouseClick(window.KXButton1, Qt::LeftButton);
  // The click only raises a flag for the transfer to notice, and the window hides without waiting
  // for it.
  EXPECT_TRUE(window.CancelFlag()->load());
  EXPECT_FALSE(window.isVisible());
  // The next post lowers it again.
  window.PostStarting(100);
  EXPECT_FALSE(window.CancelFlag()->load());
}

// The transfer's lines become the log's lines of the window's forms; the request's own header
// lines are left out, and what the transfer hid of cookies and credentials stays hidden.
TEST(EPodatelnaProgressTest, TheTransfersEventsBecomeTheLogsLines) {
  // Each row gives one raw line, the log lines it must produce and the new secure channel state,
  // where nullptr means that the state must not change. One line may give two log lines, as a
  // Location header gives both "Header" and "Redirect".
  const struct {
    const char* line;
    std::vector<std::string> log;
    const char* secureState;
  } cases[] = {
      {"* Connected to epodatelna.example.cz (192.0.2.7) port 443 (#0)",
       {"Connected: [0]: Connected to epodatelna.example.cz (192.0.2.7) port 443 (#0)"}, nullptr},
      {"* TLSv1.3 (OUT), TLS handshake, Client hello (1):", {"SSLStatus: TLSv1.3 (OUT), TLS handshake, Client hello (1):"},
       "TLSv1.3 (OUT), TLS handshake, Client hello (1):"},
      {"* SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384",
       {"SSLStatus: SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384"},
       "SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384"},
      {"* Server certificate:", {}, nullptr},
      {"*  subject: CN=epodatelna.example.cz", {}, nullptr},
      {"*  start date: Jan  1 00:00:00 2026 GMT", {}, nullptr},
      {"*  issuer: CN=Testovaci autorita", {}, nullptr},
      {"*  SSL certificate verify ok.",
       {"SSLServer Authentication: CertEncoded=; CertSubject=CN=epodatelna.example.cz; CertIssuer=CN=Testovaci "
        "autorita; Status=SSL certificate verify ok."},
       nullptr},
      {"> POST /ePodatelna HTTP/1.1", {}, nullptr},
      {"> Authorization: ***", {}, nullptr},
      {"< HTTP/1.1 302 Found", {"Status: HTTP/1.1 - [302]: Found"}, nullptr},
      {"< Location: https://epodatelna.example.cz/jinam",
       {"Header: Location: https://epodatelna.example.cz/jinam", "Redirect: https://epodatelna.example.cz/jinam"},
       nullptr},
      {"< set-cookie: ***", {"Header: set-cookie: ***", "Set cookie: ***"}, nullptr},
      {"< Content-Type: text/xml", {"Header: Content-Type: text/xml"}, nullptr},
      {"* Mark bundle as not supporting multiuse", {"Connection status: Mark bundle as not supporting multiuse"},
       nullptr},
      {"* Closing connection 0", {"Disconnected: [0]: Closing connection 0"}, nullptr},
  };
  // One object takes all the rows in turn because it remembers earlier lines: the certificate's
  // subject and issuer give no log line of their own and come out only with "SSL certificate
  // verify ok.". The order of the rows therefore matters.
  TEPodatelnaEventLog events;
  for (const auto& c : cases) {
    const TEPodatelnaEvent event = events.Take(c.line);
    std::vector<std::string> log;
    for (const AnsiString& line : event.logLines) log.push_back(cp1250::ToUtf8(line));
    EXPECT_EQ(log, c.log) << c.line;
    EXPECT_EQ(event.secureState.has_value(), c.secureState != nullptr) << c.line;
    // Both sides are tested first, so a missing state fails in the check above and is not
    // dereferenced here.
    if (c.secureState && event.secureState) EXPECT_EQ(std::string(event.secureState->c_str()), c.secureState);
  }
  // The number in brackets is the direction: 0 for data sent, 1 for data received.
  EXPECT_EQ(EPodatelnaTransferMark(true, true), "Start transfer: [0]");
  EXPECT_EQ(EPodatelnaTransferMark(false, false), "End transfer: [1]");
  EXPECT_EQ(EPodatelnaErrorLine(12029, "Nelze se připojit k serveru."_cp), "Error: [12029]: Nelze se připojit k serveru."_cp);
}

TEST_F(CMSSMessageTest, EventsFromTheTransfersThreadReachTheWindowOnItsOwn) {
  HttpsRequest request;
  // The window puts its own callbacks into the request, and the test then plays the part of the
  // transfer by calling them.
  window.PrepareRequest(request);
  window.PostStarting(4096);
  std::thread transfer([&] {
    request.onEvent("* Connected to epodatelna.example.cz (192.0.2.7) port 443 (#0)");
    request.onEvent("> POST /ePodatelna HTTP/1.1");
    request.onUploadProgress(2048, 4096);
    // The upload is complete at 4096 of 4096 bytes, which closes the sending direction in the log
    // before the next event.
    request.onUploadProgress(4096, 4096);
    request.onEvent("* SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384");
    // 100 bytes received are less than 1 kB, so the line shows 0 kB, while the total stays at the
    // 4 kB given to PostStarting().
    request.onProgress(100, 0);
    request.onEvent("< HTTP/1.1 200 OK");
  });
  transfer.join();
  // The callbacks only queue their work for the window's thread. After the join everything is
  // queued, and this call delivers it in the order it was sent.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Memo1->toPlainText().toStdString(),
            "Connected: [0]: Connected to epodatelna.example.cz (192.0.2.7) port 443 (#0)\n"
            "Start transfer: [0]\n"
            "End transfer: [0]\n"
            "SSLStatus: SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384\n"
            "Start transfer: [1]\n"
            "Status: HTTP/1.1 - [200]: OK");
  EXPECT_EQ(window.Label5->text().toStdString(), "Data (přijatá / celkem): 0 kB / 4 kB");
}

// The secure channel's state stands in the transfer line until the data move.
TEST_F(CMSSMessageTest, TheSecureChannelsStateShowsInTheTransferLine) {
  HttpsRequest request;
  window.PrepareRequest(request);
  request.onEvent("* SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384");
  // The event was queued even though it came from the window's own thread, so the loop has to run
  // before the label is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Label5->text().toStdString(), "SSL connection using TLSv1.3 / TLS_AES_256_GCM_SHA384");
}

}  // namespace
