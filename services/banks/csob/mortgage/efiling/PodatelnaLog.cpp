/*
 * Appends the requests and answers of the e-filing calls to the log file named in the client,
 * opening and closing it for each entry. Nothing is reported back, so a call goes on whether or
 * not its entry was written.
 */
#include "services/banks/csob/mortgage/efiling/PodatelnaLog.h"

#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "platform/rtl/files/NativePath.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The log may carry the appraisal's personal data: only its owner reads it.
void AppendToPodatelnaLog(const AnsiString& path, const AnsiString& entry) {
  if (path.empty()) return;
  const int fd = ::open(NativePath(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // One write may take only part of a long entry, so the loop goes on from where it stopped. An
  // error ends it and leaves the entry cut short.
  for (std::size_t written = 0; written < entry.size();) {
    const ssize_t count = ::write(fd, entry.data() + written, entry.size() - written);
    if (count <= 0) break;
    written += std::size_t(count);
  }
  ::close(fd);
}

const char kPodatelnaLogRule[] = "**************************************************\r\n";

}  // namespace

void LogPodatelnaRequest(const TPodatelna& podatelna, const AnsiString& header, const AnsiString& body) {
  // Checked here as well to spare joining a body that may hold a whole document in Base64.
  if (podatelna.LogPath.empty()) return;
  AppendToPodatelnaLog(podatelna.LogPath,
                       kPodatelnaLogRule + podatelna.LogLabel + "\r\nRequest\r\nHead\r\n" + header + body + "\r\n");
}

void LogPodatelnaResponse(const TPodatelna& podatelna, const AnsiString& response) {
  if (podatelna.LogPath.empty()) return;
  AppendToPodatelnaLog(podatelna.LogPath, kPodatelnaLogRule + AnsiString("Response\r\n") + response + "\r\n");
}
