// How the program's close waits for what runs when it arrives: a handler's local loop is waited
// for, a modal window above it is ended first, and one below it only once the loop has returned.
#include "framework/controls/CloseWaitNotice.h"
#include "framework/controls/ModalRunsAtClose.h"
#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kHandlerWaitMs = 300;
// Nothing of a test waits for ever: a window nobody ended goes after this long.
constexpr int kSafetyMs = 10000;

// The handler's wait, as a loop of its own or as events processed again and again.
using Wait = std::function<void(int ms)>;

void ExecFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  ExecLocalLoop(loop);
}

void ProcessFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) ProcessEventsLocally(QEventLoop::AllEvents, 5);
}

struct WaitCase {
  const char* name;
  Wait wait;
};
const WaitCase kWaits[] = {{"a loop of its own", ExecFor}, {"events processed again and again", ProcessFor}};

class ModalRunsAtCloseTest : public testing::Test {
 protected:
  // The close, as the main window's close query makes it: it asks, and is made again when told.
  void Close() { mayClose = runs.MayClose([this] { ++resumed; }); }

  TModalRunsAtClose runs;
  bool mayClose = true;
  int resumed = 0;
};

TEST_F(ModalRunsAtCloseTest, ACloseArrivingInAHandlersWaitIsMadeOnceTheWaitHasReturned) {
  for (const WaitCase& c : kWaits) {
    SCOPED_TRACE(c.name);
    resumed = 0;
    QTimer::singleShot(0, [this] { Close(); });
    c.wait(kHandlerWaitMs);
    EXPECT_FALSE(mayClose);
    EXPECT_EQ(resumed, 0) << "the close waited for the whole wait";
    EXPECT_TRUE(QTest::qWaitFor([this] { return resumed == 1; }));
    EXPECT_TRUE(runs.MayClose([] {})) << "once made again, the close goes on";
  }
}

// The handler asks a question in the middle of its wait; the close arrives under the question:
// the question is ended as its Cancel would, and the close waits for the rest of the wait.
TEST_F(ModalRunsAtCloseTest, AModalWindowOpenedInAWaitIsEndedAndTheWaitIsWaitedFor) {
  for (const WaitCase& c : kWaits) {
    SCOPED_TRACE(c.name);
    resumed = 0;
    int answer = -1;
    bool waitGoesOn = false;
    int resumedAtTheWaitsEnd = -1;
    QTimer::singleShot(0, [&] {
      QMessageBox question(QMessageBox::Question, "Upozornění", "Pokračovat?", QMessageBox::Yes | QMessageBox::No);
      question.setEscapeButton(QMessageBox::No);
      QTimer::singleShot(0, &question, [this] { Close(); });
      QTimer::singleShot(kSafetyMs, &question, &QMessageBox::accept);
      answer = question.exec();
      waitGoesOn = true;
      c.wait(kHandlerWaitMs);
      resumedAtTheWaitsEnd = resumed;
    });
    c.wait(kHandlerWaitMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resumedAtTheWaitsEnd >= 0; }, kSafetyMs));
    EXPECT_EQ(answer, int(QMessageBox::No)) << "the close ended the question";
    EXPECT_TRUE(waitGoesOn);
    EXPECT_EQ(resumedAtTheWaitsEnd, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return resumed == 1; }));
  }
}

// A dialog's button waits for a server; the close arrives in the wait: the dialog stays up until
// its handler is back, and is then ended before the close is made again.
TEST_F(ModalRunsAtCloseTest, AModalWindowWhoseHandlerWaitsIsEndedOnlyAfterTheWait) {
  for (const WaitCase& c : kWaits) {
    SCOPED_TRACE(c.name);
    resumed = 0;
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    bool upAfterTheWait = false;
    QTimer::singleShot(0, &dialog, [&] {
      QTimer::singleShot(0, [this] { Close(); });
      c.wait(kHandlerWaitMs);
      upAfterTheWait = dialog.isVisible();
    });
    QTimer::singleShot(kSafetyMs, &dialog, &QDialog::accept);
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected)) << "the close ended the dialog";
    EXPECT_TRUE(upAfterTheWait) << "the dialog stayed while its handler waited";
    EXPECT_TRUE(QTest::qWaitFor([this] { return resumed == 1; }));
  }
}

