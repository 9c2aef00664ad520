#include "filerelay/SftpServerClock.h"

#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"

#include <cstring>

namespace {

// A refusal by the server for want of the user's permission, as libcurl words its answer to a command.
bool SftpPermissionRefused(CURLcode code, const SftpTransferState& state) {
  return code == CURLE_QUOTE_ERROR && std::strstr(state.errorText, "Permission denied") != nullptr;
}

}  // namespace

std::optional<SftpServerClock> SftpServerClock::ReadBy(CURL* curl, const SftpConnection& connection,
                                                       SftpTransferState& state, const std::string& probe,
                                                       Reading& reading) {
  const std::string path = SftpCommandPath(probe);
  const CURLcode made = RunSftpCommands(curl, connection, probe, {"mkdir " + path});
  const auto madeBy = std::chrono::steady_clock::now();
  if (made != CURLE_OK) {
    if (SftpPermissionRefused(made, state)) {
      reading.folderRefused = true;
      return std::nullopt;
    }
    // A making that failed midway, or that the server did not answer, may have made the folder.
    if (RunSftpCommands(curl, connection, probe, {"*rmdir " + path}) != CURLE_OK) reading.left = probe;
    return std::nullopt;
  }
  const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, probe);
  if (RunSftpCommands(curl, connection, probe, {"rmdir " + path}) != CURLE_OK) reading.left = probe;
  if (!stamp) return std::nullopt;
  // The server dated the folder before the making was answered, and in whole seconds: counted
  // from the answer, the present read is never later than the server's own, so no declared end
  // passes here before it has there.
  return SftpServerClock(stamp->modified, madeBy);
}

SftpServerClock::Reading SftpServerClock::Read(CURL* curl, const SftpConnection& connection,
                                               SftpTransferState& state, const std::string& besidePath) {
  Reading reading;
  reading.clock = ReadBy(curl, connection, state, SftpClockProbeName(besidePath), reading);
  const bool inHome = SftpFolderOf(besidePath) == "./";
  if (reading.clock || !reading.folderRefused || inHome) return reading;
  // A path without a folder lies in the user's home folder.
  Reading home;
  reading.clock = ReadBy(curl, connection, state, SftpClockProbeName(SftpBaseName(besidePath)), home);
  if (!home.left.empty()) {
    reading.left = home.left;
    reading.leftBeside = false;
  }
  return reading;
}

long long SftpServerClock::Now() const {
  const auto gone = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - readAt_);
  return serverSeconds_ + gone.count();
}

std::chrono::steady_clock::time_point SftpServerClock::Steady(long long serverSeconds) const {
  return readAt_ + std::chrono::seconds(serverSeconds - serverSeconds_);
}
