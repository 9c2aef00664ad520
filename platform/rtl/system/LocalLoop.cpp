#include "platform/rtl/system/LocalLoop.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace {

// The levels of the local loops running now live on the application object, not in this
// library: WebDesk is loaded at run time with its own copy of this layer, and its waits must
// count for the program's close as the program's own do.
constexpr const char* kLevels = "taxaroLocalLoopLevels";

bool OnMainThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

QList<int> Levels() { return QCoreApplication::instance()->property(kLevels).value<QList<int>>(); }

void SetLevels(const QList<int>& levels) {
  QCoreApplication::instance()->setProperty(kLevels, QVariant::fromValue(levels));
}

int CurrentLoopLevel() { return QThread::currentThread()->loopLevel(); }

}  // namespace

TLocalLoopRun::TLocalLoopRun() : TLocalLoopRun(CurrentLoopLevel()) {}

TLocalLoopRun::TLocalLoopRun(int level) : level_(OnMainThread() ? level : -1) {
  if (level_ < 0) return;
  QList<int> levels = Levels();
  levels.append(level_);
  SetLevels(levels);
}

TLocalLoopRun::~TLocalLoopRun() {
  if (level_ < 0 || !QCoreApplication::instance()) return;
  QList<int> levels = Levels();
  levels.removeOne(level_);
  SetLevels(levels);
}

int ExecLocalLoop(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags) {
  // The loop's own events run one level above the one it starts at.
  const TLocalLoopRun run(CurrentLoopLevel() + 1);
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
