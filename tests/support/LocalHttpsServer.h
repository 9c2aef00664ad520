#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

// An HTTPS server on the loopback address for one test: a certificate authority made for the
// test program signs the server's certificate, which every server of the program presents, and
// a thread of the test answers each request from a table by its path and query, else by its path
// alone, 404 for a path not in it, or through a handler when one is set. Every request's line,
// header lines and body are kept for the test to check.
class LocalHttpsServer {
 public:
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // Whether the server runs (openssl made the certificates and the port is open).
  bool Running() const { return running_; }
  // The test authority's certificate, to trust.
  std::string CaFile() const;
  // "https://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;
  // The answer to requests for the path (starting with "/"), with that status.
  void Serve(const std::string& path, const std::string& bytes, int status = 200);

  // An answer with its content type ("Content-Type", left out when empty) and the time the
  // server waits before it answers.
  struct Page {
    std::string bytes;
    int status = 200;
    // Initialised, so that clang does not take a page given as {bytes, status} for a mistake.
    std::string contentType{};
    int delayMs = 0;
    // Without "Content-Length": the end of the connection ends the answer.
    bool withoutLength = false;
    // The pause after each kilobyte of the answer, for a server that answers slowly.
    int trickleMs = 0;
  };
  // The page for requests of the target: a path, or a path with its query ("/a?b=1"), which
  // goes before the path alone.
  void ServePage(const std::string& target, Page page);

  struct Request {
    std::string line;     // "GET /path?query HTTP/1.1"
    std::string target;   // "/path?query"
    std::string headers;  // the header lines, each ending with CR LF
    std::string body;     // the bytes its Content-Length announced
    std::string clientCertificate;  // the common name of the client's certificate; empty: none
    // The value of the header line with that name (case-insensitive), else empty.
    std::string Header(const std::string& name) const;
  };
  std::vector<Request> Requests() const;
  void ClearRequests();

  // Answers every request in place of the table; called on the server's thread.
  void SetHandler(std::function<Page(const Request&)> handler);

  // Whether the server asks its clients for a certificate of the test authority, and whether it
  // refuses the handshake of one that sends none.
  enum class ClientCertificates { Ignore, Request, Require };
  void SetClientCertificates(ClientCertificates mode) { clientCertificates_ = mode; }
  // A client certificate of the test authority with its key ("CN=Taxaro Test Client") as PKCS#12
  // bytes under the password "heslo"; empty when openssl could not make it.
  static std::string ClientPkcs12();

 private:
  void Listen(int listener);
  void Respond(int connection);

  std::atomic<bool> stop_{false};
  std::thread thread_;
  int port_ = 0;
  bool running_ = false;
  mutable std::mutex mutex_;
  std::map<std::string, Page> answers_;
  std::function<Page(const Request&)> handler_;
  std::vector<Request> requests_;
  std::atomic<ClientCertificates> clientCertificates_{ClientCertificates::Ignore};
};

// A test suite that shares one server among its tests, made before the first and stopped after
// the last.
class LocalHttpsServerSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new LocalHttpsServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  static LocalHttpsServer* server_;
};
