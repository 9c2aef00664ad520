/*
 * Keeps a blocked flag and a notice per online service, and refreshes them from a timer that
 * starts a worker thread. The worker runs an update check, which puts the downloaded values in
 * place through LoadFromIni, while commands read them through MayUseService. One mutex guards the
 * records; two atomics tell whether a worker runs and whether it should stop.
 */
#include "program/startup/ServiceBlocks.h"

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/UpdateCheck.h"

#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Indexed by the Service enumerators, so both lists must keep the same order.
constexpr const char* kNames[TBlokace::ServiceCount] = {
    "WSDP",       "KN",        "MAPY",       "ALDR",      "RISY",        "EPUSA", "THU", "MPSV", "SREALITY", "REALITY",
    "NETREALITY", "IREALITY",  "MAXIMAREAL", "CSREALITY", "POZEMKYREAL", "UHUL",  "GFR", "DPPCR", "CAP"};

// The refresh runs below normal priority, as a background job should.
void LowerThreadPriority() { ::setpriority(PRIO_PROCESS, ::gettid(), 5); }

}  // namespace

TBlokace::TBlokace() = default;

TBlokace::~TBlokace() { StopRefresh(); }

const char* TBlokace::ServiceName(Service service) { return kNames[service]; }

void TBlokace::LoadFromIni(const TMemIniFile& ini) {
  std::array<ServiceBlock, ServiceCount> loaded;
  for (int i = 0; i < ServiceCount; ++i) {
    loaded[i].message = ini.ReadString("BLOCKED", AnsiString("msg") + kNames[i], {});
    loaded[i].blocked = ini.ReadBool("BLOCKED", AnsiString("block") + kNames[i], false);
  }
  std::lock_guard lock(mutex_);
  blocks_ = std::move(loaded);
}

ServiceBlock TBlokace::Block(Service service) const {
  std::lock_guard lock(mutex_);
  return blocks_[service];
}

bool TBlokace::MayUseService(Service service) const {
  // Works on a copy, so the mutex is free while the message box is open. A notice alone does not
  // block: with a message and blocked false the user sees it and the answer is true.
  const ServiceBlock block = Block(service);
  if (!block.message.empty()) ShowMessageBox(block.message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  return !block.blocked;
}

void TBlokace::StartRefresh() {
  if (timer_) return;
  stopping_ = false;
  timer_ = std::make_unique<QTimer>();
  timer_->setInterval(kRefreshIntervalMs);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { RefreshTimerTick(); });
  timer_->start();
}

// The timer goes first so that no further tick can start a worker, and stopping_ is set before the
// join so that the wait is short.
void TBlokace::StopRefresh() {
  if (timer_) timer_->stop();
  timer_.reset();
  stopping_ = true;
  JoinRefresh();
}

bool TBlokace::RefreshTimerTick() {
  if (refreshRunning_.load()) return false;
  // A worker that has finished is still joinable, and assigning a new thread over it would end the
  // process.
  JoinRefresh();
  stopping_ = false;
  // Set before the thread exists; set afterwards, it could overwrite the false of a worker that
  // had already finished.
  refreshRunning_ = true;
  try {
    refresh_ = std::thread([this] { RefreshUpdateInfoThread(); });
  } catch (const std::system_error&) {
    // Tried again at the next tick.
    refreshRunning_ = false;
    return false;
  }
  return true;
}

void TBlokace::RefreshUpdateInfoThread() {
  LowerThreadPriority();
  UpdateFindings found;
  CheckForUpdate(nullptr, found, false, &stopping_);
  refreshRunning_ = false;
}

void TBlokace::JoinRefresh() {
  if (refresh_.joinable()) refresh_.join();
}

TBlokace& Blokace() {
  static TBlokace blokace;
  return blokace;
}
