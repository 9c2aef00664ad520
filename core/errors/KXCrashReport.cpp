/*
 * Turns a fault into a text report on standard error and, when a log path is stored, at the end of
 * that file. The path is copied into a static buffer at installation, so the handler itself only
 * opens, writes and closes.
 */
#include "core/errors/KXCrashReport.h"

#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/system/StructuredException.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Kept ready before any fault: the handler must not build a path.
char crashLogPath[4096];

void WriteCrashReport(EXCEPTION_POINTERS* pointers) {
  FaultText report;
  FormatExceptionReport(pointers, report);
  report.WriteTo(STDERR_FILENO);
  if (!crashLogPath[0]) return;
  const int fd = open(crashLogPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  report += "\n";
  report.WriteTo(fd);
  close(fd);
}

}  // namespace

std::string DefaultCrashLogPath() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) folder = "/tmp";
  return (folder / ("taxaro-crash-" + std::to_string(getuid()) + ".log")).string();
}

bool InstallCrashReport(const std::string& logPath) {
  // The last byte is kept for the terminating zero: a path of 4095 bytes fits, one of 4096 is
  // stored as empty.
  const std::size_t length = logPath.size() < sizeof crashLogPath ? logPath.size() : 0;
  logPath.copy(crashLogPath, length);
  crashLogPath[length] = '\0';
  return InstallFaultHandler(WriteCrashReport);
}
