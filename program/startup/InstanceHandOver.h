#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>

class QLockFile;
class QLocalServer;
class TSocketFolder;

// A command line that a later start handed over, with the connection on which that start
// waits to hear what became of it. Dropped without an answer, the request counts as refused.
class THandedOverRequest {
 public:
  // Takes over the connection.
  THandedOverRequest(AnsiString commandLine, int connection);
  ~THandedOverRequest();
  THandedOverRequest(THandedOverRequest&& other) noexcept;
  THandedOverRequest& operator=(THandedOverRequest&& other) noexcept;
  THandedOverRequest(const THandedOverRequest&) = delete;
  THandedOverRequest& operator=(const THandedOverRequest&) = delete;

  const AnsiString& CommandLine() const { return commandLine_; }
  // Tells the start that its request is being served. False when the start has given up
  // waiting and said so: the request is then not to be served.
  bool Take();
  // Tells the start that this instance will not serve it, so that the start serves it itself.
  void Refuse();

 private:
  bool Answer(char answer);

  AnsiString commandLine_;
  int connection_ = -1;
};

// What became of a command line that a later start handed over.
enum class THandOver {
  Taken,       // the running instance serves it
  Refused,     // the running instance is ending and serves nothing more
  NoInstance,  // nobody listened
  NoAnswer,    // the running instance did not answer within the time
};

// One running instance per program file. The first instance holds a lock file and listens on
// a local socket, both named after the program's path, in the user's private runtime folder
// however deep that lies; a second start of the same file sends its command line over the
// socket and waits until the first instance answers that it serves it. Every request is a
// connection of its own, so requests never overwrite each other, and the first instance
// accepts them only from processes of its own user.
class TInstanceMapping {
 public:
  // The longest command line a request may carry.
  static constexpr std::size_t kMaxCommandLine = 64 * 1024;
  using RequestHandler = std::function<void(THandedOverRequest request)>;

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
  bool AcquireInstanceMapping(RequestHandler onRequest);

  // A second instance: hands the command line (cut to kMaxCommandLine) to the first and waits
  // for its answer, within the time in all.
  THandOver PostCommandLineToInstance(const AnsiString& commandLine, int timeoutMs = 5000);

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
  RequestHandler onRequest_;
};

// How a start of the program goes on: as the first instance, or ended once the running
// instance took its command line, or ended without either.
enum class TStartRole { First, HandedOver, NotTaken };

// Becomes the first instance or hands the command line to the running one. An instance that
// is ending refuses, and this start then waits for its place, the time once more from the first
// refusal; after the time the command line counts as not taken. Raises Exception as
// AcquireInstanceMapping does.
TStartRole TakeInstanceRole(TInstanceMapping& mapping, const AnsiString& commandLine,
                            const TInstanceMapping::RequestHandler& onRequest, int timeoutMs);
