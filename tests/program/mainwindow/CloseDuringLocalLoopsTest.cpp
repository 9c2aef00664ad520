// A close of the program (its close box, or the session's end by SIGTERM) that arrives while a
// handler waits in a loop of its own, with no modal window up (for a server, or as its progress
// window goes), waits until the handler is back from its loop: the appraisal the handler works on
// is still there when the loop returns, and the close is made once the handler is done.
#include "EventSteps.h"
#include "Shots.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/window/TerminationRequest.h"
#include "appraisal/identification/forms/KatastrEval.h"
#include "appraisal/sections/forms/FloodMapWaitingTransport.h"
#include "framework/controls/MessageWindow.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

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
  QString said;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    said = InnermostLocalLoopWait();
    if (arrived()) server.released = true;
  });
  poll.start(5);
  HttpsRequest request;
  request.url = "https://127.0.0.1/povodne";
  EXPECT_EQ(fetch(request), "odpověď");
  // What a close meanwhile would have said: the server, and that its answer ends the wait.
  EXPECT_EQ(said.toStdString(),
            "Program čeká na odpověď serveru 127.0.0.1. Čekání skončí, jakmile server odpoví nebo se spojení přeruší.");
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

// The notice of a waiting close as it is shown now; empty while none is.
QString ShownCloseWaitNotice() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "closeWaitNotice" && top->isVisible())
      if (const auto* text = top->findChild<QLabel*>()) return text->text();
  return {};
}

// A browser form of WebDesk waiting for a page that never comes, as its wait is made: the wait
// says what it waits for, and only the form's "Zastavit" (or closing the form) ends it.
const QString kPageWait = QString::fromUtf8(
    "Okno „Internetový prohlížeč, verze 1.97“ čeká bez časového omezení na stránku ze serveru 127.0.0.1:9. "
    "Čekání ukončíte tlačítkem „Zastavit“ (červená značka stop) nebo zavřením tohoto okna.");

void WaitForPageUntilStopped(const std::function<void(const std::function<void()>& stop)>& whileWaiting) {
  QWidget form;
  form.setWindowTitle(QString::fromUtf8("Internetový prohlížeč, verze 1.97"));
  auto* stopButton = new QToolButton(&form);
  stopButton->setToolTip("Zastavit");
  bool cancelled = false;
  QObject::connect(stopButton, &QToolButton::clicked, [&] { cancelled = true; });
  form.show();
  whileWaiting([stopButton] { stopButton->click(); });
  const TLocalLoopRun wait(kPageWait);
  while (!cancelled) {
    QEventLoop step;
    QTimer::singleShot(100, &step, &QEventLoop::quit);
    ExecLocalLoop(step);
  }
}

// The cadastre verification's choice among the parcels the registry answered with.
void WaitForParcelChoice(TFKatastrEval& choice, const std::function<void(const std::function<void()>& next)>& whileWaiting) {
  ISKNParcelaDef parcel;
  parcel.kmenoveCislo = "125";
  parcel.vymera = 412;
  whileWaiting([&choice] { choice.BitBtn2->click(); });
  EXPECT_EQ(choice.ChooseParcel({parcel, parcel}), -1) << "Další chose nothing";
  choice.EndItems();
}

// The close arrives while a wait only the user can end runs: the program stays, says what it
// waits for and how to end it, and closes once the user has ended the wait. Before, it simply
// did not close and said nothing.
TEST_F(CloseDuringLocalLoopsTest, AWaitingCloseSaysWhatItWaitsForAndFollowsTheWaitsEnd) {
  TFKatastrEval choiceWindow;
  struct WaitCase {
    const char* name;
    QString said;
    std::function<void(const std::function<void(const std::function<void()>& end)>& whileWaiting)> run;
  };
  const WaitCase waits[] = {
      {"a browser form's wait for a page", kPageWait, WaitForPageUntilStopped},
      {"the cadastre's choice window",
       QString::fromUtf8("Okno „Získávání údajů v katastru nemovitostí“ čeká na vaši volbu: vyberte v seznamu záznam a "
                         "stiskněte „OK“, nebo stiskněte „Další“ či okno zavřete."),
       [&](const auto& whileWaiting) { WaitForParcelChoice(choiceWindow, whileWaiting); }},
  };
  for (const WaitCase& wait : waits)
    for (const Arrival arrival : {Arrival::CloseBox, Arrival::SessionEnd}) {
      SCOPED_TRACE(std::string(wait.name) + (arrival == Arrival::CloseBox ? ", close box" : ", session end"));
      window->show();
      window->Documents().New();
      Settle();
      ASSERT_EQ(Status().DocumentCount(), 1);
      messages.Answer(IDNO);  // the appraisal is not kept
      const TerminationRequest termination(window.get());

      const std::function<bool()> arrived = Send(arrival);
      QString notice;
      bool openWhileNoticed = false;
      QTimer look;
      // The user reads the notice and ends the wait as it says; nothing of the test waits for
      // ever.
      QElapsedTimer sinceStart;
      sinceStart.start();
      wait.run([&](const std::function<void()>& end) {
        QObject::connect(&look, &QTimer::timeout, [&, end] {
          notice = ShownCloseWaitNotice();
          if (notice.isEmpty() && sinceStart.elapsed() < 10000) return;
          look.stop();
          openWhileNoticed = window->isVisible() && Status().DocumentCount() == 1;
          for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != window.get())
              SaveShot(top->grab(), QString("close-wait-%1-%2.png").arg(wait.name).arg(top->objectName()));
          end();
        });
        look.start(20);
      });

      ASSERT_TRUE(arrived()) << "the close reached the program during the wait";
      EXPECT_EQ(notice.toStdString(), ("Program Taxaro se ukončí, jakmile skončí toto čekání:\n\n" + wait.said).toStdString());
      EXPECT_TRUE(openWhileNoticed) << "the program waited with its appraisal";
      ASSERT_TRUE(ProgramClosed()) << "the close followed the wait's end";
      EXPECT_EQ(Status().DocumentCount(), 0);
      EXPECT_TRUE(ShownCloseWaitNotice().isEmpty()) << "the notice went with the close";
      for (const QString& copy : RecoveryFolder().entryList(QDir::Files)) RecoveryFolder().remove(copy);
    }
}

}  // namespace
