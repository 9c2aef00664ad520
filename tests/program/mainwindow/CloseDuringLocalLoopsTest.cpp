// A close of the program (its close box, or the session's end by SIGTERM) that arrives while a
// handler waits in a loop of its own, with no modal window up (for a server, or as its progress
// window goes), waits until the handler is back from its loop: the appraisal the handler works on
// is still there when the loop returns, and the close is made once the handler is done.
#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/TerminationRequest.h"
#include "appraisal/sections/forms/FloodMapWaitingTransport.h"
#include "framework/controls/MessageWindow.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

namespace {

// Answers once the test lets it, from the worker thread the wait runs it on; never later than
// ten seconds, so that nothing of the test waits for ever.
class HeldTransport : public HttpsTransport {
 public:
  std::string Get(const HttpsRequest&) override {
    QElapsedTimer held;
    held.start();
    while (!released && held.elapsed() < 10000) QThread::msleep(2);
    return "odpověď";
  }
  std::atomic<bool> released = false;
};

enum class Arrival { CloseBox, SessionEnd };

struct LoopCase {
  const char* name;
  // Runs the handler's loop; `arrived` tells whether the close has reached the program.
  std::function<void(const std::function<bool()>& arrived)> run;
};

// A wait for a server: the answer comes only after the close has arrived.
void WaitForAnswer(const std::function<std::string(const HttpsRequest&)>& fetch, HeldTransport& server,
                   const std::function<bool()>& arrived) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (arrived()) server.released = true;
  });
  poll.start(5);
  HttpsRequest request;
  request.url = "https://127.0.0.1/povodne";
  EXPECT_EQ(fetch(request), "odpověď");
}

class CloseDuringLocalLoopsTest : public WindowCommandsFixture {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    CloseShutsDown();
    OptionGroup(ogProgram)->SetBool("Check close program", false);
  }

  QDir RecoveryFolder() const { return QDir(QString::fromStdString(Status().GetRecoveryDir().c_str())); }
  bool RecoveryCopyWritten() const { return !RecoveryFolder().entryList(QDir::Files).isEmpty(); }

  // The close as it arrives: already waiting in the queue when the handler's loop starts.
  std::function<bool()> Send(Arrival arrival) {
    if (arrival == Arrival::SessionEnd) {
      std::raise(SIGTERM);
      // The notice first writes the recovery copies, then closes the window.
      return [this] { return RecoveryCopyWritten(); };
    }
    auto closed = std::make_shared<bool>(false);
    QTimer::singleShot(0, window.get(), [this, closed] {
      window->close();
      *closed = true;
    });
    return [closed] { return *closed; };
  }

  bool ProgramClosed() {
    return QTest::qWaitFor([this] { return !window->isVisible() && Status().DocWindowCount() == 0; });
  }
};

TEST_F(CloseDuringLocalLoopsTest, TheAppraisalOutlivesTheLoopAndTheCloseFollowsIt) {
  HeldTransport server;
  TFloodMapWaitingTransport floodMapWait(server);
  const LoopCase loops[] = {
      {"a request's wait for its worker",
       [&](const std::function<bool()>& arrived) {
         WaitForAnswer([&](const HttpsRequest& request) { return ExchangeOnWorker(server, request).body; }, server,
                       arrived);
       }},
      {"the flood map's wait for its service",
       [&](const std::function<bool()>& arrived) {
         WaitForAnswer([&](const HttpsRequest& request) { return floodMapWait.Get(request); }, server, arrived);
       }},
      {"a progress window as it goes",
       [](const std::function<bool()>&) {
         MessageWindow progress("Probíhá kontrola stavu podání na iPodatelně ..."_cp, Qt::WaitCursor);
         progress.Show();
         progress.Hide();
       }},
  };
  for (const LoopCase& loop : loops)
    for (const Arrival arrival : {Arrival::CloseBox, Arrival::SessionEnd}) {
      SCOPED_TRACE(std::string(loop.name) + (arrival == Arrival::CloseBox ? ", close box" : ", session end"));
      window->show();
      server.released = false;
      window->Documents().New();
      Settle();
      TKXDocument* appraisal = Status().GetActiveDocument();
      ASSERT_NE(appraisal, nullptr);
      ASSERT_FALSE(appraisal->IsWritten()) << "a new appraisal asks to be saved";
      messages.Answer(IDNO);  // the appraisal is not kept
      const std::size_t asked = messages.Shown().size();
      const TerminationRequest termination(window.get());

      const std::function<bool()> arrived = Send(arrival);
      loop.run(arrived);

      ASSERT_TRUE(arrived()) << "the close reached the program during the loop";
      EXPECT_EQ(Status().DocumentCount(), 1) << "the appraisal is still there when the loop returns";
      EXPECT_EQ(Status().GetActiveDocument(), appraisal);
      EXPECT_EQ(messages.Shown().size(), asked) << "nothing was asked while the handler waited";
      ASSERT_TRUE(ProgramClosed()) << "the close is made once the handler is done";
      EXPECT_EQ(Status().DocumentCount(), 0);
      ASSERT_EQ(messages.Shown().size(), asked + 1);
      EXPECT_NE(messages.Shown().back().text.find("není uložen"_cp), std::string::npos);
      for (const QString& copy : RecoveryFolder().entryList(QDir::Files)) RecoveryFolder().remove(copy);
    }
}

}  // namespace
