/*
 * Runs a small HTTPS server on a thread inside the test program, with the openssl command making
 * the certificates and Qt's sockets speaking TLS. The constructor opens the port and starts the
 * thread, which takes connections one after another: handshake, request head, body, then a page
 * from the table or the handler. The test's thread and the server's share the table, the handler
 * and the kept requests under one mutex; the stop flag and the client certificate mode are atomic
 * instead. Pages may therefore change while the server runs.
 */
#include "tests/support/LocalHttpsServer.h"

#include "tests/support/LoopbackListener.h"

#include "tests/support/TempDir.h"

#include <chrono>

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStringList>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// A status without a case still gets a word, so a page with 503 goes out as "HTTP/1.1 503 Status".
const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The authority and the server certificate of every server of the test program, made once
// instead of by each server (some suites start one a test). The keys are P-256: the clients under
// test take any key their TLS library takes, and openssl makes such a key in a hundredth of the
// time of a 2048-bit RSA one.
class LocalHttpsCertificates {
 public:
  // The order matters: signing the server's request needs the authority's certificate and key, and
  // the first command that fails skips the rest and leaves made_ false.
  LocalHttpsCertificates() {
    dir_.Write("server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
    made_ = RunOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                        "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=Taxaro Test CA", "-addext",
                        "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
            RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                        "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
            RunOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                        "-out", "server.crt", "-days", "2", "-extfile", "server.ext"});
  }

  // Made on first use: most test programs never need it.
  std::string ClientPkcs12() {
    // Simultaneous callers wait for the first. A failed attempt is not repeated: the string stays
    // empty for the rest of the program.
    std::call_once(clientMade_, [this] {
      dir_.Write("client.ext", "basicConstraints=CA:FALSE\nextendedKeyUsage=clientAuth\n");
      if (made_ &&
          RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout", "client.key",
                      "-out", "client.csr", "-subj", "/CN=Taxaro Test Client"}) &&
          RunOpenssl({"x509", "-req", "-in", "client.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                      "-out", "client.crt", "-days", "2", "-extfile", "client.ext"}) &&
          RunOpenssl({"pkcs12", "-export", "-in", "client.crt", "-inkey", "client.key", "-out", "client.p12",
                      "-passout", "pass:heslo"}))
        clientPkcs12_ = ReadFileBytes(dir_.File("client.p12"));
    });
    return clientPkcs12_;
  }

  bool Made() const { return made_; }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  // Runs in the temporary folder, so the bare file names in the arguments resolve there. A command
  // that does not start, takes over 30 seconds, crashes or exits with a code other than 0 counts
  // as failed.
  bool RunOpenssl(const QStringList& arguments) const {
    QProcess openssl;
    openssl.setWorkingDirectory(QString::fromStdString(dir_.Path()));
    openssl.start("openssl", arguments);
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  }

  TempDir dir_;
  bool made_ = false;
  std::once_flag clientMade_;
  std::string clientPkcs12_;
};

LocalHttpsCertificates& SharedLocalHttpsCertificates() {
  static LocalHttpsCertificates certificates;
  return certificates;
}

}  // namespace

// On an early return no thread exists and Running() stays false. The port is set before the thread
// starts, so Url() is valid as soon as the constructor ends.
LocalHttpsServer::LocalHttpsServer() {
  if (!SharedLocalHttpsCertificates().Made() || !QSslSocket::supportsSsl()) return;
  const int listener = OpenLoopbackListener(port_);
  if (listener < 0) return;
  running_ = true;
  thread_ = std::thread([this, listener] { Listen(listener); });
}

// The thread uses the members, so it must end before they go. An idle one sees the flag within
// about 50 ms; one in the middle of a request finishes it first.
LocalHttpsServer::~LocalHttpsServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

std::string LocalHttpsServer::ClientPkcs12() { return SharedLocalHttpsCertificates().ClientPkcs12(); }

std::string LocalHttpsServer::CaFile() const { return SharedLocalHttpsCertificates().File("ca.crt"); }

std::string LocalHttpsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpsServer::Serve(const std::string& path, const std::string& bytes, int status) {
  ServePage(path, Page{bytes, status, {}, 0});
}

// Replaces an earlier page of the same target; an answer already chosen is a copy and stays as it
// was.
void LocalHttpsServer::ServePage(const std::string& target, Page page) {
  std::lock_guard lock(mutex_);
  answers_[target] = std::move(page);
}

std::vector<LocalHttpsServer::Request> LocalHttpsServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LocalHttpsServer::Request::Header(const std::string& name) const {
  const QList<QByteArray> lines = QByteArray::fromStdString(headers).split('\n');
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == QByteArray::fromStdString(name).toLower())
      return line.mid(colon + 1).trimmed().toStdString();
  }
  return {};
}

