#pragma once

#include "program/startup/InstanceHandOver.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

// A start that handed its command line over, waiting at its end of the connection.
class WaitingStart {
 public:
  explicit WaitingStart(const std::string& commandLine) {
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    start_ = ends[0];
    request_ = std::make_unique<THandedOverRequest>(commandLine, ends[1]);
  }
  ~WaitingStart() { GiveUp(); }
  WaitingStart(const WaitingStart&) = delete;
  WaitingStart& operator=(const WaitingStart&) = delete;

  THandedOverRequest Request() { return std::move(*request_); }
  // What the start heard: "taken", "refused", "closed" without an answer, or "nothing" yet.
  std::string Heard() const {
    char answer = 0;
    const ssize_t read = ::recv(start_, &answer, 1, MSG_DONTWAIT | MSG_PEEK);
    if (read == 1) return answer == 'A' ? "taken" : "refused";
    return read == 0 ? "closed" : "nothing";
  }
  void GiveUp() {
    if (start_ >= 0) ::close(start_);
    start_ = -1;
  }

 private:
  int start_ = -1;
  std::unique_ptr<THandedOverRequest> request_;
};
