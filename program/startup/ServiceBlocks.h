#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;
class TMemIniFile;

// The maker can switch off single online services of every installed copy, with a notice in
// front of them: section [BLOCKED] of the update information holds per service "block<name>"
// (any non-zero number blocks) and "msg<name>". Every successful update check reloads the
// records, and a refresh every 30 minutes keeps a running program current.

struct ServiceBlock {
  bool blocked = false;
  AnsiString message;
};

class TBlokace {
 public:
  enum Service {
    WSDP, KN, MAPY, ALDR, RISY, EPUSA, THU, MPSV, SREALITY, REALITY, NETREALITY, IREALITY, MAXIMAREAL,
    CSREALITY, POZEMKYREAL, UHUL, GFR, DPPCR, CAP, ServiceCount
  };
  static constexpr int kRefreshIntervalMs = 30 * 60 * 1000;

  TBlokace();
  // Stops the refresh and waits for a refresh that still runs.
  ~TBlokace();
  TBlokace(const TBlokace&) = delete;
  TBlokace& operator=(const TBlokace&) = delete;

  static const char* ServiceName(Service service);

  // Replaces every record with the values of [BLOCKED]; readers see the old set or the new
  // one, never a mixture.
  void LoadFromIni(const TMemIniFile& ini);

  ServiceBlock Block(Service service) const;

  // What every command of a service asks first: shows the service's notice (caption
  // "Upozornění", information icon) when there is one, and answers whether the command may go
  // on, that is, whether the service is not blocked.
  bool MayUseService(Service service) const;

  // Starts the 30-minute refresh (needs the application's event loop); every tick starts a
  // refresh on a worker thread unless the previous one still runs.
  void StartRefresh();
  // Stops the timer, asks a running refresh to stop and waits for it.
  void StopRefresh();
  // One tick of the refresh timer; true when it started a refresh.
  bool RefreshTimerTick();
  // Whether a refresh thread still runs.
  bool RefreshRunning() const { return refreshRunning_.load(); }

 private:
  void RefreshUpdateInfoThread();
  void JoinRefresh();

  mutable std::mutex mutex_;
  std::array<ServiceBlock, ServiceCount> blocks_;
  std::unique_ptr<QTimer> timer_;
  std::thread refresh_;
  std::atomic<bool> refreshRunning_{false};
  std::atomic<bool> stopping_{false};
};

// The process's records; made at the first call, lives until the process ends.
TBlokace& Blokace();
