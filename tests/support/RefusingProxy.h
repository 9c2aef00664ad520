#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP proxy on the loopback address that answers every request with a status of its own
// (407 asks for an account, 403 refuses the destination) and keeps each request's first line, so
// that a test sees which requests went through a proxy and where they were bound.
class RefusingProxy {
 public:
  explicit RefusingProxy(int status);
  ~RefusingProxy();
  RefusingProxy(const RefusingProxy&) = delete;
  RefusingProxy& operator=(const RefusingProxy&) = delete;

  bool Running() const { return listener_ >= 0; }
  int Port() const { return port_; }
  // "CONNECT 127.0.0.1:4711 HTTP/1.1" for each request, in order.
  std::vector<std::string> RequestLines() const;

 private:
  void Answer(int connection);

  int status_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
