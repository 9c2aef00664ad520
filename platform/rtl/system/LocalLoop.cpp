#include "platform/rtl/system/LocalLoop.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

// The levels of the local loops running now live on the application object, not in this
// library: WebDesk is loaded at run time with its own copy of this layer, and its waits must
// count for the program's close as the program's own do.
constexpr const char* kLevels = "taxaroLocalLoopLevels";
// The loops that say what they wait for, each as its level and its text, in the order they began.
constexpr const char* kWaits = "taxaroLocalLoopWaits";

bool OnMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

QList<int> Levels() { return QCoreApplication::instance()->property(kLevels).value<QList<int>>(); }

void SetLevels(const QList<int>& levels) {
  QCoreApplication::instance()->setProperty(kLevels, QVariant::fromValue(levels));
}

QVariantList Waits() { return QCoreApplication::instance()->property(kWaits).toList(); }

void SetWaits(const QVariantList& waits) { QCoreApplication::instance()->setProperty(kWaits, waits); }

QVariantList Wait(int level, const QString& text) { return {level, text}; }

int CurrentLoopLevel() { return QThread::currentThread()->loopLevel(); }

}  // namespace

TLocalLoopRun::TLocalLoopRun(QString waitingFor) : TLocalLoopRun(CurrentLoopLevel(), std::move(waitingFor)) {}

TLocalLoopRun::TLocalLoopRun(int level, QString waitingFor)
    : level_(OnMainThread() ? level : -1), waitingFor_(std::move(waitingFor)) {
  if (level_ < 0) return;
  QList<int> levels = Levels();
  levels.append(level_);
  SetLevels(levels);
  if (waitingFor_.isEmpty()) return;
  QVariantList waits = Waits();
  waits.append(QVariant(Wait(level_, waitingFor_)));
  SetWaits(waits);
}

TLocalLoopRun::~TLocalLoopRun() {
  if (level_ < 0 || !QCoreApplication::instance()) return;
  QList<int> levels = Levels();
  levels.removeOne(level_);
  SetLevels(levels);
  if (waitingFor_.isEmpty()) return;
  QVariantList waits = Waits();
  const qsizetype own = waits.lastIndexOf(QVariant(Wait(level_, waitingFor_)));
  if (own < 0) return;
  waits.removeAt(own);
  SetWaits(waits);
}

int ExecLocalLoop(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags) { return ExecLocalLoop(loop, QString(), flags); }

int ExecLocalLoop(QEventLoop& loop, const QString& waitingFor, QEventLoop::ProcessEventsFlags flags) {
  // The loop's own events run one level above the one it starts at.
  const TLocalLoopRun run(CurrentLoopLevel() + 1, waitingFor);
  return loop.exec(flags);
}

void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags) {
  const TLocalLoopRun run;
  QCoreApplication::processEvents(flags);
}

void ProcessEventsLocally(QEventLoop::ProcessEventsFlags flags, int maxMs) {
  const TLocalLoopRun run;
  QCoreApplication::processEvents(flags, maxMs);
}

std::optional<int> InnermostLocalLoopLevel() {
  if (!QCoreApplication::instance()) return std::nullopt;
  const QList<int> levels = Levels();
  if (levels.isEmpty()) return std::nullopt;
  return *std::max_element(levels.begin(), levels.end());
}

QString InnermostLocalLoopWait() {
  if (!QCoreApplication::instance()) return {};
  // Of loops at one level, the one begun last runs inside the others.
  int innermost = -1;
  QString text;
  for (const QVariant& wait : Waits()) {
    const QVariantList entry = wait.toList();
    if (entry.size() != 2 || entry[0].toInt() < innermost) continue;
    innermost = entry[0].toInt();
    text = entry[1].toString();
  }
  return text;
}
