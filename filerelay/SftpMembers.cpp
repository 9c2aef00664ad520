/*
 * C entry points through which a client stores SFTP settings, runs an upload or a download and
 * reads the results. The setters only fill fields of the FileRelay object; RunSftpTransfer passes
 * these on when a transfer starts, so they have to be set before that call. While it runs, its
 * callbacks move the bar, tell the client of waits and steps, and keep result texts in the object.
 * The transfer and the text members work inside GuardFileRelayMember, whose HRESULT goes back to
 * the client.
 */
#include "filerelay/ErrorInfo.h"
#include "filerelay/FileRelayObject.h"
#include "filerelay/LibraryText.h"
#include "filerelay/SftpTransfer.h"

#include <chrono>
#include <new>
#include <optional>

// The connection settings, the results and the two transfers.

namespace {

enum class SftpDirection { Upload, Download };

// The position follows the percentage unless the bar went meanwhile.
void FollowSftpPercent(FileRelay& control, int percent) {
  if (control.barDisposed) return;
  control.bar.SetPosition(percent);
  TellBarHost(control, FILERELAY_DISPID_POSITION);
}

// The window shows the wait in its own way; the bar's properties stay as the client set them.
void FollowSftpWait(FileRelay& control, std::optional<std::chrono::system_clock::time_point> until) {
  if (control.barDisposed || !control.barHost || !control.barHost->Waiting) return;
  // The client's code runs inside the call, so the call works on a copy and does not need
  // control->barHost to stay set meanwhile.
  const FileRelayBarHost host = *control.barHost;
  // Rounded up so that the told end is never before the real one: 100.2 seconds become 101. 0 says
  // that the wait is over.
  host.Waiting(host.context, until ? std::chrono::ceil<std::chrono::seconds>(until->time_since_epoch()).count() : 0);
}

// The step watch hears what the transfer waits for, on the transfer's thread.
void FollowSftpStep(FileRelay& control, SftpStep step, std::chrono::system_clock::time_point since,
                    std::chrono::system_clock::time_point until) {
  // The step's number is cast straight to the client's constants below, so both enumerations must
  // keep the same values.
  static_assert(int(SftpStep::Connect) == FILERELAY_STEP_CONNECT && int(SftpStep::Data) == FILERELAY_STEP_DATA);
  if (!control.stepWatch || !control.stepWatch->Awaiting) return;
  const FileRelayStepWatch watch = *control.stepWatch;
  const auto seconds = [](std::chrono::system_clock::time_point at) {
    return std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
  };
  if (step == SftpStep::None) return watch.Awaiting(watch.context, FILERELAY_STEP_NONE, 0, 0);
  watch.Awaiting(watch.context, int32_t(step), seconds(since), seconds(until));
}

HRESULT RunSftpTransfer(FileRelay* control, SftpDirection direction, const char* remoteFile, const char* localFile) {
  if (!control) return E_POINTER;
  // The bound window runs the event loop while the bar moves: whatever a client does there, the
  // control stays alive until the transfer ends.
  FileRelayAddRef(control);
  // The result is kept, not returned at once, because the closing step notice and the release must
  // follow a failure too.
  const HRESULT result = GuardFileRelayMember([&] {
    ProgressBarState& bar = LiveBar(*control);
    // With this range a percentage is the bar's position as it stands: 37 percent is
    // SetPosition(37).
    bar.SetRange(0, 100);
    bar.SetPosition(0);
    TellBarHost(*control, FILERELAY_DISPID_MIN);
    TellBarHost(*control, FILERELAY_DISPID_MAX);
    TellBarHost(*control, FILERELAY_DISPID_POSITION);
    control->sftpStatus.clear();
    control->sftpErrorCode = 0;
    control->recordedHostKeySha256.clear();
    control->settledCopies.clear();
    SftpConnection connection;
    connection.host = control->sftpHost;
    connection.port = control->sftpPort;
    connection.user = control->sftpUser;
    // A pointer, where the host, port and user are copied: the password must outlive the
    // connection, which the reference taken above ensures.
    connection.password = &control->sftpPassword;
    connection.pinnedHostKeySha256 = control->pinnedHostKeySha256;
    connection.timeoutSeconds = control->serverTimeoutSeconds;
    connection.hostKeyRecorded = [control](const std::string& sha256) { control->recordedHostKeySha256 = "SHA256:" + sha256; };
    connection.copiesSettled = [control](const std::string& text) { control->settledCopies = text; };
    connection.stepTold = [control](SftpStep step, auto since, auto until) { FollowSftpStep(*control, step, since, until); };
    const std::string remote = remoteFile ? remoteFile : "";
    const std::string local = localFile ? localFile : "";
    const SftpProgress progress = [control](int percent) { FollowSftpPercent(*control, percent); };
    const SftpWaitNotice waitNotice = [control](auto until) { FollowSftpWait(*control, until); };
    // Source comes first, target second, so the two paths change places with the direction.
    if (direction == SftpDirection::Upload)
      SftpUploadFile(connection, local, remote, progress, waitNotice);
    else
      SftpDownloadFile(connection, remote, local, progress, waitNotice);
    return S_OK;
  });
  // However the transfer ended, it waits for nothing now.
  FollowSftpStep(*control, SftpStep::None, {}, {});
  // This may drop the last reference if the client released its own during a callback, so nothing
  // may touch the control after it.
  FileRelayRelease(control);
  return result;
}

// A null value stores an empty text. The field is chosen by member pointer, so this serves
// std::string fields only.
HRESULT StoreSftpText(FileRelay* control, std::string FileRelay::*field, const char* value) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    control->*field = value ? value : "";
    return S_OK;
  });
}

}  // namespace

