#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>

class QLockFile;
class QLocalServer;
class TSocketFolder;

// One running instance per program file. The first instance holds a lock file and listens on
// a local socket, both named after the program's path, in the user's private runtime folder
// however deep that lies; a second start of the same file sends its command line over the
// socket and ends. Every request is a connection of its own, so requests never overwrite each
// other, and the first instance accepts them only from processes of its own user.
class TInstanceMapping {
 public:
  // The longest command line a request may carry.
  static constexpr std::size_t kMaxCommandLine = 64 * 1024;

  explicit TInstanceMapping(const AnsiString& programPath);
  ~TInstanceMapping();
  TInstanceMapping(const TInstanceMapping&) = delete;
  TInstanceMapping& operator=(const TInstanceMapping&) = delete;

  // "CORVINA_TAXARO_APPINSTANCES_MF_" and the program's path with every "/" turned into ".".
  // The socket and the lock take this name, or its digest where it is too long for a socket.
  static AnsiString MappingName(const AnsiString& programPath);

  // True when this process is the first instance: it then holds the lock and receives the
  // requests of later starts through onRequest (on the thread that runs the event loop; an
  // empty command line only asks to be brought to the front). False when another instance
  // runs. Raises Exception when neither the lock nor the socket can be had.
  bool AcquireInstanceMapping(std::function<void(const AnsiString& commandLine)> onRequest);

  // A second instance: hands the command line (cut to kMaxCommandLine) to the first. False
  // when no instance answered within the time.
  bool PostCommandLineToInstance(const AnsiString& commandLine, int timeoutMs = 5000);

  // Gives up the lock and the socket; harmless when nothing was acquired.
  void ReleaseInstanceMapping();

  // Where the lock file and the socket lie.
  const AnsiString& LockPath() const { return lockPath_; }
  const AnsiString& SocketPath() const { return socketPath_; }

 private:
  void AcceptRequests();

  std::unique_ptr<TSocketFolder> folder_;
  AnsiString socketName_;
  AnsiString lockPath_;
  AnsiString socketPath_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const AnsiString&)> onRequest_;
};
