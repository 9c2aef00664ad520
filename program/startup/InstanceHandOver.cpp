#include "program/startup/InstanceHandOver.h"

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/SocketFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace {

constexpr const char* kMappingPrefix = "CORVINA_TAXARO_APPINSTANCES_MF_";
// A socket's address must fit sockaddr_un, and a socket for the user alone is first made in a
// private folder of Qt's beside it, whose path with the socket's may be 10 characters longer.
constexpr std::size_t kQtPrivateFolderPart = 10;
constexpr std::size_t kMaxSocketAddress = sizeof(sockaddr_un::sun_path) - 1 - kQtPrivateFolderPart;
// A name that would not fit an address through the folder's descriptor is replaced by its
// digest, so that the name does not depend on where the runtime folder lies.
constexpr std::size_t kMaxSocketName = kMaxSocketAddress - TSocketFolder::kLongestPrefix;
// Enough of the digest to tell programs apart.
constexpr int kDigestCharacters = 24;
// The first instance may hold the lock a moment before it listens, and it stops listening a
// moment before it gives the lock up: a start tries to reach it for this long.
constexpr std::chrono::milliseconds kReachTime(2000);
constexpr std::chrono::milliseconds kRetryPause(50);
// The answers to a request.
constexpr char kTaken = 'A';
constexpr char kRefused = 'R';

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return int(std::max<std::int64_t>(left, 0));
}

// The user's private runtime folder: Qt makes sure that it is the user's own and mode 0700.
AnsiString RuntimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) throw Exception("Nelze určit soukromou složku uživatele pro běh programu."_cp);
  return folder.toStdString();
}

AnsiString SocketName(const AnsiString& name) {
  if (name.size() <= kMaxSocketName) return name;
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha1).toHex();
  return kMappingPrefix + digest.left(kDigestCharacters).toStdString();
}

// Whether the peer runs under our own user.
bool PeerIsOwnUser(QLocalSocket& socket) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return credentials.uid == getuid();
}

void AppendLength(AnsiString& frame, std::uint32_t length) {
  for (int shift = 0; shift < 32; shift += 8) frame += char((length >> shift) & 0xFF);
}

std::uint32_t ReadLength(const QByteArray& bytes) {
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = (length << 8) | std::uint8_t(bytes[i]);
  return length;
}

bool SendAll(int fd, const AnsiString& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += std::size_t(n);
  }
  return true;
}

// Connects to the first instance's socket; -1 when nobody listens. Sending gives up at the
// deadline: a first instance that never reads must not hold this start for ever.
int Connect(const AnsiString& socketAddress, Clock::time_point deadline) {
  sockaddr_un address{};
  if (socketAddress.size() >= sizeof address.sun_path) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketAddress.c_str(), socketAddress.size() + 1);
  const int left = std::max(MillisecondsLeft(deadline), 1);
  const timeval timeout{left / 1000, (left % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Waits for the first instance's answer until the deadline. At the deadline this side stops
// reading before it looks a last time, so that an answer either arrived and is read here, or
// fails to be sent there: both sides agree whether the request was taken.
THandOver AwaitAnswer(int fd, Clock::time_point deadline) {
  bool timedOut = false;
  for (;;) {
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, MillisecondsLeft(deadline));
    if (ready > 0) break;
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0 && Clock::now() < deadline) continue;
    ::shutdown(fd, SHUT_RD);
    timedOut = true;
    break;
  }
  char answer = 0;
  if (::recv(fd, &answer, 1, MSG_DONTWAIT) == 1) return answer == kTaken ? THandOver::Taken : THandOver::Refused;
  // A connection closed without an answer: the first instance dropped the request or ended.
  return timedOut ? THandOver::NoAnswer : THandOver::Refused;
}

// Reads one request from the connection as it arrives: a 32-bit length, then the text. The
// connection goes with the request, to be answered.
void ReadRequest(QLocalSocket* socket, const TInstanceMapping::RequestHandler& onRequest) {
  auto buffer = std::make_shared<QByteArray>();
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, onRequest] {
    *buffer += socket->readAll();
    if (buffer->size() < 4) return;
    const std::uint32_t length = ReadLength(*buffer);
    if (length > TInstanceMapping::kMaxCommandLine) {
      socket->abort();
      return;
    }
    if (std::size_t(buffer->size()) < 4 + length) return;
    const AnsiString commandLine(buffer->constData() + 4, length);
    const int connection = ::fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    socket->abort();
    if (connection < 0) return;
    THandedOverRequest request(commandLine, connection);
    if (onRequest) onRequest(std::move(request));
  });
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

THandedOverRequest::THandedOverRequest(AnsiString commandLine, int connection)
    : commandLine_(std::move(commandLine)), connection_(connection) {}