extern "C" {

// RunSftpTransfer takes the remote path first in both directions. Both are const char*, so the
// compiler would not notice a swap.
FILERELAY_API HRESULT FileRelaySFTPUpload(FileRelay* control, const char* LocalFile, const char* RemoteFile) {
  return RunSftpTransfer(control, SftpDirection::Upload, RemoteFile, LocalFile);
}

FILERELAY_API HRESULT FileRelaySFTPDownload(FileRelay* control, const char* RemoteFile, const char* LocalFile) {
  return RunSftpTransfer(control, SftpDirection::Download, RemoteFile, LocalFile);
}

FILERELAY_API HRESULT FileRelayPutSFTPHost(FileRelay* control, const char* value) {
  return StoreSftpText(control, &FileRelay::sftpHost, value);
}

FILERELAY_API HRESULT FileRelayPutSFTPPort(FileRelay* control, int32_t value) {
  if (!control) return E_POINTER;
  control->sftpPort = value;
  return S_OK;
}

FILERELAY_API HRESULT FileRelayPutSFTPUser(FileRelay* control, const char* value) {
  return StoreSftpText(control, &FileRelay::sftpUser, value);
}

FILERELAY_API HRESULT FileRelayPutSFTPPassword(FileRelay* control, const char* value) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    control->sftpPassword.Assign(value);
    return S_OK;
  });
}

// The output is null before anything can fail, so a caller finds either a text or null there. The
// text is a copy, which a later transfer's clearing of sftpStatus does not touch.
FILERELAY_API HRESULT FileRelayGetSFTPStatus(FileRelay* control, char** Value) {
  if (!control || !Value) return E_POINTER;
  *Value = nullptr;
  return GuardFileRelayMember([&] {
    *Value = LibraryTextCopy(control->sftpStatus);
    if (!*Value) throw std::bad_alloc();
    return S_OK;
  });
}

FILERELAY_API HRESULT FileRelayGetSettledCopies(FileRelay* control, char** text) {
  if (!control || !text) return E_POINTER;
  *text = nullptr;
  return GuardFileRelayMember([&] {
    *text = LibraryTextCopy(control->settledCopies);
    if (!*text) throw std::bad_alloc();
    return S_OK;
  });
}

// The struct is copied and need not outlive the call, but its context must stay valid while the
// watch is set. A null watch ends the notices.
FILERELAY_API HRESULT FileRelayWatchSteps(FileRelay* control, const FileRelayStepWatch* watch) {
  if (!control) return E_POINTER;
  if (watch)
    control->stepWatch = *watch;
  else
    control->stepWatch.reset();
  return S_OK;
}

FILERELAY_API HRESULT FileRelayGetSFTPErrorCode(FileRelay* control, int32_t* Value) {
  if (!control || !Value) return E_POINTER;
  *Value = control->sftpErrorCode;
  return S_OK;
}

}
