#pragma once

#include "platform/net/HttpsClient.h"
#include "program/startup/UpdateCheck.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Answers requests from a table of addresses while it is installed; an address not in the
// table fails as an unreachable server. Held requests wait until released (or cancelled).
class FakeHttps : public HttpsTransport {
 public:
  std::string Get(const HttpsRequest& request) override {
    std::unique_lock lock(mutex_);
    requests_.push_back(request.url);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !hold_ || (request.cancel && request.cancel->load()); });
    --waiting_;
    if (request.cancel && request.cancel->load()) throw ENetError("cancelled");
    const auto found = answers_.find(request.url);
    if (found == answers_.end()) throw ENetError("Could not resolve host");
    if (request.onProgress) request.onProgress(found->second.size(), found->second.size());
    return found->second;
  }

  void Answer(const std::string& url, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[url] = std::move(body);
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    hold_ = false;
    changed_.notify_all();
  }
  // Lets a held, cancelled request notice its flag.
  void Wake() { changed_.notify_all(); }
  void WaitUntilWaiting(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ >= count; });
  }
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::string> answers_;
  std::vector<std::string> requests_;
  bool hold_ = false;
  int waiting_ = 0;
};

// Installs a fake transport and an address of the update information for one test.
class ScopedFakeHttps {
 public:
  static constexpr const char* kInfoUrl = "https://updates.test/TXA/TXABankInfo.txt";

  ScopedFakeHttps() : fake_(std::make_shared<FakeHttps>()), previous_(SetHttpsTransport(fake_)) {
    previousAddress_ = SetUpdateInfoAddress(kInfoUrl);
  }
  ~ScopedFakeHttps() {
    SetHttpsTransport(previous_);
    SetUpdateInfoAddress(previousAddress_);
  }
  ScopedFakeHttps(const ScopedFakeHttps&) = delete;
  ScopedFakeHttps& operator=(const ScopedFakeHttps&) = delete;

  FakeHttps& operator*() { return *fake_; }
  FakeHttps* operator->() { return fake_.get(); }

 private:
  std::shared_ptr<FakeHttps> fake_;
  std::shared_ptr<HttpsTransport> previous_;
  std::string previousAddress_;
};

