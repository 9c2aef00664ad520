#pragma once

#include "filerelay/FileRelay.h"
#include "filerelay/ProgressBarState.h"
#include "filerelay/SecretText.h"
#include "filerelay/SftpTransfer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The control object behind the C interface: its progress bar, the window bound to it, the
// connection points and the SFTP settings.
struct FileRelay {
  FileRelay();
  ~FileRelay();
  FileRelay(const FileRelay&) = delete;
  FileRelay& operator=(const FileRelay&) = delete;

  std::atomic<uint32_t> references{1};

  ProgressBarState bar;
  // DisposeOf ended the bar: its members fail from then on.
  bool barDisposed = false;
  std::optional<FileRelayBarHost> barHost;
  std::string barHostClassName;
  // Hears what a transfer waits for; none unless a window asked.
  std::optional<FileRelayStepWatch> stepWatch;

  std::optional<std::pair<uint32_t, FileRelayEventSink>> eventSink;
  std::vector<std::pair<uint32_t, FileRelayPropertyNotifySink>> notifySinks;
  uint32_t nextCookie = 1;

  int32_t sftpPort = 0;
  std::string sftpHost;
  std::string sftpUser;
  SecretText sftpPassword;
  std::string sftpStatus;
  int32_t sftpErrorCode = 0;
  std::string pinnedHostKeySha256;
  int32_t serverTimeoutSeconds = kDefaultSftpTimeoutSeconds;
  // The key the last transfer recorded at first contact with its server; empty when none.
  std::string recordedHostKeySha256;
  // What the last transfer did with the copies an unfinished replace left beside its file; empty
  // when it found none.
  std::string settledCopies;
};

// The bar, or an error when DisposeOf ended it.
ProgressBarState& LiveBar(FileRelay& control);
// Tells the bound window that a property of the bar changed.
void TellBarHost(FileRelay& control, DISPID dispid);
// A put of a bar property: the property-notification sinks may veto it (S_FALSE, no change);
// otherwise assign runs, the window hears of it and the sinks get OnChanged.
HRESULT PutBarProperty(FileRelay& control, DISPID dispid, const std::function<void(ProgressBarState&)>& assign);
// Fires an event at the event sink, if one is connected.
void FireFileRelayEvent(FileRelay& control, DISPID event);
// The qualified class name of whatever shows the bar.
std::string BarQualifiedClassName(const FileRelay& control);
