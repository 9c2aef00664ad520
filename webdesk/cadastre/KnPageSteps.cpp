/*
 * Runs page scripts through the browser, turning a failed one into an exception, and builds the
 * element wait and the error count on top of that. Waits made by the steps keep messages flowing,
 * while KnPlainPause blocks the thread. The pause and the clock can each be replaced by a function
 * kept in a static slot; an empty slot means the real one.
 */
#include "webdesk/cadastre/KnPageSteps.h"

#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/CadastreScripts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace {

constexpr int kKnElementChecks = 5;
constexpr int kKnElementCheckPauseMs = 500;

// A local static is built on first use, so the slot is ready however early it is asked for.
TKnClock& InstalledKnClock() {
  static TKnClock clock;
  return clock;
}

TKnPause& InstalledKnPause() {
  static TKnPause pause;
  return pause;
}

}  // namespace

QString TKnPageSteps::Run(const QString& script) {
  QString answer;
  if (browser_.ExecuteScriptWait(script, answer) != 0) throw EKnScriptFailed{};
  return answer;
}

void TKnPageSteps::Wait(int ms) { SleepProcessingMessages(ms); }

void TKnPageSteps::WaitAndPump(int ms) {
  SleepProcessingMessages(ms);
  PumpMessageQueue();
}

void TKnPageSteps::Log(const QString& line) { browser_.Log(line); }

int TKnPageSteps::ErrorCount() {
  // An answer that is no whole number counts as 0, so it reads as a page without errors.
  return CountOfResult(Run(QStringLiteral("var nodes = document.getElementsByClassName('chyba');result = nodes.length;")));
}

// Five checks have four pauses between them, about 2000 ms of waiting before -20. The error test
// comes before the limit, so on the fifth check an error still gives 1.
int TKnPageSteps::AwaitElement(const QString& idScript, const char* messageWhenError) {
  for (int check = 1;; ++check) {
    if (!ElementMissing(Run(idScript))) return 0;
    if (messageWhenError && ErrorCount() > 0) {
      ShowKnWarning(messageWhenError);
      return 1;
    }
    if (check == kKnElementChecks) return -20;
    Wait(kKnElementCheckPauseMs);
  }
}

void PumpMessageQueue() {
  if (QCoreApplication::instance()) ProcessEventsLocally();
}

void ShowKnWarning(const char* text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING); }

void ShowKnReadFailure() {
  ShowMessageBox(
      "Automatické načtení LV se nezdařilo.\n\nPřihlaste se a pokračujte dál manuálním výběrem k.ú.\u00A0a\u00A0LV."_cp,
      "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

void KnPlainPause(int ms) {
  if (const TKnPause& pause = InstalledKnPause()) pause(ms);
  else QThread::msleep(static_cast<unsigned long>(ms));
}

// Hands back the previous function, so a test can restore it.
TKnPause SetKnPauseForTests(TKnPause pause) { return std::exchange(InstalledKnPause(), std::move(pause)); }

long long KnTickCount() {
  if (const TKnClock& clock = InstalledKnClock()) return clock();
  // Starts with the first call, so only differences between two readings mean anything.
  static QElapsedTimer timer = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return timer.elapsed();
}

TKnClock SetKnClockForTests(TKnClock clock) { return std::exchange(InstalledKnClock(), std::move(clock)); }
