#include "SshKeyExchangeCutter.h"

#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ConnectToLoopback(unsigned short port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    size -= std::size_t(sent);
  }
  return true;
}

// Where the server's first `units` units end: its version line, then packets of four bytes of
// length and that many more (unencrypted until the key exchange ends); npos until they are all in.
std::size_t ServerUnitsEnd(const std::string& bytes, int units) {
  std::size_t at = bytes.find('\n');
  if (at == std::string::npos) return std::string::npos;
  for (++at; --units > 0;) {
    if (at + 4 > bytes.size()) return std::string::npos;
    const auto* length = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    at += 4 + (std::size_t(length[0]) << 24 | std::size_t(length[1]) << 16 | std::size_t(length[2]) << 8 | length[3]);
    if (at > bytes.size()) return std::string::npos;
  }
  return at;
}

void CloseConnection(int fd, bool reset) {
  if (reset) {
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  }
  ::close(fd);
}

}  // namespace

SshKeyExchangeCutter::SshKeyExchangeCutter(unsigned short serverPort) : serverPort_(serverPort) {
  int port = 0;
  listener_ = OpenLoopbackListener(port);
  if (listener_ < 0) return;
  port_ = static_cast<unsigned short>(port);
  thread_ = std::thread([this] { Serve(); });
}

SshKeyExchangeCutter::~SshKeyExchangeCutter() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

void SshKeyExchangeCutter::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) Relay(client);
  }
}

// Passes bytes both ways until either side closes, or until the server has sent what the cut
// lets through and the client has answered it.
void SshKeyExchangeCutter::Relay(int client) {
  const int server = ConnectToLoopback(serverPort_);
  if (server < 0) return CloseConnection(client, true);
  const Cut cut = cut_;
  const bool atOnce = atOnce_;
  const int unitsBeforeCut = cut == Cut::AfterServerVersion    ? 1
                             : cut == Cut::AfterServerKexInit  ? 2
                             : cut == Cut::AfterServerKexReply ? 3
                                                               : -1;
  std::string fromServer;
  bool serverDone = false;
  pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
  char buffer[16384];
  while (!stopping_) {
    if (::poll(ends, 2, 50) <= 0) continue;
    // The client's answer to what passed decides the moment of the cut.
    if (ends[0].revents) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      if (serverDone) {
        ++cuts_;
        return CloseConnection(client, reset_), CloseConnection(server, reset_);
      }
      if (!SendAll(server, buffer, std::size_t(got))) break;
    }
    if (ends[1].revents) {
      const ssize_t got = ::recv(server, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      const char* bytes = buffer;
      std::size_t pass = std::size_t(got);
      if (unitsBeforeCut > 0) {
        // Only the units before the cut pass; the rest of the server's bytes are held back.
        const std::size_t before = fromServer.size();
        fromServer.append(buffer, pass);
        const std::size_t end = ServerUnitsEnd(fromServer, unitsBeforeCut);
        if (end != std::string::npos) {
          pass = end - before;
          serverDone = true;
          ends[1].events = 0;
        }
        // Cut at once, the units reach the client in one piece with the cut right behind them.
        if (atOnce) {
          bytes = fromServer.data();
          pass = serverDone ? end : 0;
        }
      }
      if (!SendAll(client, bytes, pass)) break;
      if (serverDone && atOnce) {
        ++cuts_;
        return CloseConnection(client, reset_), CloseConnection(server, reset_);
      }
    }
  }
  ::close(client);
  ::close(server);
}
