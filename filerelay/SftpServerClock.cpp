#include "filerelay/SftpServerClock.h"

#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"

std::optional<SftpServerClock> SftpServerClock::Read(CURL* curl, const SftpConnection& connection,
                                                     const std::string& besidePath, std::string& left) {
  const std::string probe = SftpClockProbeName(besidePath);
  const CURLcode made = MakeSftpEmptyFile(curl, connection, probe);
  const auto madeBy = std::chrono::steady_clock::now();
  if (made != CURLE_OK) {
    // A making that failed midway, or that the server did not answer, may have made the file.
    if (RunSftpCommands(curl, connection, probe, {"*rm " + SftpCommandPath(probe)}) != CURLE_OK) left = probe;
    return std::nullopt;
  }
  const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, probe);
  if (RunSftpCommands(curl, connection, probe, {"rm " + SftpCommandPath(probe)}) != CURLE_OK) left = probe;
  if (!stamp) return std::nullopt;
  // The server dated the file before the making was answered, and in whole seconds: counted from
  // the answer, the present read is never later than the server's own, so no declared end passes
  // here before it has there.
  return SftpServerClock(stamp->modified, madeBy);
}

long long SftpServerClock::Now() const {
  const auto gone = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - readAt_);
  return serverSeconds_ + gone.count();
}

std::chrono::steady_clock::time_point SftpServerClock::Steady(long long serverSeconds) const {
  return readAt_ + std::chrono::seconds(serverSeconds - serverSeconds_);
}