THandedOverRequest::~THandedOverRequest() {
  if (connection_ >= 0) ::close(connection_);
}

THandedOverRequest::THandedOverRequest(THandedOverRequest&& other) noexcept
    : commandLine_(std::move(other.commandLine_)), connection_(std::exchange(other.connection_, -1)) {}

THandedOverRequest& THandedOverRequest::operator=(THandedOverRequest&& other) noexcept {
  if (this == &other) return *this;
  if (connection_ >= 0) ::close(connection_);
  commandLine_ = std::move(other.commandLine_);
  connection_ = std::exchange(other.connection_, -1);
  return *this;
}

bool THandedOverRequest::Take() { return Answer(kTaken); }

void THandedOverRequest::Refuse() { Answer(kRefused); }

// A start that gave up has stopped reading, and the answer then fails to be sent.
bool THandedOverRequest::Answer(char answer) {
  if (connection_ < 0) return false;
  const bool heard = ::send(connection_, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
  ::close(std::exchange(connection_, -1));
  return heard;
}

TInstanceMapping::TInstanceMapping(const AnsiString& programPath)
    : folder_(std::make_unique<TSocketFolder>(RuntimeFolder())), socketName_(SocketName(MappingName(programPath))) {
  socketPath_ = folder_->Path(socketName_);
  lockPath_ = socketPath_ + ".lock";
}

TInstanceMapping::~TInstanceMapping() { ReleaseInstanceMapping(); }

AnsiString TInstanceMapping::MappingName(const AnsiString& programPath) {
  AnsiString name = kMappingPrefix + programPath;
  for (char& c : name)
    if (c == '/' || c == '\\') c = '.';
  return name;
}

bool TInstanceMapping::AcquireInstanceMapping(RequestHandler onRequest) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(lockPath_));
  // Only a lock whose process has gone counts as stale, however old it is.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    if (lock->error() == QLockFile::LockFailedError) return false;
    throw Exception("Nelze vytvořit zámek běžící instance programu: "_cp + lockPath_);
  }
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString address = QString::fromStdString(folder_->Address(socketName_, kMaxSocketAddress));
  QLocalServer::removeServer(address);
  if (!server->listen(address))
    throw Exception("Nelze otevřít spojení běžící instance programu: "_cp + server->errorString().toStdString());
  lock_ = std::move(lock);
  server_ = std::move(server);
  onRequest_ = std::move(onRequest);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { AcceptRequests(); });
  return true;
}

void TInstanceMapping::AcceptRequests() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!PeerIsOwnUser(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ReadRequest(socket, onRequest_);
  }
}

THandOver TInstanceMapping::PostCommandLineToInstance(const AnsiString& commandLine, int timeoutMs) {
  const AnsiString text = commandLine.substr(0, kMaxCommandLine);
  AnsiString frame;
  AppendLength(frame, std::uint32_t(text.size()));
  frame += text;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto reachDeadline = std::min(deadline, Clock::now() + kReachTime);
  const AnsiString address = folder_->Address(socketName_, kMaxSocketAddress);
  do {
    const int fd = Connect(address, deadline);
    if (fd >= 0) {
      THandOver result = THandOver::Refused;
      if (SendAll(fd, frame))
        result = AwaitAnswer(fd, deadline);
      else if (Clock::now() >= deadline)
        // The send could not finish in the time: the instance does not read. One that failed
        // before went to an instance that ended meanwhile.
        result = THandOver::NoAnswer;
      ::close(fd);
      return result;
    }
    std::this_thread::sleep_for(kRetryPause);
  } while (Clock::now() < reachDeadline);
  return THandOver::NoInstance;
}

void TInstanceMapping::ReleaseInstanceMapping() {
  if (server_) server_->close();
  server_.reset();
  if (lock_) lock_->unlock();
  lock_.reset();
}

TStartRole TakeInstanceRole(TInstanceMapping& mapping, const AnsiString& commandLine,
                            const TInstanceMapping::RequestHandler& onRequest, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool refused = false;
  for (;;) {
    if (mapping.AcquireInstanceMapping(onRequest)) return TStartRole::First;
    if (Clock::now() >= deadline) return TStartRole::NotTaken;
    switch (mapping.PostCommandLineToInstance(commandLine, MillisecondsLeft(deadline))) {
      case THandOver::Taken:
        return TStartRole::HandedOver;
      case THandOver::NoAnswer:
        return TStartRole::NotTaken;
      case THandOver::Refused:
        // The instance may have held the request while its user decided whether it ends: the
        // wait for its place, which its shut-down takes, has the time of its own.
        if (!std::exchange(refused, true)) deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        [[fallthrough]];
      case THandOver::NoInstance:
        // The running instance is ending: its place is free in a moment.
        std::this_thread::sleep_for(kRetryPause);
        break;
    }
  }
}