// A dialog whose native window is made anew while it runs modally, as the browser engine makes
// the window of a WebDesk form anew for its view: the application then no longer lists it as
// modal, though its loop runs on.
class RemadeDialog : public QDialog {
 public:
  void MakeNativeWindowAnew() {
    destroy();
    create();
    windowHandle()->show();
  }
};

// The close arrives under such a dialog (the browser form of WebDesk, once a page stopped): the
// dialog is ended as any modal window is, and the close follows once it has returned. Before,
// the program's window closed behind the dialog, which kept the program running.
TEST_F(ModalRunsAtCloseTest, AModalWindowTheApplicationNoLongerListsIsEndedToo) {
  RemadeDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  bool unlisted = false;
  QTimer::singleShot(0, &dialog, [&] {
    dialog.MakeNativeWindowAnew();
    QTimer::singleShot(20, &dialog, [&] {
      unlisted = QApplication::activeModalWidget() == nullptr && dialog.isVisible();
      Close();
    });
  });
  QTimer::singleShot(kSafetyMs, &dialog, &QDialog::accept);
  EXPECT_EQ(dialog.exec(), int(QDialog::Rejected)) << "the close ended the dialog";
  EXPECT_TRUE(unlisted) << "the dialog ran unlisted, as the browser form does";
  EXPECT_FALSE(mayClose);
  EXPECT_TRUE(QTest::qWaitFor([this] { return resumed == 1; }));
}

// The notice of a waiting close as it is shown now; null while none is.
const QWidget* ShownCloseWaitNotice() {
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "closeWaitNotice" && top->isVisible()) return top;
  return nullptr;
}

// A browser form waits for a page that never comes; the desktop raised the main window over it
// with the click on the main window's close box, which made the close. The form comes forward
// with the notice, so that the "Zastavit" the notice names is there for one click to end the
// wait; before, the form stayed hidden behind the main window.
TEST_F(ModalRunsAtCloseTest, TheModalWindowWhoseWaitHoldsTheCloseComesForward) {
  QWidget mainWindow;
  mainWindow.show();
  QDialog form;
  form.setWindowModality(Qt::ApplicationModal);
  auto* stop = new QToolButton(&form);
  bool stopped = false;
  QObject::connect(stop, &QToolButton::clicked, [&stopped] { stopped = true; });
  const QWidget* activeAtNotice = nullptr;
  QTimer::singleShot(0, &form, [&] {
    mainWindow.raise();
    mainWindow.activateWindow();
    QApplication::setActiveWindow(&mainWindow);
    ASSERT_EQ(QApplication::activeWindow(), &mainWindow) << "the main window is in front";
    QTimer::singleShot(0, [this] { Close(); });
    // The user reads the notice, then clicks where the notice says.
    QTimer look;
    int lookedAtNotice = 0;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (!ShownCloseWaitNotice() || ++lookedAtNotice < 2) return;
      look.stop();
      activeAtNotice = QApplication::activeWindow();
      stop->click();
    });
    look.start(20);
    QElapsedTimer waited;
    waited.start();
    const TLocalLoopRun wait(QStringLiteral("Okno „Internetový prohlížeč“ čeká na stránku."));
    while (!stopped && waited.elapsed() < kSafetyMs) ProcessEventsLocally(QEventLoop::AllEvents, 5);
  });
  QTimer::singleShot(kSafetyMs * 2, &form, &QDialog::accept);
  EXPECT_EQ(form.exec(), int(QDialog::Rejected)) << "the close ended the form once its wait was over";
  EXPECT_EQ(activeAtNotice, &form) << "the waiting form stood in front as the notice showed";
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(QTest::qWaitFor([this] { return resumed == 1; }));
}

// The notice names the wait by the loop's own words; a loop that says nothing (it lets the events
// run once and is over in a moment) is named as the work in progress.
TEST(CloseWaitNoticeTest, TheNoticeSaysTheLoopsWordsOrTheWorkInProgress) {
  EXPECT_EQ(CloseWaitNoticeText(QStringLiteral("Okno „Volba“ čeká na vaši volbu.")),
            QStringLiteral("Program Taxaro se ukončí, jakmile skončí toto čekání:\n\nOkno „Volba“ čeká na vaši volbu."));
  EXPECT_EQ(CloseWaitNoticeText(QString()),
            QStringLiteral("Program Taxaro se ukončí, jakmile doběhne právě prováděná činnost."));
}

}  // namespace