void LocalHttpsServer::SetHandler(std::function<Page(const Request&)> handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

void LocalHttpsServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

// One connection at a time is enough for a test's client, which waits for each answer.
void LocalHttpsServer::Listen(int listener) {
  while (!stop_) {
    pollfd waiting{listener, POLLIN, 0};
    // The timeout brings the loop back to the stop flag even when no client connects.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Respond(connection);
  }
  ::close(listener);
}

void LocalHttpsServer::Respond(int connection) {
  QSslSocket socket;
  // From here on the socket owns the descriptor and closes it on each return; only a refused one
  // is closed by hand.
  if (!socket.setSocketDescriptor(connection)) {
    ::close(connection);
    return;
  }
  QSslConfiguration configuration = socket.sslConfiguration();
  const LocalHttpsCertificates& shared = SharedLocalHttpsCertificates();
  const QList<QSslCertificate> certificates = QSslCertificate::fromPath(QString::fromStdString(shared.File("server.crt")));
  QFile keyFile(QString::fromStdString(shared.File("server.key")));
  if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) return;
  configuration.setLocalCertificate(certificates.first());
  configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
  // Read once, so that a change by the test during the setup cannot mix two modes in one
  // handshake.
  const ClientCertificates clientMode = clientCertificates_;
  if (clientMode == ClientCertificates::Ignore) {
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  } else {
    configuration.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(shared.File("ca.crt"))));
    configuration.setPeerVerifyMode(clientMode == ClientCertificates::Require ? QSslSocket::VerifyPeer
                                                                               : QSslSocket::QueryPeer);
  }
  socket.setSslConfiguration(configuration);
  socket.startServerEncryption();
  if (!socket.waitForEncrypted(10000)) return;
  QByteArray head;
  // This thread runs no event loop, hence the explicit waits. The head may come in several pieces,
  // and the last may already hold the start of the body.
  while (!head.contains("\r\n\r\n") && head.size() < 65536) {
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(10000)) return;
    head += socket.readAll();
  }
  const qsizetype headEnd = head.indexOf("\r\n\r\n");
  // Keeps the last header line's CR LF: for "GET /a HTTP/1.1", "Host: x" and the blank line,
  // headEnd is 24, the line is the first 15 characters and the headers start at 17.
  const std::string text = head.left(headEnd + 2).toStdString();
  const std::size_t lineEnd = text.find("\r\n");
  Request request{text.substr(0, lineEnd), {}, text.substr(lineEnd + 2), {}, {}};
  if (!socket.peerCertificate().isNull())
    request.clientCertificate = socket.peerCertificate().subjectInfo(QSslCertificate::CommonName).join(",").toStdString();
  // The target lies between the first and the last space: in "GET /a?b=1 HTTP/1.1" from 4 up to
  // 10.
  const std::size_t targetStart = request.line.find(' ') + 1;
  request.target = request.line.substr(targetStart, request.line.rfind(' ') - targetStart);
  // A body as long as announced, up to what a test sends.
  const qsizetype length = std::min<qsizetype>(QByteArray::fromStdString(request.Header("Content-Length")).toLongLong(),
                                               64 * 1024 * 1024);
  // Without "Content-Length" the length is 0 and the body stays empty; one that breaks off is kept
  // as far as it came.
  QByteArray body = head.mid(headEnd + 4);
  while (body.size() < length) {
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(10000)) break;
    body += socket.readAll();
  }
  request.body = body.left(length).toStdString();
  const std::string path = request.target.substr(0, request.target.find('?'));
  Page answer{"", 404, {}, 0};
  std::function<Page(const Request&)> handler;
  {
    // The request is kept before the answer goes out, so a client that has its answer finds the
    // request in Requests(). The handler is copied to run outside the lock, and may itself call
    // Requests() or ServePage().
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (const auto withQuery = answers_.find(request.target); withQuery != answers_.end())
      answer = withQuery->second;
    else if (const auto found = answers_.find(path); found != answers_.end())
      answer = found->second;
    handler = handler_;
  }
  if (handler) answer = handler(request);
  if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
  const std::string contentType = answer.contentType.empty() ? "" : "\r\nContent-Type: " + answer.contentType;
  const std::string lengthLine =
      answer.withoutLength ? "" : "\r\nContent-Length: " + std::to_string(answer.bytes.size());
  const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonPhrase(answer.status) +
                               contentType + lengthLine + "\r\nConnection: close\r\n\r\n" + answer.bytes;
  // A slow answer of 2500 bytes, header lines included, goes out as 1024, 1024 and 452.
  const std::size_t piece = answer.trickleMs > 0 ? 1024 : response.size();
  for (std::size_t sent = 0; sent < response.size(); sent += piece) {
    const std::size_t size = std::min(piece, response.size() - sent);
    socket.write(response.data() + sent, qint64(size));
    // Waits for the encrypted bytes too, so that the pause falls after the piece has left the
    // socket's buffers.
    while (socket.bytesToWrite() > 0 || socket.encryptedBytesToWrite() > 0)
      if (!socket.waitForBytesWritten(10000)) break;
    if (answer.trickleMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.trickleMs));
  }
  socket.disconnectFromHost();
  // Waiting is only valid while the socket is still connected or closing.
  if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(2000);
}

LocalHttpsServer* LocalHttpsServerSuite::server_ = nullptr;
