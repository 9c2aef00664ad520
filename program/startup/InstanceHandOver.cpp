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

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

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

// Connects to the first instance's socket; -1 when nobody listens.
int Connect(const AnsiString& socketAddress) {
  sockaddr_un address{};
  if (socketAddress.size() >= sizeof address.sun_path) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketAddress.c_str(), socketAddress.size() + 1);
  // A first instance that never answers must not hold the second one for ever.
  const timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads one request from the connection as it arrives: a 32-bit length, then the text.
void ReadRequest(QLocalSocket* socket, const std::function<void(const AnsiString&)>& onRequest) {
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
    socket->disconnectFromServer();
    if (onRequest) onRequest(commandLine);
  });
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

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

bool TInstanceMapping::AcquireInstanceMapping(std::function<void(const AnsiString&)> onRequest) {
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

bool TInstanceMapping::PostCommandLineToInstance(const AnsiString& commandLine, int timeoutMs) {
  const AnsiString text = commandLine.substr(0, kMaxCommandLine);
  AnsiString frame;
  AppendLength(frame, std::uint32_t(text.size()));
  frame += text;
  // The first instance may hold the lock a moment before it listens: try again for a while.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const AnsiString address = folder_->Address(socketName_, kMaxSocketAddress);
  do {
    const int fd = Connect(address);
    if (fd >= 0) {
      const bool sent = SendAll(fd, frame);
      ::shutdown(fd, SHUT_WR);
      char ignored;
      while (::recv(fd, &ignored, 1, 0) > 0) {
      }
      ::close(fd);
      return sent;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

void TInstanceMapping::ReleaseInstanceMapping() {
  if (server_) server_->close();
  server_.reset();
  if (lock_) lock_->unlock();
  lock_.reset();
}
