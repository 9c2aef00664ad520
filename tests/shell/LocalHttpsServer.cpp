/*
 * Makes a certificate authority and a server certificate with the openssl tool, then runs "openssl
 * s_server" on a free loopback port and polls it until it accepts a connection. The constructor
 * does all of this in order, and a step that fails ends it early with running_ still false, so a
 * test asks Running() before it uses the server. Keys, certificates and served files share dir_;
 * the served ones lie in its www folder, which is the server's working directory.
 */
#include "tests/shell/LocalHttpsServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// A port that nothing listens on right now.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still 0 here, so bind lets the system choose a free port and getsockname reads the
  // choice back.
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(std::uint16_t(port));
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
  dir_.Write("server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
  // The order matters: the last command signs server.csr with ca.crt and ca.key, and && stops at
  // the first command that fails.
  const bool made =
      Run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days", "2",
           "-subj", "/CN=Taxaro Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
           "keyUsage=critical,keyCertSign,cRLSign"}) &&
      Run({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
      Run({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out",
           "server.crt", "-days", "2", "-extfile", "server.ext"});
  if (!made) return;
  port_ = FreePort();
  server_.setWorkingDirectory(QString::fromStdString(dir_.File("www")));
  // The server process starts inside www, so a first file is written there beforehand.
  Serve("/.keep", "");
  server_.start("openssl", {"s_server", "-quiet", "-WWW", "-accept", QString("127.0.0.1:%1").arg(port_), "-cert",
                            QString::fromStdString(dir_.File("server.crt")), "-key",
                            QString::fromStdString(dir_.File("server.key"))});
  if (!server_.waitForStarted(5000)) return;
  // A started process may not listen yet. 200 tries with pauses of 25 ms give it about 5 seconds.
  for (int i = 0; i < 200 && !running_; ++i) {
    running_ = Accepts(port_);
    if (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

LocalHttpsServer::~LocalHttpsServer() {
  server_.kill();
  server_.waitForFinished(5000);
}

bool LocalHttpsServer::Run(const QStringList& arguments) const {
  QProcess openssl;
  openssl.setWorkingDirectory(QString::fromStdString(dir_.Path()));
  openssl.start("openssl", arguments);
  // waitForFinished also returns false when openssl could not be started; exitCode means something
  // only after a normal exit.
  return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

std::string LocalHttpsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpsServer::Serve(const std::string& path, const std::string& bytes) const {
  dir_.Write("www" + path, bytes);
}
