#pragma once

#include "tests/support/TempDir.h"

#include <QProcess>

#include <string>

// An HTTPS server on the loopback address for one test: a certificate authority made for the
// test signs the server's certificate, and "openssl s_server" serves the files of its folder.
class LocalHttpsServer {
 public:
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // Whether the server runs (openssl present and started).
  bool Running() const { return running_; }
  // The test authority's certificate, to trust.
  std::string CaFile() const { return dir_.File("ca.crt"); }
  // "https://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;
  // Places a file the server serves at the path (starting with "/").
  void Serve(const std::string& path, const std::string& bytes) const;

 private:
  bool Run(const QStringList& arguments) const;

  TempDir dir_;
  QProcess server_;
  int port_ = 0;
  bool running_ = false;
};
