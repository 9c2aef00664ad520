/*
 * Timed waits that keep events flowing, and a few text helpers for the browser forms. A wait is
 * cut into equal steps; each goes to the installed step function or, when that is empty, to a
 * local event loop. The innermost running loop is held in one process-wide pointer, through which
 * EndWaitStep cuts that step short.
 */
#include "webdesk/MessageWaits.h"

#include "platform/rtl/system/LocalLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// The innermost step's event loop while one runs.
QEventLoop*& RunningWaitStep() {
  static QEventLoop* loop = nullptr;
  return loop;
}

// The event loop runs until the step's time is up or EndWaitStep, asleep while nothing happens.
void RunEventLoopFor(int ms) {
  // An event loop needs the application object, so without one the step is a plain sleep, which
  // EndWaitStep cannot shorten.
  if (!QCoreApplication::instance()) {
    QThread::msleep(static_cast<unsigned long>(ms));
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  // The outer loop is remembered because an event handled in this step may start a wait of its
  // own; EndWaitStep then ends the inner step first.
  QEventLoop* outer = std::exchange(RunningWaitStep(), &loop);
  ExecLocalLoop(loop);
  RunningWaitStep() = outer;
}

TWaitStep& InstalledWaitStep() {
  static TWaitStep step;
  return step;
}

void WaitOneStep(int ms) {
  const TWaitStep& step = InstalledWaitStep();
  if (step) step(ms);
  else RunEventLoopFor(ms);
}

void WaitInSteps(int ms, int stepMs) {
  // The division drops the remainder: 250 ms in steps of 100 waits 200 ms.
  for (int step = ms / stepMs; step > 0; --step) WaitOneStep(stepMs);
}

}  // namespace

void SleepProcessingMessages(int ms) { WaitInSteps(ms, 100); }

void PumpMessagesWait(int ms) { WaitInSteps(ms, 10); }

void EndWaitStep() {
  if (QEventLoop* loop = RunningWaitStep()) loop->quit();
}

QString PageWaitText(const QString& formTitle, const QString& url, const QString& stopButton) {
  const QUrl address(url);
  QString server = address.host();
  // QUrl::port() is -1 when the address names no port, and then the host stands alone.
  if (!server.isEmpty() && address.port() >= 0) server += QLatin1Char(':') + QString::number(address.port());
  return QStringLiteral("Okno „") + formTitle + QStringLiteral("“ čeká bez časového omezení na stránku") +
         (server.isEmpty() ? QString() : QStringLiteral(" ze serveru ") + server) +
         QStringLiteral(". Čekání ukončíte tlačítkem ") + stopButton + QStringLiteral(" nebo zavřením tohoto okna.");
}

QString StopToolButtonName(const QString& hint) {
  return QStringLiteral("„") + hint + QStringLiteral("“ (červená značka stop)");
}

TWaitStep SetWaitStepForTests(TWaitStep step) { return std::exchange(InstalledWaitStep(), std::move(step)); }

QString StripQuotes(QString& text) {
  if (text.size() > 1) {
    // A text of just two quotes ends up empty.
    if (text.endsWith(QLatin1Char('"'))) text.chop(1);
    if (text.startsWith(QLatin1Char('"'))) text.remove(0, 1);
  }
  return text;
}
