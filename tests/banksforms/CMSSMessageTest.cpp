/*
 * Checks the progress window of an upload: the texts and bar position computed from byte counts,
 * the log, and the cancel flag. PostStarting sets the total and lowers the flag, and ShowTransfer
 * then reports bytes against that total. The transfer may run on another thread, so its events
 * have to reach the window through the event loop.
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

#include "banks/epodatelna/EPodatelnaProgress.h"
#include "banks/forms/CMSSMessage.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Kilobytes are 1024 bytes and are cut, not rounded: 1023 gives 0, and 5000000000 gives 4882812
// from 4882812.5. The second value also exceeds 32 bits.
TEST(EPodatelnaProgressTest, TransferTextsInWholeKilobytes) {
  EXPECT_EQ(EPodatelnaTransferText(true, 1023, 4096), "Data (odeslaná / celkem): 0 kB / 4 kB"_cp);
  EXPECT_EQ(EPodatelnaTransferText(false, 5000000000ull, 5000000000ull),
            "Data (přijatá / celkem): 4882812 kB / 4882812 kB"_cp);
}

TEST(EPodatelnaProgressTest, TheBarMovesWithinTheUploadsShare) {
  // The position is base + span * bytes / total, cut to a whole number: 20 + 17 * 500 / 1000 =
  // 28.5 gives 28. Bytes beyond the total stop at base + span, and a total of zero stays at the
  // base.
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

  TFCMSSMessage window{nullptr};
};

TEST_F(CMSSMessageTest, ShowsTheStepTheDataAndTheLogOnDemand) {
  window.SetText(window.Label2, "Krok 5/8: odesílá se PDF soubor ..."_cp);
  window.PostStarting(3 * 1024 * 1024);
  window.ProgressBase = 37;
  window.ProgressSpan = 33;
  window.ShowTransfer(true, 1536 * 1024);
  window.AddLogLine("***** AttachmentEntryInput *****");
  window.show();
  EXPECT_EQ(window.Label5->text().toStdString(), "Data (odeslaná / celkem): 1536 kB / 3072 kB");
  // Half of the 3 MB is sent, so the bar stands at 37 + 33 / 2 = 53.5, cut to 53.
  EXPECT_EQ(window.ProgressBar1->value(), 53);
  // Received data never move the bar.
  window.ShowTransfer(false, 3 * 1024 * 1024);
  EXPECT_EQ(window.ProgressBar1->value(), 53);
  EXPECT_FALSE(window.Memo1->isVisible());
  ClickBox(window.CheckBox1);
  EXPECT_TRUE(window.Memo1->isVisible());
  EXPECT_EQ(window.Memo1->toPlainText().toStdString(), "***** AttachmentEntryInput *****");
  window.grab().save("/tmp/cmss-message-details.png");
  ClickBox(window.CheckBox1);
  EXPECT_FALSE(window.Memo1->isVisible());
}

TEST_F(CMSSMessageTest, StornoRaisesTheFlagAndHidesTheWindow) {
  window.show();
  window.PostStarting(100);
  EXPECT_FALSE(window.CancelFlag()->load());
  QTest::mouseClick(window.KXButton1, Qt::LeftButton);
  EXPECT_TRUE(window.CancelFlag()->load());
  EXPECT_FALSE(window.isVisible());
  // The next post lowers it again.
  window.PostStarting(100);
  EXPECT_FALSE(window.CancelFlag()->load());
}

TEST_F(CMSSMessageTest, EventsFromTheTransfersThreadReachTheWindowOnItsOwn) {
  HttpsRequest request;
  window.PrepareRequest(request);
  window.PostStarting(4096);
  std::thread transfer([&] {
    request.onEvent("> POST /ePodatelna HTTP/1.1");
    request.onUploadProgress(2048, 4096);
  });
  // Both events must have been raised before the event loop runs, as processEvents handles only
  // what is already waiting.
  transfer.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Memo1->toPlainText().toStdString(), "> POST /ePodatelna HTTP/1.1");
  EXPECT_EQ(window.Label5->text().toStdString(), "Data (odeslaná / celkem): 2 kB / 4 kB");
}

}  // namespace
