/*
 * Runs a small HTTP responder on one background thread that takes connections one after another,
 * notes each request's first line and sends back the fixed status. The noted lines are shared with
 * the test's thread under the mutex.
 */
#include "RefusingProxy.h"

#include "LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RefusingProxy::RefusingProxy(int status) : status_(status) {
  listener_ = OpenLoopbackListener(port_);
  if (listener_ < 0) return;
  // Not reached when the listener failed to open, so Running() is false and no thread exists to
  // join.
  thread_ = std::thread([this] {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The wait ends after 100 ms so that stop_ is looked at even when nobody connects.
      if (::poll(&waiting, 1, 100) <= 0) continue;
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      Answer(connection);
      ::close(connection);
    }
  });
}

RefusingProxy::~RefusingProxy() {
  stop_ = true;
  // Joined before the listener is closed, since the thread still polls it.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

std::vector<std::string> RefusingProxy::RequestLines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void RefusingProxy::Answer(int connection) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, 5000) <= 0) return;
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    head.append(buffer, std::size_t(got));
  }
  {
    // Noted before the answer goes out, so a client that has its answer finds its line in
    // RequestLines().
    std::lock_guard lock(mutex_);
    lines_.push_back(head.substr(0, head.find("\r\n")));
  }
  const std::string account = status_ == 407 ? "Proxy-Authenticate: Basic realm=\"test\"\r\n" : "";
  const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                             " Refused\r\nContent-Length: 0\r\nConnection: close\r\n" + account + "\r\n";
  ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}
